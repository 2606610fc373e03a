#pragma once
// ChallengeAchievement: one way to get over a challenge: a song (songFilter),
// the difficulty to play it at, the game modes it may be played in, and the
// conditions on the finished game (`filters`). Only the filters decide
// Match; song, difficulty and modes decide what the detail screen starts.
// The finished song of a challenge game is the only activity it takes, and
// it writes no collected flag: its state is the got-over marks of the
// progress store, kept per (challenge id, achievement id).
#include <memory>
#include <string>
#include <vector>

#include "achievements/BaseAchievement.h"
#include "achievements/GameResultRecord.h"
#include "achievements/filters/SongFilter.h"
#include "app/Difficulty.h"
#include "app/GameMode.h"

class GameResultActivity;
class Song;
class IResultRecordFilter;

class ChallengeAchievement : public BaseAchievement {
 public:
  bool Show() override { return true; }
  // Every filter is asked (counting filters see every finished song); true
  // with no filters; false for any activity but a finished song.
  bool Match(const IGameActivity* activity) override;

  // The target song's id; empty (with the song filter's own error) when the
  // song is not in the current list.
  std::string SongId();
  // The target song in the current list; none, with the error "Challenge
  // achievement <id>: song <filter's song id> is not in the song list",
  // when it is not there.
  std::shared_ptr<Song> ListedSong();
  Difficulty DifficultMode() const { return difficultMode; }
  // `gameModes`, or just FreePlay when the asset lists none.
  std::vector<GameMode> GameModes() const;
  // Every filter's description, one per line.
  std::string Description();

  // Asked of the filters on the game's numbers only, in order.
  bool IsBroke(const GameResultRecord& matchRecorder);
  std::string LiveUpdate(const GameResultRecord& matchRecorder);
  // The same text written over `out`, reusing its storage.
  void LiveUpdateInto(const GameResultRecord& matchRecorder, std::string& out);
  std::string EndUpdate(const std::shared_ptr<GameResultActivity>& context);

  void SetGotOver(const std::string& challengeId);
  void SetGotOverByAds(const std::string& challengeId);
  bool IsGotOver(const std::string& challengeId) const;
  bool IsGotOverByAds(const std::string& challengeId) const;

  std::shared_ptr<SongFilter> songFilter;
  Difficulty difficultMode = Difficulty::normal;
  std::vector<GameMode> gameModes;

 protected:
  // The achievement's keyword filters, then the song filter last.
  std::vector<IKeywordFilter*> KeyworkFilters() override;

 private:
  std::vector<IResultRecordFilter*> GetCheckerFilters() const;
};
