#include "chart/NoteMappingPrefab.h"

#include "chart/NoteMatching.h"

// The entry's optional tag selects the TagMatches overload that compares two optionals.
bool NoteMappingPrefab::Matches(int32_t noteId, const std::optional<std::string>& noteTag, bool side) const {
  return note_matching::Matches(*this, noteId, noteTag, side);
}
