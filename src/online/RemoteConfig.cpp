#include "online/RemoteConfig.h"

#include <charconv>
#include <string>

#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

}  // namespace

void RemoteConfig::Awake() {
  if (ins && ins.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  ins = engine::Ref<RemoteConfig>(this);
  engine::DontDestroyOnLoad(gameObject());
}

int32_t RemoteConfig::GetRemoteInt(std::string_view key, int32_t fallback) {
  const std::string cached = engine::PreferenceStore::Default().GetString(key);
  std::string_view text = TrimBlanks(cached);
  // from_chars takes a leading "-" but not "+"; a "+" may only precede digits.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && (text.front() < '0' || text.front() > '9'))) return fallback;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return fallback;
  return value;
}
