#pragma once
// Counting allocation functions for programs that measure heap use: a
// program that includes this header in exactly one of its source files has
// every heap allocation of the process counted, on every thread: the global
// operator new and delete and the C heap (malloc, calloc, realloc,
// posix_memalign, aligned_alloc and the older aligned forms), so what the
// font, shaping and decoding libraries take is seen too. A second inclusion
// fails to link. Read the counts before and after what is measured.
//
// In a plain build the C functions are defined here and forward to the C
// library's own allocator. Under the address sanitizer, whose allocator
// must stay the one in use, the counts come from its allocation hooks
// instead, which see every allocation it serves. Either way every operator
// new allocates through malloc, so each allocation is counted once.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_COUNTING_THROUGH_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_COUNTING_THROUGH_SANITIZER 1
#endif
#endif

#if defined(ENGINE_COUNTING_THROUGH_SANITIZER)
// The sanitizer runtime's hook registration (its allocator interface),
// declared here as not every toolchain ships the header.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace engine::testing {

// The counters are the state the replaced functions need; relaxed, as only
// totals are read.
inline std::atomic<uint64_t> g_allocationCount{0};
inline std::atomic<uint64_t> g_freeCount{0};
inline std::atomic<uint64_t> g_newCount{0};

// Every allocation of the process.
inline uint64_t AllocationCount() { return g_allocationCount.load(std::memory_order_relaxed); }
inline uint64_t FreeCount() { return g_freeCount.load(std::memory_order_relaxed); }
// The allocations made through operator new alone (C++ code's own), also
// counted in AllocationCount: what a measurement reads when a C library
// under it (the software rasteriser) is known to take its own blocks.
inline uint64_t NewCount() { return g_newCount.load(std::memory_order_relaxed); }

namespace counting_detail {
inline void CountAllocation() { g_allocationCount.fetch_add(1, std::memory_order_relaxed); }
inline void CountFree() { g_freeCount.fetch_add(1, std::memory_order_relaxed); }
}  // namespace counting_detail

}  // namespace engine::testing

#if defined(ENGINE_COUNTING_THROUGH_SANITIZER)

namespace engine::testing::counting_detail {
inline void OnSanitizerMalloc(const volatile void*, std::size_t) { CountAllocation(); }
inline void OnSanitizerFree(const volatile void* p) {
  if (p) CountFree();
}
// Installed before main, as the process's allocations start.
inline const bool g_hooksInstalled = __sanitizer_install_malloc_and_free_hooks(OnSanitizerMalloc, OnSanitizerFree) != 0;
}  // namespace engine::testing::counting_detail

#else

// The C library's allocator under its own names.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* p);
}

namespace engine::testing::counting_detail {
inline bool IsPowerOfTwoWords(std::size_t alignment) {
  return alignment >= sizeof(void*) && (alignment & (alignment - 1)) == 0;
}
}  // namespace engine::testing::counting_detail

// Replacement functions may not be inline: this is why the header goes into one source file only.
extern "C" {
void* malloc(std::size_t size) noexcept {
  engine::testing::counting_detail::CountAllocation();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  engine::testing::counting_detail::CountAllocation();
  return __libc_calloc(count, size);
}
// A resize reaches the heap whether or not the block moves: it counts as an
// allocation, and as a release of the old block when there was one.
void* realloc(void* p, std::size_t size) noexcept {
  engine::testing::counting_detail::CountAllocation();
  if (p) engine::testing::counting_detail::CountFree();
  return __libc_realloc(p, size);
}
void free(void* p) noexcept {
  if (!p) return;
  engine::testing::counting_detail::CountFree();
  __libc_free(p);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  if (!engine::testing::counting_detail::IsPowerOfTwoWords(alignment)) return 22;  // EINVAL
  engine::testing::counting_detail::CountAllocation();
  void* p = __libc_memalign(alignment, size);
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  engine::testing::counting_detail::CountAllocation();
  return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
  engine::testing::counting_detail::CountAllocation();
  return __libc_memalign(alignment, size);
}
void* valloc(std::size_t size) noexcept {
  engine::testing::counting_detail::CountAllocation();
  return __libc_valloc(size);
}
void* pvalloc(std::size_t size) noexcept {
  engine::testing::counting_detail::CountAllocation();
  return __libc_pvalloc(size);
}
}

#endif

namespace engine::testing::counting_detail {
// Every operator new allocates with the counted malloc, so free is the
// matching release; the compiler cannot see that once both are inlined into
// a caller.
inline void* Allocate(std::size_t size) {
  g_newCount.fetch_add(1, std::memory_order_relaxed);
  return ::malloc(size ? size : 1);
}
inline void* AllocateAligned(std::size_t size, std::align_val_t align) {
  g_newCount.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(align);
  return ::aligned_alloc(a, (size + a - 1) / a * a);
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
inline void Free(void* p) { ::free(p); }
#pragma GCC diagnostic pop
}  // namespace engine::testing::counting_detail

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
