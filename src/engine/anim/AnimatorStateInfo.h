#pragma once
// What an animator reports about the state a layer plays.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

namespace animator_hash {
// FNV-1a, continued over `text` from `h`.
constexpr uint32_t Continue(uint32_t h, std::string_view text) {
  for (char c : text) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}
constexpr uint32_t kStart = 2166136261u;
}  // namespace animator_hash

// A stable 32-bit hash of a state or parameter name (FNV-1a over its bytes).
constexpr int32_t AnimatorStringToHash(std::string_view text) {
  return static_cast<int32_t>(animator_hash::Continue(animator_hash::kStart, text));
}
// The hash of "<layer>.<state>", without making that text.
constexpr int32_t AnimatorPathHash(std::string_view layer, std::string_view state) {
  using namespace animator_hash;
  return static_cast<int32_t>(Continue(Continue(Continue(kStart, layer), "."), state));
}

struct AnimatorStateInfo {
  std::string name;        // empty when the layer plays nothing
  std::string layerName;
  int32_t shortNameHash = 0;
  int32_t fullPathHash = 0;  // hash of "<layer>.<state>"
  float speed = 1;            // the state's own speed
  float speedMultiplier = 1;  // its speed parameter's value (1 without one)
  float normalizedTime = 0;   // passes included: 1.5 = half-way through the second pass
  float length = 0;           // seconds of one pass (1 for an empty state)
  bool loop = false;

  // True for the state's name or its "<layer>.<state>" path.
  bool IsName(std::string_view stateName) const {
    if (name.empty()) return false;
    if (stateName == name) return true;
    return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
           stateName[layerName.size()] == '.' && stateName.ends_with(name);
  }
};

}  // namespace engine
