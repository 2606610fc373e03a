#pragma once
// Keyframe curves of animation clips and skeleton animations.
//
// FloatCurve interpolates linearly between keys; StepCurve<T> holds each
// key's value until the next key (sprites, active flags, attachment names),
// so a value changes exactly at its key's time. Both hold the first key's
// value before it and the last key's value after it. Keys are kept sorted by
// time; two keys at the same time make a jump (the later one wins from that
// time on).
#include <algorithm>
#include <vector>

namespace engine {

struct FloatKey {
  float time = 0;
  float value = 0;
};

class FloatCurve {
 public:
  FloatCurve() = default;
  explicit FloatCurve(std::vector<FloatKey> keys);

  void AddKey(float time, float value);
  bool empty() const { return keys_.empty(); }
  const std::vector<FloatKey>& keys() const { return keys_; }
  float lastKeyTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  float Evaluate(float time) const;

 private:
  std::vector<FloatKey> keys_;
};

template <class T>
class StepCurve {
 public:
  struct Key {
    float time = 0;
    T value{};
  };

  void AddKey(float time, T value) {
    Key key{time, std::move(value)};
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    keys_.insert(at, std::move(key));
  }
  bool empty() const { return keys_.empty(); }
  const std::vector<Key>& keys() const { return keys_; }
  float lastKeyTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  // The value of the last key at or before `time` (the first key's before it).
  // Call only on a curve with keys.
  const T& Evaluate(float time) const {
    auto after = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    return after == keys_.begin() ? keys_.front().value : std::prev(after)->value;
  }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
