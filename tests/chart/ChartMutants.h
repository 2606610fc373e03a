#pragma once
// ChartMutants: the broken and odd texts the chart fuzz test feeds to the
// readers, made deterministically from seed charts: truncations, each value
// replaced in turn, each key deleted, random garbage from a fixed seed, a
// huge tag and very deep nesting.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ExpectedChart.h"

namespace chartgen_test {

struct Mutant {
  std::string description;
  std::string text;
  // For the seed's own reader: what the tables make of the text, and the
  // chart they define when it is one.
  Verdict verdict = Verdict::Unknown;
  ExpectedChart expected;
};

// Every value under the root of `tree`, with its path, in document order.
inline void CollectPaths(const OrderedJson& node, JsonPath& path, std::vector<JsonPath>& out) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      path.push_back(key);
      out.push_back(path);
      CollectPaths(value, path, out);
      path.pop_back();
    }
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) {
      path.push_back(std::to_string(i));
      out.push_back(path);
      CollectPaths(node[i], path, out);
      path.pop_back();
    }
  }
}

inline OrderedJson::json_pointer Pointer(const JsonPath& path) {
  OrderedJson::json_pointer pointer;
  for (const std::string& token : path) pointer /= token;
  return pointer;
}

inline std::string Joined(const JsonPath& path) {
  std::string text;
  for (const std::string& token : path) text += "/" + token;
  return text;
}

// The values each value is replaced by in turn.
inline std::vector<std::pair<std::string, OrderedJson>> Replacements() {
  return {{"\"x\"", "x"},
          {"[]", OrderedJson::array()},
          {"{}", OrderedJson::object()},
          {"true", true},
          {"null", nullptr},
          {"-1", -1},
          {"1e10", 1e10},
          {"1e39", 1e39},
          {"-1e39", -1e39},
          {"2147483648", int64_t(2147483648LL)}};
}

// Calls `visit` with every mutant of one seed text whose expected chart is
// `expected`, except the truncations (see Truncations).
inline void ForEachTreeMutant(const std::string& seedName, const std::string& text, const ExpectedChart& expected,
                              const std::function<void(const Mutant&)>& visit) {
  const OrderedJson tree = OrderedJson::parse(text);
  std::vector<JsonPath> paths;
  JsonPath scratch;
  CollectPaths(tree, scratch, paths);
  const auto replacements = Replacements();
  for (const JsonPath& path : paths) {
    for (const auto& [name, value] : replacements) {
      Mutant m;
      m.description = seedName + ": " + Joined(path) + " = " + name;
      OrderedJson copy = tree;
      copy[Pointer(path)] = value;
      m.text = copy.dump();
      m.expected = expected;
      m.verdict = Apply(m.expected, path, &value);
      visit(m);
    }
    if (!std::isdigit(static_cast<unsigned char>(path.back()[0]))) {
      Mutant m;
      m.description = seedName + ": delete " + Joined(path);
      OrderedJson copy = tree;
      JsonPath parent(path.begin(), path.end() - 1);
      copy[Pointer(parent)].erase(path.back());
      m.text = copy.dump();
      m.expected = expected;
      m.verdict = Apply(m.expected, path, nullptr);
      visit(m);
    }
  }
}

// Every prefix of `text` for a stride of 1, else every stride-th one.
inline void ForEachTruncation(const std::string& seedName, const std::string& text, size_t stride,
                              const std::function<void(const Mutant&)>& visit) {
  for (size_t length = 0; length < text.size(); length += stride) {
    Mutant m;
    m.description = seedName + ": first " + std::to_string(length) + " bytes";
    m.text = text.substr(0, length);
    visit(m);
  }
}

// Random texts from a fixed seed: bytes and JSON pieces alone, and seeds
// with a few random edits.
inline void ForEachGarbage(const std::vector<std::string>& seeds, int count, uint32_t seed,
                           const std::function<void(const Mutant&)>& visit) {
  static const std::vector<std::string> pieces = {
      "{", "}", "[", "]", ",", ":", "\"", "\\", "null", "true", "false", "-", "0", "1e999", "-0.0", "1e-400",
      "\"sectionNotes\"", "\"song\"", "\"track_1\"", "\"g1\"", "\"notes\"", "\"o1\"", "\"b1\"", "\"bpm\"",
      "\"\\u0000\"", "\"\\ud800\"", "\xff", "\xc3", std::string(1, '\0'), "9999999999999999999999", " "};
  std::mt19937 random(seed);
  auto below = [&](size_t n) { return n == 0 ? size_t(0) : size_t(random() % n); };
  for (int i = 0; i < count; ++i) {
    Mutant m;
    if (i % 3 == 0) {
      m.description = "garbage " + std::to_string(i);
      const size_t parts = below(64);
      for (size_t k = 0; k < parts; ++k)
        m.text += below(4) == 0 ? std::string(1, static_cast<char>(random())) : pieces[below(pieces.size())];
    } else {
      const std::string& base = seeds[below(seeds.size())];
      m.description = "edited seed " + std::to_string(i);
      m.text = base;
      const size_t edits = 1 + below(6);
      for (size_t k = 0; k < edits && !m.text.empty(); ++k) {
        const size_t at = below(m.text.size());
        switch (below(3)) {
          case 0: m.text[at] = static_cast<char>(random()); break;
          case 1: m.text.insert(at, pieces[below(pieces.size())]); break;
          default: m.text.erase(at, 1 + below(16)); break;
        }
      }
    }
    visit(m);
  }
}

// "[[[ ... ]]]" nested `depth` deep.
inline std::string DeepArray(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace chartgen_test
