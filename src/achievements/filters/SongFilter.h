#pragma once
// SongFilter: names one song of the current song list (by id, or by its
// place in the list) and is met by a finished game on that song. It also
// gives its achievement the song's texts and the opponent's picture, and
// looks the song up again on every call.
#include <cstdint>
#include <memory>
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IIconFilter.h"
#include "achievements/filters/IKeywordFilter.h"
#include "catalogue/Song.h"

class SongFilter : public BaseAchievementFilter, public IKeywordFilter, public IIconFilter {
 public:
  static std::shared_ptr<SongFilter> Create(int32_t index);

  // By id the first song that has `songId`, else none. By index the song
  // at `songIndex`; an index past the end or negative logs an error and
  // gives the last song, or none when the list is empty.
  std::shared_ptr<Song> GetTargetSong();
  bool TargetSpecificSong() const { return targetSpecificSong; }

  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override;
  // "Play <song name> song"; "Play  song" without a target song.
  std::string Description() override;
  // Without a target song the text is left as it is.
  std::string ReplaceKeywords(const std::string& text) override;
  std::shared_ptr<engine::Sprite> Icon() override;

  bool targetSpecificSong = false;
  int32_t songIndex = 0;
  std::string songId;
};
