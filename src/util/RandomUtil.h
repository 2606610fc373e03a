#pragma once
// RandomUtil: the shared random source, with an in-place shuffle, a pick
// of N distinct elements and a float between two bounds.
//
// One std::mt19937 for the whole process, seeded from the clock the first
// time it is used; each new engine world starts unseeded again, and tests
// fix the sequence with Seed(n). Every operation takes an optional generator
// and uses the shared one without it. Draws are std::uniform_int_distribution
// over [0, n - 1]. Main thread only: the generator is not guarded.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>
#include <vector>

class RandomUtil {
 public:
  RandomUtil() = delete;

  static std::mt19937& Generator();
  static void Seed(uint32_t seed);

  // A float drawn uniformly between `a` and `b`, both included, whichever
  // of them is the larger: std::uniform_real_distribution over [min, the
  // float after max), kept within [min, max].
  static float Range(float a, float b, std::mt19937* generator = nullptr);

  // Walks n down from the size to 2, swapping a uniform pick from [0, n - 1]
  // with position n - 1: size - 1 draws, none for 0 or 1 elements.
  template <std::ranges::random_access_range R>
  static void Shuffle(R&& list, std::mt19937* generator = nullptr) {
    std::mt19937& g = generator ? *generator : Generator();
    auto first = std::ranges::begin(list);
    for (auto n = std::ranges::distance(list); n > 1; --n) {
      std::uniform_int_distribution<decltype(n)> pick(0, n - 1);
      const auto k = pick(g);
      std::ranges::iter_swap(first + k, first + (n - 1));
    }
  }

  // min(n, size) distinct elements of `source` in random order; the source
  // is left as it was. A negative n counts as 0.
  template <std::ranges::input_range R>
  static std::vector<std::ranges::range_value_t<R>> TakeRandom(const R& source, int n,
                                                               std::mt19937* generator = nullptr) {
    std::vector<std::ranges::range_value_t<R>> copy(std::ranges::begin(source), std::ranges::end(source));
    Shuffle(copy, generator);
    copy.resize(std::min(copy.size(), static_cast<size_t>(std::max(n, 0))));
    return copy;
  }
};
