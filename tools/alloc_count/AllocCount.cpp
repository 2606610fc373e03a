// alloc_count: a library to preload into any program of the build
// (LD_PRELOAD=liballoc_count.so game ...) that counts every heap
// allocation of the process, operator new and the C heap on every thread,
// and prints the totals on standard error when the process ends:
//
//   alloc_count: 123456 allocations, 123000 frees
//
// Two runs that differ by one stretch of play show what that stretch
// allocated, libraries included.
#include <unistd.h>

#include <cstdio>

#include "engine/testing/CountingAllocator.h"

namespace {

// Runs after the program's own static objects are gone; writes without
// touching the heap it counts.
__attribute__((destructor)) void PrintTotals() {
  char line[96];
  const int length = std::snprintf(line, sizeof line, "alloc_count: %llu allocations, %llu frees\n",
                                   static_cast<unsigned long long>(engine::testing::AllocationCount()),
                                   static_cast<unsigned long long>(engine::testing::FreeCount()));
  if (length > 0) {
    const ssize_t written = write(STDERR_FILENO, line, static_cast<size_t>(length));
    (void)written;
  }
}

}  // namespace
