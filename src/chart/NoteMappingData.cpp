/*
 * Looks up the template entry or rewrite item for a note's id, tag and side. The lookups share
 * FirstMatch, a plain scan in list order that leaves the matching rule to each entry's Matches.
 */
#include "chart/NoteMappingData.h"

namespace {
template <class Entry>
std::shared_ptr<Entry> FirstMatch(const std::vector<std::shared_ptr<Entry>>& entries, int32_t noteId,
                                  const std::optional<std::string>& tag, bool side) {
  // Null entries are skipped, and the first hit ends the scan.
  for (const auto& entry : entries)
    if (entry && entry->Matches(noteId, tag, side)) return entry;
  return nullptr;
}
}  // namespace

std::shared_ptr<NoteMappingPrefab> NoteMappingData::FindNoteMapping(int32_t noteId, const std::optional<std::string>& tag,
                                                                    bool side) const {
  return FirstMatch(listNotePrefab, noteId, tag, side);
}

std::shared_ptr<engine::Template> NoteMappingData::GetNotePrefab(int32_t noteId, const std::optional<std::string>& tag,
                                                                 bool side, bool isLong) const {
  auto entry = FindNoteMapping(noteId, tag, side);
  return entry ? entry->GetPrefab(isLong) : nullptr;
}

std::shared_ptr<NoteMappingItem> NoteMappingData::FindMappingItem(int32_t noteId, const std::optional<std::string>& tag,
                                                                  bool side) const {
  // A matching runtime item wins even over an authored one that names the note more exactly.
  if (auto item = FirstMatch(listRuntime, noteId, tag, side)) return item;
  return FirstMatch(list, noteId, tag, side);
}
