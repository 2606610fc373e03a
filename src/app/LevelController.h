#pragma once
// LevelController: the play state, one component kept for the whole process
// that carries the player's choice from scene to scene: mode, difficulty,
// week, the current song (an index into the mode's song list), the running
// week event, the running scores and the per-game options of the song
// screens. It builds the song lists from the catalogue, maps each mode to
// its game scene, steps through songs, records best scores and unlocks
// story weeks.
//
// The class is split by concern: LevelController.cpp (creation, game
// preparation and stepping, scene jumps, events, predicates),
// LevelControllerSongLists.cpp (lists, lookups, stage preload),
// LevelControllerScores.cpp (running and best scores, week-clear coins),
// LevelControllerWeeks.cpp (week table, week graph, unlocking).
//
// Instance. `ins` is a Ref: it reads empty once its object is gone, never a
// dangling pointer. The first LevelController created (Awake) becomes `ins`
// and is kept across scene changes. A later one hands over its catalogues
// (its event catalogue always; its main catalogue only when `ins` has none)
// and then destroys its own object (deferred, at the end of the frame). The
// static operations work on `ins` and do nothing (or give the empty answer)
// without one; GetSceneGameName then treats the mode as FreePlay.
//
// Creation of the kept instance: the character-test catalogue is loaded
// from the resource path "SongDataCharacterTest" (none when missing); the
// engine's analytics service is started with the deployment's analytics
// keys (offline when they are empty; the keys are never logged); the song
// lists and then the week tables are built; the default difficulty is
// applied; the first week is unlocked; old week best scores are converted.
// When RemoteConfig::ins exists, a handler on its onRemoteConfigLoad
// rebuilds the song lists and applies the default difficulty again at every
// load (the week tables are not rebuilt); OnDestroy removes it.
//
// Catalogues and songs are std::shared_ptr, shared by reference with the
// catalogue: the unlock prices and renumbered weeks written by
// PrepareListSong land in the catalogue's own Song records. Lookups return
// an empty pointer for "none".
//
// Decisions beyond the plain algorithm:
// - Week order is stable across rebuilds. The first time a catalogue is
//   seen (at creation, by a hand-over, or in PrepareListSong(data)) each
//   song's catalogue week is remembered here; every rebuild orders and
//   renumbers from the remembered week, not from Song::week (which holds the
//   previous rebuild's numbers), so a non-identity "SDWEEKSRT" gives the same
//   order on every remote-configuration load. Song::week still receives the
//   new numbers.
// - "DGDMODE" outside 0..3 logs a warning and selects normal: other parts
//   index arrays with the difficulty.
// - Lists are never read out of range: the current, next, named and random
//   song are none on an empty list or an index outside it; a jump to an
//   index outside the list logs "Can not find level id " + the index, keeps
//   currentSongId and does not reload; a week without songs (PrepareStartGame
//   with an empty id, ChangeWeek, story ReplaySong) takes the not-found path
//   (index 0, "Can not find level id ", no reload).
// - An empty catalogue gives empty lists and tables, GetMaxWeekLocal() -1, no
//   first-week unlock and no best-score conversion (the conversion then waits
//   for a creation that has weeks to convert, instead of being marked done).
// - The stage preload ("maps/" + id) is built inactive under this object and
//   kept as `mapPreload`; a replaced preload is destroyed. Its 1 s wait is
//   scaled game time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "app/WeekInfo.h"
#include "catalogue/WeekRelationship.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioClip;
}
class Song;
class SongData;

class LevelController : public engine::Component {
  ENGINE_COMPONENT(LevelController)

 public:
  using SongPtr = std::shared_ptr<Song>;
  using SongList = std::vector<SongPtr>;

  static inline engine::Ref<LevelController> ins;

  // --- fields -----------------------------------------------------------------
  std::shared_ptr<SongData> songData;               // the main catalogue; set by the scene
  std::shared_ptr<SongData> songDataCharacterTest;  // loaded at creation
  std::shared_ptr<SongData> eventSongData;          // the current event's catalogue; set by a scene
  SongList listSong;                                // the songs of the current mode
  std::vector<std::shared_ptr<WeekRelationship>> listWeekRelationships;  // the week graph
  std::vector<WeekInfo> weeksInfo;                  // the week table
  SongList listAllSong;                             // every catalogue song in week order
  int currentSongId = 0;                            // index into listSong
  GameMode gameMode = GameMode::FreePlay;
  GameMode gameModeChallenge = GameMode::FreePlay;  // the mode a challenge is played in
  Difficulty gameDifficultMode = Difficulty::normal;
  int currentScore = 0;  // total of the current run
  int currentWeek = 0;
  bool isSwapCharacter = false;
  bool isSelectTapArea1 = true;
  std::shared_ptr<engine::AudioClip> customAudioClip;  // only held here
  std::string eventId;  // the running week event; empty outside events
  int numRevival = 0;   // revives used in the current game
  engine::Ref<engine::GameObject> mapPreload;  // the preloaded stage, inactive under this object
  std::string mapPreloadId;                    // the song whose stage mapPreload is
  int weekScore = 0;
  int weekScoreWeek = 0;  // the week weekScore belongs to; -1 for none
  bool isTryWeek = false;
  bool needUpdateListSong = false;
  bool isSelectPlayer1 = true;
  int currentCharacterIndex = 0;
  bool isBotPlay = false;
  int startTimeCustom = 0;
  int endTimeCustom = 0;
  bool isCustomSong = false;

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // --- game preparation and stepping (LevelController.cpp) -------------------
  // Removes every "(Clone)" from the id, prepares the game and clears the
  // running scores (weekScoreWeek -1). Loads no scene.
  void StartGame(GameMode mode, std::string levelId, bool isTryWeek);
  // Prepares a game and keeps the running scores (the next song of a story
  // week). In the story and event modes an empty id means the first song of
  // the current week, and in EventMode the song must also be of currentWeek.
  void PrepareStartGame(GameMode mode, std::string levelId, bool isTryWeek);
  // Stores the mode; rebuilds listSong only when it changes.
  void SetGameMode(GameMode mode);
  // Steps to the next song, unlocking the following week at the end of a
  // story week (not in a try week). None at the end of a try week or event
  // week, or past "MAXWSIGAME"; at the end of the list outside those, the
  // current song again.
  SongPtr NextSong();
  // NextSong for the week clear's continue: the same, except that the end of
  // the list (the story's last week cleared) gives none, so the player goes
  // back to the mode's screen rather than into that week's last song again.
  SongPtr NextSongAfterWeek();
  // None on the first song (the index stays); currentWeek is not changed.
  SongPtr PreviousSong();
  // Clears the running scores. In the story modes the whole week restarts
  // (its first song); otherwise the current song.
  SongPtr ReplaySong();
  void EndSong() {}

  // Scene jumps inside a running game: move the current song, then reload
  // through GameStatic::ins->gameController (nothing reloads without one).
  static void NextLevel();
  static void ChangeLevel(int index);
  static void ChangeLevelId(std::string_view id);
  static void ChangeWeek(int week);

  // Enters the event of eventSongData (logs an error and changes nothing
  // without one) at its stored week; QuitEventMode goes back to the story.
  void EnterEventMode();
  void QuitEventMode();
  // The win hand-over of a game: in EventMode, when the current song is the
  // last of currentWeek (no next song, or the next one in a later week),
  // stores currentWeek + 1 as the event's week unlock when that is above the
  // stored one. The event's next-song step stores nothing, so without this
  // an event would never leave its first week. Nothing in other modes.
  void UnlockNextEventWeek();
  // True outside events and in the note-up event ("note-up").
  bool IsDefaultEventID() const;

  // The game scene of gameMode (the generic ones are "Game" + the mode's
  // name), and the challenge scene of gameModeChallenge.
  static std::string GetSceneGameName();
  static std::string GetSceneGameChallengeName();

  // A chart's name suffix: "-easy", "" (normal), "-hard" for both hard and
  // hell, "" for any other value.
  static std::string GetDifficultyText(Difficulty difficulty);
  std::string gameDifficultyText() const { return GetDifficultyText(gameDifficultMode); }
  // The play state's difficulty, or normal while there is no play state.
  static Difficulty CurrentDifficulty() { return ins ? ins->gameDifficultMode : Difficulty::normal; }

  bool IsStoryMode() const;
  bool IsTryWeek() const { return isTryWeek; }
  bool CanUnlockSong() const;
  bool CanCustomMusicSong() const;
  bool HasGhostTappingItem() const;
  bool HasLuckyStarBoostItem() const;
  bool IsIgnoreHealthChangeFromTool() const;
  // Clears the custom-song options (bot play, custom song and times).
  void ResetCustomSong();
  // gameDifficultMode = GameConstants::DGDMODE (normal, with a warning, for
  // a value that names no difficulty).
  void ApplyDefaultDifficulty();

  // --- song lists (LevelControllerSongLists.cpp) ------------------------------
  // Installs a catalogue: songData = data, then the song lists and the week
  // tables are rebuilt.
  void PrepareListSong(std::shared_ptr<SongData> data);
  // Rebuilds listAllSong from songData (unlock prices, week order, week
  // numbers) and then listSong. Without songData only listSong is rebuilt.
  void PrepareListSong();
  // Rebuilds listSong for gameMode, always as a new list.
  void UpdateListSong();
  // "<weekId>:<id>,<id>..." replaces that week's songs in listSong at its
  // place with the named catalogue songs; "all:<ids>" makes listSong exactly
  // the named songs. Ids without a catalogue song are skipped. A text without
  // ":" or a week id not in listSong logs a warning and changes nothing.
  void ChangeListSongWeek(std::string_view text);
  // False in the game, note-up game and result scenes; otherwise needUpdateListSong.
  bool CanUpdateNeedSongInScene(std::string_view sceneName) const;

  SongPtr GetCurrentSong() const;
  SongPtr GetNextSong() const;
  SongPtr GetSong(std::string_view songId) const;
  // The index of the first song whose id contains `songId`, or -1.
  int GetCurrentSongIndex(std::string_view songId) const;
  // A song drawn uniformly from listSong with RandomUtil; changes nothing.
  SongPtr SetRandomSong() const;
  SongList GetWeekSong(int week) const;
  // In CharacterTestV2 only the songs with vocals.
  SongList GetWeekSong(int week, GameMode mode) const;
  SongList GetWeekSong(std::string_view weekId) const;
  SongList GetWeekSong(std::string_view weekId, GameMode mode) const;
  // The song's key in the shooting and Skipstone modes; the id elsewhere.
  std::string GetSongIdKey(std::string_view songId) const;

  // Preloads the stage of the current week's first song ("maps/" + id)
  // after 1 s of game time and calls cb with the outcome (false when the
  // stage is not in the build or nothing loads). When that stage is already
  // preloaded, or the week has no songs, cb(true) is called at once. With
  // isPlayBgMusic, a loaded stage is handed to playStageMusic, which the
  // week-selection screen sets while it lives and which plays the stage's
  // music while that screen is showing; without it nothing plays.
  void LoadMapData(bool isPlayBgMusic, std::function<void(bool)> cb);
  // Reset with every world.
  static inline std::function<void(const engine::GameObject& stage)> playStageMusic;
  // The preloaded stage destroyed and its id cleared: a game took its stage.
  void ClearMapPreload();
  // What SongData::CleanAllSongCaches reports for the main catalogue; true
  // without one (nothing is cached).
  bool ClearAllCachedSongAssets();

  // --- scores (LevelControllerScores.cpp) -------------------------------------
  // Adds a finished song's score to the run and its week and raises the
  // stored bests of the run ("mode-story"), the week ("week-" + weekId) and
  // the song, each key prefixed with eventId, in the current mode. Nothing
  // in bot play; without a current song it logs and changes nothing.
  void AddScore(int score);
  // The larger of `score` and the stored best: the run best in the story
  // modes, the song's best elsewhere.
  int GetHighScore(int score, std::string_view songId) const;
  // Once per installation: week bests stored under the week number move to
  // the week id, in both story modes.
  void ConvertHighScoreOldToNew();
  // Pays the week-clear coins and resets the week score.
  void ClearWeek();
  // The coins clearing the current week pays at the chosen difficulty (a
  // song without its own bonus counts "NCOINBESWC"); 0 when "ICOINSE" is 0.
  int GetCoinBonusWhenClearWeek() const;

  // --- weeks (LevelControllerWeeks.cpp) ---------------------------------------
  // One entry per week number 0..GetMaxWeekLocal() that has songs in listSong.
  std::vector<WeekInfo> GetWeekInfos() const;
  // The smaller of the last song's week and "MAXWSIGAME"; -1 with no songs.
  int GetMaxWeekLocal() const;
  // GetMaxWeekLocal() plus the week banners.
  int GetMaxWeek() const;
  int GetWeekBannerIndex() const;
  // The singer of each local week but the last.
  std::vector<std::string> GetListWeekName() const;
  // "" (and a DebugLog message) for a week not in the table.
  std::string GetWeekIdByWeek(int week) const;
  // 0 (and a DebugLog message) for an id not in the table.
  int GetWeekByWeekId(std::string_view weekId) const;

  // Successors of a week: from its relationship when it has one, else the
  // next week number. GetNextWeek and GetNextWeekCanUnlock give -1 when the
  // list is empty; the id forms give "".
  static std::vector<int> GetNextWeeks(int week);
  static std::vector<std::string> GetNextWeeksId(int week);
  static std::vector<int> GetNextWeeksCanUnlock(int week);
  static std::vector<std::string> GetNextWeeksIdCanUnlock(int week);
  static int GetNextWeek(int week);
  static std::string GetNextWeekId(int week);
  static int GetNextWeekCanUnlock(int week);
  static std::string GetNextWeekIdCanUnlock(int week);

  // Unlocks, for the current mode, the weeks that clearing `week` unlocks
  // and moves to the first song of the first of them (the index stays when
  // that week has no song in listSong).
  static void CheckAndUnlockNextWeek(int week);
  // Stores `week` as the current unlocked week and unlocks every week up to
  // it in both story modes.
  static void UnlockWeek(int week);
  // The profile store's current-week-unlock number: the note-up one in
  // StoryModeNoteUp, the (event's) story one otherwise.
  static void SetCurrentWeekUnlock(int week);
  static int GetCurrentWeekUnlock();

  bool IsWeekUnlocked(GameMode mode, int week) const;
  bool IsWeekCompleted(GameMode mode, int week) const;
  void SetWeekUnlockStatus(GameMode mode, int week, int value) const;
  void SetWeekCompleteStatus(GameMode mode, int week, int value) const;
  // The highest week of the table unlocked in `mode`; 0 when none is.
  int GetMaxWeekUnlocked(GameMode mode) const;
  // In the story modes: the current song is the last of its week.
  bool IsClearWeek() const;

 private:
  // Song lists.
  int32_t CatalogueWeek(const SongPtr& song);
  void RememberCatalogueWeeks();
  void WriteUnlockPrices() const;
  void OrderAllSongsByWeek();
  int IndexOfSong(std::string_view songId) const;
  engine::Routine LoadMap(SongPtr song, bool isPlayBgMusic, std::function<void(bool)> cb);
  void PlayPreloadedMusic(bool isPlayBgMusic) const;
  // Weeks.
  void PrepareListWeeksInfo();
  void UnlockFirstWeek() const;
  const WeekInfo* FindWeekInfo(int week) const;
  const WeekInfo* FindWeekInfo(std::string_view weekId) const;
  std::shared_ptr<WeekRelationship> FindRelationship(int week) const;
  void DropUnknownWeekIds(WeekRelationship& relationship) const;
  // The successors along one list of a week's relationship (nextWeeksId or
  // nextWeeksIdCanUnlock), as week numbers or as ids.
  using WeekIdList = std::vector<std::string>;
  static std::vector<int> NextWeeksAlong(int week, WeekIdList WeekRelationship::*member);
  static std::vector<std::string> NextWeekIdsAlong(int week, WeekIdList WeekRelationship::*member);
  // Creation and jumps.
  void StartAnalytics() const;
  void AttachToRemoteConfig();
  static void JumpToIndex(int index);
  static void Reload();
  static void LogLevelNotFound(std::string_view id);

  engine::RoutineHandle mapPreloadRoutine;
  engine::Subscription remoteConfigHandler_;
  // The catalogue whose weeks are remembered, and each song's catalogue week.
  std::shared_ptr<SongData> weeksCatalogue_;
  std::map<std::weak_ptr<Song>, int32_t, std::owner_less<>> catalogueWeeks_;
};
