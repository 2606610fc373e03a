#include "engine/core/RecycledBlocks.h"

#include <array>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A kept block is poisoned past its link, so a use after Give is still caught.
#define RECYCLED_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define RECYCLED_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define RECYCLED_POISON(p, n) ((void)(p), (void)(n))
#define RECYCLED_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::RecycledBlocks {
namespace {

constexpr std::size_t kClasses = kLargestBlock / kGranule;

struct FreeBlock {
  FreeBlock* next;
};

struct FreeLists {
  std::thread::id owner = std::this_thread::get_id();
  std::array<FreeBlock*, kClasses> heads{};
  std::array<std::size_t, kClasses> counts{};
};

// Made on first use and never destroyed: blocks given back while statics
// are torn down still find their list, and kept blocks stay reachable.
FreeLists& Lists() {
  static FreeLists* lists = new FreeLists();
  return *lists;
}

// The class index of a size within the classes, or kClasses beyond them.
std::size_t ClassOf(std::size_t size) {
  if (size == 0) size = 1;
  return size > kLargestBlock ? kClasses : (size - 1) / kGranule;
}
std::size_t BlockBytes(std::size_t cls) { return (cls + 1) * kGranule; }

}  // namespace

void* Take(std::size_t size) {
  const std::size_t cls = ClassOf(size);
  if (cls == kClasses) return ::operator new(size);
  FreeLists& lists = Lists();
  if (lists.owner != std::this_thread::get_id()) return ::operator new(BlockBytes(cls));
  FreeBlock* block = lists.heads[cls];
  if (!block) {
    for (int i = 0; i < kSparesOnMiss; ++i) Give(::operator new(BlockBytes(cls)), BlockBytes(cls));
    return ::operator new(BlockBytes(cls));
  }
  RECYCLED_UNPOISON(block, BlockBytes(cls));
  lists.heads[cls] = block->next;
  --lists.counts[cls];
  return block;
}

void Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t cls = ClassOf(size);
  if (cls == kClasses) {
    ::operator delete(block);
    return;
  }
  FreeLists& lists = Lists();
  if (lists.owner != std::this_thread::get_id()) {
    ::operator delete(block);
    return;
  }
  auto* kept = static_cast<FreeBlock*>(block);
  kept->next = lists.heads[cls];
  lists.heads[cls] = kept;
  ++lists.counts[cls];
  RECYCLED_POISON(reinterpret_cast<char*>(block) + sizeof(FreeBlock), BlockBytes(cls) - sizeof(FreeBlock));
}

std::size_t KeptBlocks(std::size_t size) {
  const std::size_t cls = ClassOf(size);
  return cls == kClasses ? 0 : Lists().counts[cls];
}

}  // namespace engine::RecycledBlocks
