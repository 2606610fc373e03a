#include "engine/input/KeyNames.h"

#include <array>

namespace engine {
namespace {

// In the order of KeyCode, None first.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None",       "Escape",      "Space",       "Return",       "Backspace", "Tab",
    "LeftArrow",  "RightArrow",  "UpArrow",     "DownArrow",
    "A",          "B",           "C",           "D",            "E",         "F",
    "G",          "H",           "I",           "J",            "K",         "L",
    "M",          "N",           "O",           "P",            "Q",         "R",
    "S",          "T",           "U",           "V",            "W",         "X",
    "Y",          "Z",
    "Alpha0",     "Alpha1",      "Alpha2",      "Alpha3",       "Alpha4",    "Alpha5",
    "Alpha6",     "Alpha7",      "Alpha8",      "Alpha9",
    "F1",         "F2",          "F3",          "F4",           "F5",        "F6",
    "F7",         "F8",          "F9",          "F10",          "F11",       "F12",
    "LeftShift",  "RightShift",  "LeftControl", "RightControl",
};
static_assert(kNames.back() == "RightControl", "one name per KeyCode, in its order");

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  for (size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
  const auto index = static_cast<size_t>(key);
  if (key == KeyCode::None || index >= kNames.size()) return {};
  return kNames[index];
}

}  // namespace engine
