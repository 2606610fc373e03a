#pragma once
// ReserveRoom: gives a kept list room for `count` items ahead of the moment
// it fills, growing by doubling at least, so lists grown one item at a time
// (one more canvas, one more renderable) copy their items only now and then.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T, class Allocator>
void ReserveRoom(std::vector<T, Allocator>& list, std::size_t count) {
  if (list.capacity() < count) list.reserve(std::max(count, 2 * list.capacity()));
}

}  // namespace engine
