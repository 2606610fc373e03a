#pragma once
// GameStatic: the scene component that hands a scene's components the running
// game's controller and the kind of screen the scene is; the maker of the
// mode-specific song keys that the progress store's legacy keys are built
// with; two small records of song unlocking and the store of song texts.
//
// `ins` is the GameStatic created last (newest wins). It is not cleared when
// that component goes; as a Ref it then reads empty, so callers test it.
// `gameController`, `listSongController` and `currentScreen` are set by the
// scene's builder;
// `gameController` is empty outside a game.
//
// Preference keys (every write is followed by a save of the store):
//   "last_songs_unlock"         comma-separated ids of the songs unlocked
//                               last, oldest first, at most
//                               GameConstants::LAST_SONGS_UNLOCK_LIMIT long
//                               (a longer list written earlier keeps its length)
//   "total_number_song_unlock"  songs unlocked so far (int, 0 when absent)
//   "high_score_star_" + id     stars of a song (int, 0 when absent; read only)
//   "song_info_" + id           the backend's entry of a song, as JSON text
//   "remove_ads"                above 0: the player removed ads (int, 0 when
//                               absent); nothing in the game writes it yet
#include <memory>
#include <string>
#include <string_view>

#include "app/GameMode.h"
#include "app/ScreenKind.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameController;
class ListSongController;
class Song;

class GameStatic : public engine::Component {
  ENGINE_COMPONENT(GameStatic)

 public:
  static constexpr std::string_view PREFIX_TWO_JIVER = "-2jiver";
  static constexpr std::string_view PREFIX_SKIPSTONE = "skipstone-";  // no key is formed with it
  static constexpr std::string_view PREFIX_SHOTTING_GAME = "shotting-";
  static constexpr std::string_view PREFIX_CHARACTER_TEST = "ctest-";
  // The progress store's legacy note-up keys, and the play state's note-up event id.
  static constexpr std::string_view PREFIX_NOTE_UP = "note-up";

  static constexpr std::string_view kLastSongsUnlockKey = "last_songs_unlock";
  static constexpr std::string_view kTotalSongsUnlockKey = "total_number_song_unlock";
  static constexpr std::string_view kHighScoreStarPrefix = "high_score_star_";
  static constexpr std::string_view kSongInfoPrefix = "song_info_";

  static inline engine::Ref<GameStatic> ins;
  // Revivals used in the running game; the game's reset sets it to 0, and
  // every world starts at 0.
  static inline int numberRevival = 0;

  engine::Ref<GameController> gameController;
  // The song list of a song-list screen; set by that screen's builder.
  engine::Ref<ListSongController> listSongController;
  ScreenKind currentScreen = ScreenKind::MAIN_MENU_SCREEN;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // The ids and names go in unchanged, empty ones included.
  static std::string MakeKeyForSkipstoneMode(std::string_view id);      // "-2jiver" + id
  static std::string MakeKeyForShottingGameMode(std::string_view id);   // "shotting-" + id
  static std::string MakeKeyForCharacterTestMode(std::string_view songId,
                                                 std::string_view characterName);  // "ctest-" + name + "-" + songId
  static std::string MakeKeyForTwoJiverMode(std::string_view id);       // id + "-2jiver"

  // Appends `songId` to "last_songs_unlock", leaving out the oldest entry
  // once the list has reached the limit. An id already listed is appended
  // again. The unlock records are kept in the store only, so they need no
  // instance: an unlock made where the scene has no GameStatic still counts.
  static void setLastSongsUnlock(std::string_view songId);
  // Adds 1 to "total_number_song_unlock".
  static void countTotalNumberSongUnlock();
  static int32_t getTotalNumberSongUnlock();
  static int32_t getHighScoreStar(std::string_view songId);

  // The first song of the play state's song list with exactly this id; none
  // without one (or without a play state).
  std::shared_ptr<Song> getSongByID(std::string_view songId) const;
  // The row a song list scrolls to: the index before the first song of the
  // play state's list that is locked in `mode` (0 when that is the first
  // song), or 0 when every song is unlocked. A song is locked as its cell
  // shows it (PlayerDataPrefs::IsSongUnlocked with the song).
  static int getFirstSongLock(GameMode mode);

  static void setSongInfo(std::string_view songId, std::string_view text);
  // The song's data is at hand: its id is one of the built-in catalogue's
  // (letter case ignored), or data folder + "/" + id + ".json" exists.
  static bool hasSongData(std::string_view songId);

  static constexpr std::string_view kRemoveAdsKey = "remove_ads";
  static bool isRemoveAds();
  static void setRemoveAdsFlag(int value);
};
