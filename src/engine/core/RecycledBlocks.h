#pragma once
// RecycledBlocks: memory for small objects that are made and dropped again
// and again while a frame runs (routine frames, tweens, the routine
// scheduler's entries), kept for reuse instead of going back to the heap.
//
//   void* p = RecycledBlocks::Take(size);   // at least `size` bytes
//   ...
//   RecycledBlocks::Give(p, size);          // the same size it was taken with
//
// Blocks come in size classes of kGranule bytes up to kLargestBlock; a
// class's given-back blocks wait on its own free list, so once a program has
// been through its busiest moment, taking a block of a size it has used
// before allocates nothing. A class found empty gets kSparesOnMiss spare
// blocks along with the one taken, so that a peak a little above the last
// (one more fade running as a stage switches mid-song) finds its block
// ready. Larger sizes go straight to the heap.
//
// Every block is made by plain operator new in its class's size and may be
// given back on any thread: the free lists belong to the main thread (the
// first thread to take a block), and a block taken or given on another
// thread simply comes from or goes back to the heap. Kept blocks are never
// handed back to the heap; they stay reachable through the free lists.
//
// RecycledAllocator<T> is a standard allocator over the same blocks, for
// std::allocate_shared and node-based containers.
#include <cstddef>
#include <new>

namespace engine {

namespace RecycledBlocks {

inline constexpr std::size_t kGranule = 64;
inline constexpr std::size_t kLargestBlock = 4096;
inline constexpr int kSparesOnMiss = 4;

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

// Blocks waiting on the free list of `size`'s class (the heap's blocks for
// sizes beyond the largest class: always 0).
std::size_t KeptBlocks(std::size_t size);

}  // namespace RecycledBlocks

template <class T>
class RecycledAllocator {
 public:
  using value_type = T;
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "recycled blocks have operator new's alignment");

  RecycledAllocator() noexcept = default;
  template <class U>
  RecycledAllocator(const RecycledAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(RecycledBlocks::Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { RecycledBlocks::Give(p, n * sizeof(T)); }

  template <class U>
  bool operator==(const RecycledAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine
