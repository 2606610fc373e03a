/*
 * Keeps an asset's bytes in one string and hands out views into it, valid only while the asset
 * lives.
 */
#include "engine/assets/TextAsset.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::vector<uint8_t> bytes)
    : name_(std::move(name)), data_(bytes.begin(), bytes.end()) {}

std::string_view TextAsset::text() const {
  std::string_view t = data_;
  // Data holding only the mark reads as empty text.
  if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
  return t;
}

std::span<const uint8_t> TextAsset::bytes() const {
  return {reinterpret_cast<const uint8_t*>(data_.data()), data_.size()};
}

}  // namespace engine
