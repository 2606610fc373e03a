#pragma once
// NoteMappingPrefab: one note template entry of a stage's note mapping:
// which templates draw a note of a given id, tag and side (the side as
// played), in a short and a long variant.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Template.h"

class NoteMappingPrefab {
 public:
  // Note id to match, or -2 for any id.
  int32_t id = 0;
  // Tag to match (exact equality). Not set by default; an entry without a
  // tag matches only notes without one, never a note tagged "".
  std::optional<std::string> tag;
  // Template of the short note, and of every note when isShortNoteOnly.
  // Empty: not set (the caller falls back to its default template).
  std::shared_ptr<engine::Template> prefab;
  // Template of the long note; empty: not set.
  std::shared_ptr<engine::Template> prefabLong;
  // Notes of this entry are always drawn short: the short template serves
  // long notes too (and the game draws them at size 0.5).
  bool isShortNoteOnly = false;
  // Side to match: 0 either, 1 the opponent's, 2 the player's.
  int32_t noteType = 0;

  bool Matches(int32_t noteId, const std::optional<std::string>& noteTag, bool side) const;

  // prefabLong when isLong and not isShortNoteOnly, else prefab. The result
  // may be empty.
  std::shared_ptr<engine::Template> GetPrefab(bool isLong) const { return isLong && !isShortNoteOnly ? prefabLong : prefab; }
};
