#pragma once
// The matching rule shared by the mapping items and the note template
// entries of a stage's note mapping: an entry matches a note (id, tag,
// side) when its id is the wildcard or equal, its tag is equal (ordinal,
// case-sensitive), and its side filter admits the side.
//
// Sides: true is the player's side. Side filters: 0 either side, 1 the
// opponent's, 2 the player's; any other value admits nothing.
//
// Tags: a note's tag may be absent. An item's tag is always a text, so it
// never matches an absent tag; a template entry's tag may be absent too,
// and two absent tags are equal while an absent tag differs from "".
#include <cstdint>
#include <optional>
#include <string>

namespace note_matching {

inline constexpr int32_t kAnyNoteId = -2;

inline bool IdMatches(int32_t entryId, int32_t noteId) { return entryId == kAnyNoteId || entryId == noteId; }

inline bool SideMatches(int32_t noteType, bool side) { return noteType == 0 || (noteType == 2 && side) || (noteType == 1 && !side); }

inline bool TagMatches(const std::string& entryTag, const std::optional<std::string>& noteTag) {
  return noteTag.has_value() && *noteTag == entryTag;
}

inline bool TagMatches(const std::optional<std::string>& entryTag, const std::optional<std::string>& noteTag) {
  return entryTag == noteTag;
}

template <class Entry>
bool Matches(const Entry& entry, int32_t noteId, const std::optional<std::string>& tag, bool side) {
  return IdMatches(entry.id, noteId) && TagMatches(entry.tag, tag) && SideMatches(entry.noteType, side);
}

}  // namespace note_matching
