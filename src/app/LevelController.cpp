// LevelController: creation, game preparation and stepping, scene jumps,
// week events, scene mapping, difficulty texts and mode predicates.
#include "app/LevelController.h"

#include "app/DeploymentSettings.h"
#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "app/SceneController.h"
#include "catalogue/SongData.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "online/RemoteConfig.h"
#include "online/RemoteFeature.h"
#include "util/GameExtensions.h"

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr std::string_view kCharacterTestResource = "SongDataCharacterTest";

bool IsStoryKind(GameMode mode) { return mode == GameMode::StoryMode || mode == GameMode::StoryModeNoteUp; }

// Searches from the beginning after each removal, so a match formed by joining the two sides is
// removed too. `part` must not be empty: find would then succeed forever while erase removed
// nothing.
void RemoveAll(std::string& text, std::string_view part) {
  for (size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}

// playStageMusic is static and would otherwise carry over from one World to the next.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { LevelController::playStageMusic = nullptr; });
  return true;
}();

}  // namespace

// --- creation -------------------------------------------------------------------

void LevelController::Awake() {
  // Registrations belong to one instance; a copy must not inherit them.
  mapPreloadRoutine = {};

  // A second instance hands over its catalogues and removes itself. Its event catalogue replaces
  // the first one's, while its main catalogue only fills a gap. The early return keeps the
  // duplicate from starting analytics, preparing lists or subscribing to the remote configuration.
  if (ins && ins.get() != this) {
    if (eventSongData) ins->eventSongData = eventSongData;
    if (!ins->songData) ins->songData = songData;
    engine::Destroy(gameObject());
    return;
  }
  ins = engine::Ref<LevelController>(this);
  engine::DontDestroyOnLoad(gameObject());

  songDataCharacterTest = engine::Resources::Load<SongData>(std::string(kCharacterTestResource));
  StartAnalytics();
  PrepareListSong();
  PrepareListWeeksInfo();
  ApplyDefaultDifficulty();
  UnlockFirstWeek();
  ConvertHighScoreOldToNew();
  AttachToRemoteConfig();
}

// Drops the subscription made in AttachToRemoteConfig; a duplicate that left Awake early has none
// to drop.
void LevelController::OnDestroy() { remoteConfigHandler_.reset(); }

void LevelController::RemapReferences(const engine::CloneMap& map) { map.Remap(mapPreload); }

void LevelController::StartAnalytics() const {
  const DeploymentSettings deployment = DeploymentSettings::Load();
  engine::Analytics::Get().Initialize(deployment.AnalyticsGameKey(), deployment.AnalyticsSecretKey());
}

void LevelController::AttachToRemoteConfig() {
  // Without a remote configuration the values prepared in Awake simply stay.
  RemoteConfig* config = RemoteConfig::ins.get();
  if (!config) return;
  // The handler captures a Ref instead of `this`, so a load that ends after this component is gone
  // finds it empty and returns.
  engine::Ref<LevelController> self(this);
  remoteConfigHandler_ = config->onRemoteConfigLoad.Add([self] {
    if (!self) return;
    self->PrepareListSong();
    self->ApplyDefaultDifficulty();
  });
}

void LevelController::ApplyDefaultDifficulty() {
  const int32_t value = GameConstants::DGDMODE;
  // DGDMODE can come from remote configuration and hold any number, so the range is tested before
  // the cast to the enum.
  if (value < static_cast<int32_t>(Difficulty::easy) || value > static_cast<int32_t>(Difficulty::hell)) {
    engine::Log::Warning("LevelController: default difficulty " + std::to_string(value) +
                         " names no difficulty; using normal");
    gameDifficultMode = Difficulty::normal;
    return;
  }
  gameDifficultMode = static_cast<Difficulty>(value);
}

// --- game preparation and stepping ------------------------------------------------

void LevelController::StartGame(GameMode mode, std::string levelId, bool tryWeek) {
  // An id taken from a copied object's name may carry the suffix: "song1(Clone)" becomes "song1",
  // which the search by exact id can match.
  RemoveAll(levelId, kCloneSuffix);
  PrepareStartGame(mode, std::move(levelId), tryWeek);
  // The scores are cleared here and not in PrepareStartGame, so calling that function directly
  // keeps the running totals.
  currentScore = 0;
  weekScore = 0;
  weekScoreWeek = -1;
}

// Selects the mode and finds the song's index in listSong. Story and event modes can start from an
// empty id, which stands for the first song of currentWeek; the other modes look up the id as
// given.
void LevelController::PrepareStartGame(GameMode mode, std::string levelId, bool tryWeek) {
  isTryWeek = tryWeek;
  numRevival = 0;
  // The list is rebuilt before the search below, because currentSongId is an index into the list
  // of the new mode.
  if (mode != gameMode) {
    gameMode = mode;
    UpdateListSong();
  }

  int index = -1;
  if (IsStoryKind(mode) || mode == GameMode::EventMode) {
    bool weekHasSongs = true;
    if (levelId.empty()) {
      const SongList week = GetWeekSong(currentWeek);
      // A week without songs skips the search altogether, so the index stays -1 and the not-found
      // branch runs.
      weekHasSongs = !week.empty();
      if (weekHasSongs) levelId = week.front()->id;
    }
    isSwapCharacter = false;
    for (size_t i = 0; weekHasSongs && i < listSong.size(); ++i) {
      const SongPtr& song = listSong[i];
      if (song->id != levelId) continue;
      // In event mode an id also has to belong to currentWeek; an entry with the same id in
      // another week is passed over.
      if (mode == GameMode::EventMode && song->week != currentWeek) continue;
      index = static_cast<int>(i);
      break;
    }
  } else {
    index = IndexOfSong(levelId);
  }

  // An unknown id is logged but does not stop the start: index 0 is selected instead.
  if (index < 0) {
    currentSongId = 0;
    LogLevelNotFound(levelId);
  } else {
    currentSongId = index;
  }
  // Free play has no chosen week, so currentWeek follows the selected song.
  if (mode == GameMode::FreePlay)
    if (SongPtr current = GetCurrentSong()) currentWeek = current->week;
}

void LevelController::SetGameMode(GameMode mode) {
  if (mode == gameMode) return;
  gameMode = mode;
  UpdateListSong();
}

// Steps to the next song, unlocks the following week when a story week ends, and returns the song
// to play. Null means that play stops here; the rules for that differ by mode.
LevelController::SongPtr LevelController::NextSong() {
  SongPtr candidate;
  const int next = currentSongId + 1;
  // The index moves only when there is a next entry; on the last song it stays and `candidate` is
  // empty.
  if (next >= 0 && next < static_cast<int>(listSong.size())) {
    currentSongId = next;
    candidate = listSong[next];
  }
  numRevival = 0;

  const bool story = IsStoryKind(gameMode);
  // Has to run while currentWeek still names the week being left, since it is updated further
  // down. A try-out week unlocks nothing.
  if (story && !isTryWeek && (!candidate || candidate->week != currentWeek)) CheckAndUnlockNextWeek(currentWeek);

  // An event or a try-out covers one week: with currentWeek 2, a candidate of week 3 gives null.
  // The index has already moved to that candidate by then.
  if (gameMode == GameMode::EventMode || (story && isTryWeek)) {
    if (!candidate || candidate->week > currentWeek) return nullptr;
  } else if (!candidate) {
    // At the end of the list the other modes get the current song again, so null alone does not
    // report the end; NextSongAfterWeek makes that distinction.
    SongPtr current = GetCurrentSong();
    if (current) currentWeek = current->week;
    return current;
  }

  // The limit itself is still playable: with MAXWSIGAME at 5, a song of week 5 passes and one of
  // week 6 gives null.
  if (candidate->week > GameConstants::MAXWSIGAME) return nullptr;
  // The unlock above may have moved the index past the candidate.
  SongPtr current = GetCurrentSong();
  if (current) currentWeek = current->week;
  return current;
}

LevelController::SongPtr LevelController::NextSongAfterWeek() {
  // Asked before NextSong, which moves the index and would change the answer.
  const bool listEnds = !GetNextSong();
  SongPtr next = NextSong();  // it unlocks what follows the week either way
  return listEnds ? nullptr : next;
}

LevelController::SongPtr LevelController::PreviousSong() {
  numRevival = 0;
  // On the first song the index stays and null is returned, though the revival count has been
  // cleared already.
  if (currentSongId < 1) return nullptr;
  --currentSongId;
  return GetCurrentSong();
}

// Story modes restart the week from its first song, while the others repeat the current one. The
// scores are cleared in both cases.
LevelController::SongPtr LevelController::ReplaySong() {
  currentScore = 0;
  numRevival = 0;
  weekScore = 0;
  weekScoreWeek = -1;
  if (!IsStoryKind(gameMode)) return GetCurrentSong();

  const SongList week = GetWeekSong(currentWeek);
  if (week.empty()) {
    currentSongId = 0;
    LogLevelNotFound("");
    return GetCurrentSong();
  }
  currentSongId = IndexOfSong(week.front()->id);
  return GetCurrentSong();
}

// --- scene jumps --------------------------------------------------------------------

void LevelController::NextLevel() {
  if (ins) JumpToIndex(ins->currentSongId + 1);
}

void LevelController::ChangeLevel(int index) {
  if (ins) JumpToIndex(index);
}

// An unknown id sets the index to 0 and does not reload the scene. JumpToIndex differs here: a
// refused index leaves the current song as it was.
void LevelController::ChangeLevelId(std::string_view id) {
  LevelController* self = ins.get();
  if (!self) return;
  const int index = self->IndexOfSong(id);
  if (index < 0) {
    self->currentSongId = 0;
    LogLevelNotFound(id);
    return;
  }
  self->currentSongId = index;
  Reload();
}

// Goes to the first song of the week by way of its id, so ChangeLevelId does the selecting and the
// reload.
void LevelController::ChangeWeek(int week) {
  LevelController* self = ins.get();
  if (!self) return;
  const SongList songs = self->GetWeekSong(week);
  if (songs.empty()) {
    self->currentSongId = 0;
    LogLevelNotFound("");
    return;
  }
  ChangeLevelId(songs.front()->id);
}

// Uses `ins` without a test, so callers must check it first, as NextLevel and ChangeLevel do. With
// ten songs, 0 to 9 are accepted.
void LevelController::JumpToIndex(int index) {
  if (index < 0 || index >= static_cast<int>(ins->listSong.size())) {
    LogLevelNotFound(std::to_string(index));
    return;
  }
  // Set before the reload, so that the reloaded scene finds the new song selected.
  ins->currentSongId = index;
  Reload();
}

void LevelController::Reload() {
  if (!GameStatic::ins) return;
  // The game's controller is a scene controller, whose reload is virtual.
  engine::Object* game = engine::World::Current()->Resolve(GameStatic::ins->gameController.id());
  // The cast gives null for an object that did not resolve or is no SceneController, and then
  // nothing is reloaded.
  if (auto* scene = dynamic_cast<SceneController*>(game)) scene->ReloadScene();
}

void LevelController::LogLevelNotFound(std::string_view id) {
  engine::Log::Error("Can not find level id " + std::string(id));
}

// --- week events ----------------------------------------------------------------------

void LevelController::EnterEventMode() {
  // Checked before anything is changed, so a failed call leaves mode, list and week as they were.
  if (!eventSongData) {
    engine::Log::Error("LevelController: EnterEventMode without an event catalogue");
    return;
  }
  // The mode is changed before the list is updated, the same order as in SetGameMode.
  gameMode = GameMode::EventMode;
  UpdateListSong();
  eventId = eventSongData->eventData.eventId;
  currentWeek = GetCurrentWeekUnlock();
}

// Goes back to StoryMode whatever mode was active before the event.
void LevelController::QuitEventMode() {
  gameMode = GameMode::StoryMode;
  eventId.clear();
  UpdateListSong();
  currentWeek = 0;
}

void LevelController::UnlockNextEventWeek() {
  if (gameMode != GameMode::EventMode) return;
  const SongPtr next = GetNextSong();
  // A next song in the same or an earlier week means this week is not finished. Having no next
  // song counts as finished.
  if (next && next->week <= currentWeek) return;
  // Progress is only ever raised here: finishing week 2 with 2 unlocked stores 3, while repeating
  // week 1 with 3 unlocked changes nothing.
  if (currentWeek + 1 > GetCurrentWeekUnlock()) SetCurrentWeekUnlock(currentWeek + 1);
}

bool LevelController::IsDefaultEventID() const { return eventId.empty() || eventId == GameStatic::PREFIX_NOTE_UP; }

// --- scene mapping ------------------------------------------------------------------------

std::string LevelController::GetSceneGameName() {
  // Without a play state the name is that of the free play scene.
  const GameMode mode = ins ? ins->gameMode : GameMode::FreePlay;
  switch (mode) {
    case GameMode::FreePlay:
    case GameMode::StoryMode:
      return std::string(SceneController::SCENE_GAME);
    case GameMode::Challenge:
      return GetSceneGameChallengeName();
    case GameMode::SkipstoneFreePlay:
      return std::string(SceneController::SCENE_GAME_SKIPSTONE);
    case GameMode::FreePlayShottingGame:
      return std::string(SceneController::SCENE_GAME_SHOTTING_GAME);
    case GameMode::CharacterTest:
      return std::string(SceneController::SCENE_GAME_CHARACTER_TEST);
    case GameMode::FreePlayNoteUp:
    case GameMode::StoryModeNoteUp:
      return std::string(SceneController::SCENE_GAME_NOTE_UP);
    case GameMode::TwoJiver:
      return std::string(SceneController::SCENE_GAME_TWO_JIVER);
    case GameMode::CharacterTestV2:
      return std::string(SceneController::SCENE_GAME_CHARACTER_TEST_V2);
    case GameMode::FreePlayLandscape:
      return std::string(SceneController::SCENE_GAME_LANDSCAPE);
    case GameMode::FreePlayNoteUpLandscape:
      return std::string(SceneController::SCENE_GAME_NOTE_UP_LANDSCAPE);
    default:  // EventMode, Food: whether such a scene exists is the scene flow's business
      // The enumerator name becomes part of the scene name, so Food gives SCENE_GAME followed by
      // "Food".
      return std::string(SceneController::SCENE_GAME) + ToString(mode);
  }
}

std::string LevelController::GetSceneGameChallengeName() {
  // The challenge's inner mode selects the scene here; gameMode is just Challenge at this point.
  const GameMode mode = ins ? ins->gameModeChallenge : GameMode::FreePlay;
  switch (mode) {
    case GameMode::FreePlay:
    case GameMode::StoryMode:
      return std::string(SceneController::SCENE_GAME_CHALLENGE);
    case GameMode::SkipstoneFreePlay:
      return std::string(SceneController::SCENE_GAME_CHALLENGE_SKIPSTONE);
    case GameMode::FreePlayShottingGame:
      return std::string(SceneController::SCENE_GAME_CHALLENGE_SHOOTING_GAME);
    case GameMode::FreePlayNoteUp:
      return std::string(SceneController::SCENE_GAME_CHALLENGE_NOTE_UP);
    default:
      return std::string(SceneController::SCENE_GAME_CHALLENGE) + ToString(mode);
  }
}

// --- difficulty texts and predicates -----------------------------------------------------

std::string LevelController::GetDifficultyText(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::easy:
      return "-easy";
    case Difficulty::hard:
    case Difficulty::hell:  // hell charts are named with the hard suffix
      return "-hard";
    // Normal has no suffix, so its charts use the plain name.
    default:
      return "";
  }
}

bool LevelController::IsStoryMode() const { return IsStoryKind(gameMode); }

bool LevelController::CanUnlockSong() const {
  // All three conditions must hold; a CUSWPSM of 0 or below turns song unlocking off in the story
  // modes.
  return !isTryWeek && IsStoryKind(gameMode) && GameConstants::CUSWPSM > 0;
}

bool LevelController::CanCustomMusicSong() const {
  return !IsStoryKind(gameMode) && gameMode != GameMode::Challenge;
}

// For a challenge the inner mode decides as well: a Challenge whose gameModeChallenge is
// SkipstoneFreePlay has no such item.
bool LevelController::HasGhostTappingItem() const {
  auto tapless = [](GameMode m) { return m == GameMode::SkipstoneFreePlay || m == GameMode::FreePlayShottingGame; };
  if (tapless(gameMode)) return false;
  return !(gameMode == GameMode::Challenge && tapless(gameModeChallenge));
}

bool LevelController::HasLuckyStarBoostItem() const {
  const std::string key = GameExtensions::GetEnumDescription(RemoteFeature::LUCKY_STAR_BOOST_ITEM);
  // Any value of 1 or more turns the item on, but skipstone free play goes without it regardless.
  return RemoteConfig::GetRemoteInt(key, 1) >= 1 && gameMode != GameMode::SkipstoneFreePlay;
}

bool LevelController::IsIgnoreHealthChangeFromTool() const {
  switch (gameMode) {
    case GameMode::SkipstoneFreePlay:
    case GameMode::FreePlayShottingGame:
    case GameMode::CharacterTest:
    case GameMode::TwoJiver:
    case GameMode::Food:
    case GameMode::CharacterTestV2:
      return true;
    case GameMode::Challenge:
      // gameMode says only Challenge, so the answer depends on the mode played inside it.
      switch (gameModeChallenge) {
        case GameMode::SkipstoneFreePlay:
        case GameMode::FreePlayShottingGame:
        case GameMode::CharacterTest:
        case GameMode::TwoJiver:
        case GameMode::Food:
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

// Clears the bot-play flag together with the custom song and its time range, so none of them
// carries over into the next game.
void LevelController::ResetCustomSong() {
  isBotPlay = false;
  isCustomSong = false;
  startTimeCustom = 0;
  endTimeCustom = 0;
}
