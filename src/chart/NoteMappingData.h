#pragma once
// NoteMappingData: a stage's note mapping, a data asset referenced by the
// stage (MapData::noteMappingData; the reference may be empty). It holds
// the rewrite rules for chart notes, the note template entries, two
// switches that move the notes with ids 4 to 7 to the other side, and a
// time offset for note placement.
//
// Loading: Resources::Load<NoteMappingData>(path) reads "<path>.json" from
// the content folder (NoteMappingDataResource.h). Every load of one path in
// one world gives the same instance, so the runtime items are shared by
// every stage that refers to the asset.
//
// The authored lists do not change while the game runs; the game changes
// listRuntime only (emptied when a stage starts, grown by a stage action
// during a song), except that one test mode empties listNotePrefab. All
// lookups are pure queries. Their side argument is true for the player's
// side: for items the side in the chart, for template entries the side as
// played.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/NoteMappingItem.h"
#include "chart/NoteMappingPrefab.h"
#include "chart/NoteMatching.h"
#include "engine/core/Template.h"

class NoteMappingData {
 public:
  // Wildcard note id: an id of -2 matches every note id; a mappingId of -2
  // keeps the note's id.
  static constexpr int32_t ID_FOR_ALL_NOTE = note_matching::kAnyNoteId;

  // The authored mapping items, in authored order.
  std::vector<std::shared_ptr<NoteMappingItem>> list;
  // Chart notes with ids 4 to 7 on the player's side go to the opponent's.
  bool isConvertBfToOpId4_7 = false;
  // Chart notes with ids 4 to 7 on the opponent's side go to the player's.
  bool isConvertOpToBfId4_7 = false;
  // Milliseconds added to the player's note-delay setting in note placement.
  float dataOffsetTime = 0;
  // Items added while a song plays; searched before `list`. Never in the file.
  std::vector<std::shared_ptr<NoteMappingItem>> listRuntime;
  // The note template entries, in authored order.
  std::vector<std::shared_ptr<NoteMappingPrefab>> listNotePrefab;

  // The first entry of listNotePrefab that matches; none when no entry
  // does. No precedence by specificity: a wildcard entry listed first hides
  // a specific one.
  std::shared_ptr<NoteMappingPrefab> FindNoteMapping(int32_t noteId, const std::optional<std::string>& tag,
                                                     bool side) const;
  // FindNoteMapping, then that entry's GetPrefab(isLong); none when no
  // entry matches. The template found may itself be empty.
  std::shared_ptr<engine::Template> GetNotePrefab(int32_t noteId, const std::optional<std::string>& tag, bool side,
                                                  bool isLong) const;
  // The first matching item of listRuntime, else the first of list; none
  // when neither has one.
  std::shared_ptr<NoteMappingItem> FindMappingItem(int32_t noteId, const std::optional<std::string>& tag,
                                                   bool side) const;
};
