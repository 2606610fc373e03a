#pragma once
// Counts the calls into the C heap (the malloc family, on every thread) of
// the test program that includes this header, in exactly one of its source
// files: what a C library such as a decoder allocates never passes through
// operator new. The replaced functions hand on to the C library's own
// allocator. An address-sanitised build keeps its own allocator and counts
// nothing (kHeapCallsCounted is false there).
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace audio_test {

inline std::atomic<uint64_t> g_heapCalls{0};

inline uint64_t HeapCalls() { return g_heapCalls.load(std::memory_order_relaxed); }

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kHeapCallsCounted = false;
#else
inline constexpr bool kHeapCallsCounted = true;
#endif

}  // namespace audio_test

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) noexcept {
  audio_test::g_heapCalls.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) noexcept {
  audio_test::g_heapCalls.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) noexcept {
  audio_test::g_heapCalls.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) noexcept {
  audio_test::g_heapCalls.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) noexcept {
  audio_test::g_heapCalls.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
  audio_test::g_heapCalls.fetch_add(1, std::memory_order_relaxed);
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* p = __libc_memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
}
#endif
