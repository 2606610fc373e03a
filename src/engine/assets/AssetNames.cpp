#include "engine/assets/AssetNames.h"

namespace engine {

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::optional<size_t> FindAssetIndex(const std::vector<BundleAssetEntry>& assets, std::string_view query) {
  if (query.empty()) return std::nullopt;
  std::string q = ToLowerAscii(query);
  std::vector<std::string> names, paths;
  names.reserve(assets.size());
  paths.reserve(assets.size());
  for (const auto& a : assets) {
    names.push_back(ToLowerAscii(a.name));
    paths.push_back(ToLowerAscii(a.entry));
  }
  auto first = [&](auto&& matches) -> std::optional<size_t> {
    for (size_t i = 0; i < assets.size(); ++i)
      if (matches(i)) return i;
    return std::nullopt;
  };
  if (auto i = first([&](size_t k) { return names[k] == q; })) return i;
  if (auto i = first([&](size_t k) { return paths[k] == q; })) return i;
  if (auto i = first([&](size_t k) { return paths[k].ends_with(q); })) return i;
  return first([&](size_t k) { return paths[k].find(q) != std::string::npos; });
}

}  // namespace engine
