#pragma once
// SongSelectCell: the selection cell of one song on the song picker
// (ListSongSelectController). SetInfo fills it for whatever song the
// recycling list view scrolls into its row; its price, event id, ad flag and
// name stay those of the row template, so every song row shares them.
//
// SetInfo writes the caption "Week <week>\n---------\n<name>" (nine dashes),
// the description (kDefaultDescription for the default row, else the
// colour-tagged sentence naming the song), the list link, the song's
// opponent icon (the image stays shown without one, its height fitted to
// the sprite) and `characterModel` = the song id.
//
// Its start step is empty: no preset sprite and no list lookup among the
// parents; the list link comes only from SetInfo.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "select/CharacterSelectCell.h"

namespace engine {
class Text;
}
class Song;

class SongSelectCell : public CharacterSelectCell {
  ENGINE_COMPONENT(SongSelectCell)

 public:
  static constexpr std::string_view kDefaultSongId = "default-song";
  static constexpr std::string_view kDefaultDescription = "Use default song!";
  static constexpr std::string_view kWeekSeparator = "\n---------\n";

  engine::Ref<engine::Text> text;  // the caption

  void SetInfo(CharacterSelect* list, const Song& song);
  // The description of a row for `song`.
  static std::string DescriptionOf(const Song& song);

  void Start() override {}
  void RemapReferences(const engine::CloneMap& map) override;
};
