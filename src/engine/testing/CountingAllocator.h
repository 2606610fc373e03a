#pragma once
// Counting allocation functions for programs that measure heap use: a
// program that includes this header in exactly one of its source files has
// every global operator new and delete counted (a second inclusion fails to
// link). Read the counts before and after what is measured.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace engine::testing {

// The counters are the state the replaced functions need; relaxed, as only
// totals are read.
inline std::atomic<uint64_t> g_allocationCount{0};
inline std::atomic<uint64_t> g_freeCount{0};

inline uint64_t AllocationCount() { return g_allocationCount.load(std::memory_order_relaxed); }
inline uint64_t FreeCount() { return g_freeCount.load(std::memory_order_relaxed); }

namespace counting_detail {
inline void* Allocate(std::size_t size) {
  g_allocationCount.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
inline void* AllocateAligned(std::size_t size, std::align_val_t align) {
  g_allocationCount.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(align);
  return std::aligned_alloc(a, (size + a - 1) / a * a);
}
// Every operator new here allocates with malloc, so free is the matching
// release; the compiler cannot see that once both are inlined into a caller.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
inline void Free(void* p) {
  if (!p) return;
  g_freeCount.fetch_add(1, std::memory_order_relaxed);
  std::free(p);
}
#pragma GCC diagnostic pop
}  // namespace counting_detail

}  // namespace engine::testing

// Replacement functions may not be inline: this is why the header goes into one source file only.
void* operator new(std::size_t size) {
  if (void* p = engine::testing::counting_detail::Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return engine::testing::counting_detail::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return engine::testing::counting_detail::Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  if (void* p = engine::testing::counting_detail::AllocateAligned(size, align)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return engine::testing::counting_detail::AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return engine::testing::counting_detail::AllocateAligned(size, align);
}
void operator delete(void* p) noexcept { engine::testing::counting_detail::Free(p); }
void operator delete[](void* p) noexcept { engine::testing::counting_detail::Free(p); }
void operator delete(void* p, std::size_t) noexcept { engine::testing::counting_detail::Free(p); }
void operator delete[](void* p, std::size_t) noexcept { engine::testing::counting_detail::Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { engine::testing::counting_detail::Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { engine::testing::counting_detail::Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { engine::testing::counting_detail::Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { engine::testing::counting_detail::Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { engine::testing::counting_detail::Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  engine::testing::counting_detail::Free(p);
}
