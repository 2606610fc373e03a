// Recycled blocks: a block given back is the next one taken of its size
// class, classes keep apart, large sizes and other threads use the heap, and
// the allocator over them serves shared objects and node containers.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/RecycledBlocks.h"

namespace {

using engine::RecycledAllocator;
namespace Blocks = engine::RecycledBlocks;

struct SizePair {
  std::size_t given;
  std::size_t taken;
  bool sameBlock;
};

TEST(RecycledBlocks, ABlockGivenBackIsTheNextTakenOfItsSizeClassOnly) {
  const SizePair cases[] = {
      {1, 64, true},  // one class holds 1..64 bytes
      {64, 1, true},
      {65, 128, true},
      {64, 65, false},  // neighbouring classes keep apart
      {200, 100, false},
      {Blocks::kLargestBlock, Blocks::kLargestBlock - Blocks::kGranule + 1, true},
  };
  for (const SizePair& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.given << " then " << c.taken);
    void* given = Blocks::Take(c.given);
    std::memset(given, 0xab, c.given);  // the whole size is usable
    const std::size_t keptBefore = Blocks::KeptBlocks(c.given);
    Blocks::Give(given, c.given);
    EXPECT_EQ(Blocks::KeptBlocks(c.given), keptBefore + 1);
    void* taken = Blocks::Take(c.taken);
    EXPECT_EQ(taken == given, c.sameBlock);
    Blocks::Give(taken, c.taken);
  }
}

TEST(RecycledBlocks, AClassFoundEmptyGetsSpareBlocksWithTheOneTaken) {
  const std::size_t size = Blocks::kLargestBlock - 10;
  std::vector<void*> taken;
  while (Blocks::KeptBlocks(size) > 0) taken.push_back(Blocks::Take(size));
  taken.push_back(Blocks::Take(size));
  EXPECT_EQ(Blocks::KeptBlocks(size), static_cast<std::size_t>(Blocks::kSparesOnMiss));
  for (void* block : taken) Blocks::Give(block, size);
}

TEST(RecycledBlocks, SizesBeyondTheClassesAndOtherThreadsUseTheHeap) {
  const std::size_t large = Blocks::kLargestBlock + 1;
  void* big = Blocks::Take(large);
  Blocks::Give(big, large);
  EXPECT_EQ(Blocks::KeptBlocks(large), 0u);

  // The free lists are the main thread's: a worker's blocks come from and go
  // back to the heap, and a block of the main thread given back on a worker
  // is not kept.
  void* mainBlock = Blocks::Take(96);
  const std::size_t keptBefore = Blocks::KeptBlocks(96);
  std::thread worker([&] {
    void* own = Blocks::Take(96);
    std::memset(own, 1, 96);
    Blocks::Give(own, 96);
    Blocks::Give(mainBlock, 96);
  });
  worker.join();
  EXPECT_EQ(Blocks::KeptBlocks(96), keptBefore);
}

TEST(RecycledBlocks, TheAllocatorServesSharedObjectsAndNodeContainers) {
  struct Payload {
    std::vector<int> values;
    double weight = 0;
  };
  std::shared_ptr<Payload> first = std::allocate_shared<Payload>(RecycledAllocator<Payload>{});
  first->values = {1, 2, 3};
  const void* firstBlock = first.get();
  first.reset();
  std::shared_ptr<Payload> second = std::allocate_shared<Payload>(RecycledAllocator<Payload>{});
  EXPECT_EQ(second.get(), firstBlock) << "the same block again";
  EXPECT_TRUE(second->values.empty()) << "made afresh";
  EXPECT_EQ(second->weight, 0);

  std::map<int, int, std::less<>, RecycledAllocator<std::pair<const int, int>>> table;
  for (int i = 0; i < 100; ++i) table[i] = i * i;
  for (int i = 0; i < 100; i += 2) table.erase(i);
  ASSERT_EQ(table.size(), 50u);
  EXPECT_EQ(table.at(9), 81);
}

}  // namespace
