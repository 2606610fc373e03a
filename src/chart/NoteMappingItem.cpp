/*
 * Delegates matching to the shared rule and applies the rewrite field by field, each step
 * independent of the others.
 */
#include "chart/NoteMappingItem.h"

#include "chart/BoxBaseData.h"
#include "chart/NoteMatching.h"

namespace {
constexpr int32_t kToOpponent = 1;
constexpr int32_t kToPlayer = 2;
constexpr int32_t kSkip = -1;
}  // namespace

bool NoteMappingItem::Matches(int32_t noteId, const std::optional<std::string>& noteTag, bool side) const {
  return note_matching::Matches(*this, noteId, noteTag, side);
}

BoxBaseData& NoteMappingItem::ApplyTo(BoxBaseData& note) {
  if (mappingId != note_matching::kAnyNoteId) note.note_id = mappingId;
  note.note_tag = mappingTag;
  if (mappingNoteType == kToOpponent) note.mustHitSection = false;
  if (mappingNoteType == kToPlayer) note.mustHitSection = true;
  if (mappingNoteType == kSkip) note.isSkip = true;
  note.isMapped = true;
  // Yields an empty pointer, not an exception, when no std::shared_ptr owns this item; the rewrite
  // above still stands.
  note.mappingItem = weak_from_this().lock();
  return note;
}
