#pragma once
// NoteMappingItem: one rewrite rule of a stage's note mapping. It matches a
// chart note by id, tag and side (the side in the chart, after the id 4-7
// conversion) and rewrites the note's id, tag and side, or marks the note to
// be skipped.
//
// Items live in NoteMappingData's lists as std::shared_ptr; a note that an
// item was applied to refers to that very item (BoxBaseData::mappingItem),
// so an item later dropped from the runtime list stays valid for its notes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class BoxBaseData;

class NoteMappingItem : public std::enable_shared_from_this<NoteMappingItem> {
 public:
  // Note id to match, or -2 for any id.
  int32_t id = 0;
  // Note id written to the note, or -2 to keep the note's id.
  int32_t mappingId = 0;
  // Tag to match: exact, case-sensitive; "" matches only notes tagged "".
  std::string tag;
  // Tag written to the note, always ("" clears the tag).
  std::string mappingTag;
  // Side to match: 0 either, 1 the opponent's, 2 the player's; any other
  // value matches nothing.
  int32_t noteType = 0;
  // 1 makes the note the opponent's, 2 the player's, -1 marks it to be
  // skipped; any other value leaves side and skip mark alone.
  int32_t mappingNoteType = 0;

  // Whether this item matches a note (side: true for the player's).
  bool Matches(int32_t noteId, const std::optional<std::string>& noteTag, bool side) const;

  // Rewrites the note in place, in this order: id (unless mappingId is
  // -2), tag, side (mappingNoteType 1 or 2), skip mark (-1; never cleared
  // here); then isMapped is set and mappingItem refers to this item.
  // Returns the same note. The item must be held by a std::shared_ptr (as
  // the lists hold it) for mappingItem to refer to it.
  BoxBaseData& ApplyTo(BoxBaseData& note);
};
