/*
 * Implements the helpers that are not templates: clean-up of object trees and buttons, and
 * conversions between values and text. The object helpers do nothing for a null child, object or
 * button, and both date functions hand over to Locale.
 */
#include "util/GameExtensions.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "util/Locale.h"

namespace GameExtensions {

void SetParentAndResetScale(engine::Transform* child, engine::Transform* parent) {
  if (!child) return;
  child->SetParent(parent, true);
  // Set after the move, because keeping the world placement may rewrite the local scale.
  child->set_localScale(engine::Vec3::One());
}

void DestroyChildren(engine::GameObject* object) {
  if (!object) return;
  // Destruction waits for the end of the frame, so the child list does not shrink while it is
  // walked.
  for (const auto& child : object->children()) engine::Destroy(child.get());
}

// Persistent listeners go from the last index down, so a removal does not shift those still to be
// visited.
void RemoveAllClickListeners(engine::Button* button) {
  if (!button) return;
  // The engine's persistent listeners have no "off" state; dropping them is
  // the same to every click from now on, copies of the button included.
  for (int i = button->onClick.GetPersistentEventCount() - 1; i >= 0; --i) button->onClick.RemovePersistentListener(i);
  button->onClick.RemoveAllListeners();
}

std::string ToOrdinal(int32_t n) {
  if (n <= 0) throw std::invalid_argument("number " + std::to_string(n) + " is invalid order");
  const char* suffix = n == 1 ? "st" : n == 2 ? "sd" : n == 3 ? "rd" : "th";
  return std::to_string(n) + suffix;
}

std::string ToDateText(const engine::DateTime& t) { return Locale::FormatGeneralDateTime(t); }
std::optional<engine::DateTime> ParseDateText(std::string_view text) { return Locale::ParseGeneralDateTime(text); }

std::string GetEnumDescription(GameMode) { return {}; }

// Different texts can give the same key: "a-b" and "ab" both become "ab".
std::string SanitizeKey(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.')
      out.push_back(c);
  return out;
}

std::string GetDifficultyText(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::easy:
      return "-easy";
    case Difficulty::hard:
      return "-hard";
    case Difficulty::hell:
      return "-hell";
    default:
      return {};
  }
}

}  // namespace GameExtensions
