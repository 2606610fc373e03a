#pragma once
// SceneVersion: a count of the changes to what places objects in the world
// (a transform's values or parent) and to the object tree's components
// (added, destroyed, enabled or disabled). What is worked out from these
// every frame (a rectangle's world corners, a graphic's canvas) is kept with
// the count it was worked out at and used again while the count stands: a
// screen where nothing moves works none of it out again.
//
// Every change of the kind counts: a transform setter, a parent change, a
// component's arrival, departure or switch; a new way to change them must
// count too. Only equality with a stamp taken in the same world means
// anything, and the count never goes back, so it is not reset between
// worlds: a stamp from one world can never match in the next.
#include <cstdint>

namespace engine::SceneVersion {

namespace detail {
inline uint64_t count = 1;  // 0 is never current: a cache stamped 0 is empty
}

inline uint64_t Now() { return detail::count; }
inline void Changed() { ++detail::count; }

}  // namespace engine::SceneVersion
