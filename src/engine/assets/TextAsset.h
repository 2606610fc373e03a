#pragma once
// TextAsset: the raw bytes of an asset, readable as text. Kinds "text" and
// "bytes" decode to it, and every asset of any kind can also be loaded as a
// TextAsset to get at the bytes stored in the bundle.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextAsset {
 public:
  TextAsset(std::string name, std::vector<uint8_t> bytes);

  const std::string& name() const { return name_; }
  // The bytes as UTF-8 text; a leading byte-order mark is left out here
  // (bytes() keeps it), so text written by editors that add one reads the same.
  std::string_view text() const;
  std::span<const uint8_t> bytes() const;

 private:
  std::string name_;
  std::string data_;
};

}  // namespace engine
