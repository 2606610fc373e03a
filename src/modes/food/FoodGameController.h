#pragma once
// FoodGameController: the game controller of the food scene ("GameFood").
// A row of covered plates (Disk) is dealt random offline songs; tapping a
// covered plate loads its song's stage into the running scene (never
// reloading it), stands the stage's opponent at the plate and plays a
// window of the song (FoodMusicController) with the core's gameplay. A
// cleared song leaves a food on its plate; tapping it makes the scene's own
// player eat it: health comes back and DataTransaction::totalDisk counts a
// plate. Health falls only on misses and wrong presses; when it runs out the
// end-game video plays and the revival offer follows (the core's count of
// "NUMREVIVAL" over the whole food game); the end is "GameResultFood",
// always as a win. Only the base's virtual operations are overridden.
//
// One food game, from the enter video to the result scene:
// - Scene start (initGame): the game's record for the selected song, the
//   note pools and the layout, every plate dealt, totalDisk 0, the loading
//   overlay closed and the one that covers each plate's interstitial made
//   ahead (hidden, kept until the controller goes: no plate's end builds
//   it mid-game), then the enter video (the HUD's skip button skips it);
//   its end lets plates be tapped (isStartAllowed).
// - Dealing: every offline song (SongData::listSongOffline) once before
//   any repeats; each deal moves the difficulty of the next stage load on by
//   one through easy, normal and hard (LevelController::gameDifficultMode);
//   a plate's song is a copy of the catalogue entry with its URLs.
// - A tap while isStartAllowed: a plate showing food outside a song is
//   eaten; a covered plate opens when no plate is current.
// - Opening: the lid comes off, a song not in the build is checked and
//   downloaded behind the loading overlay, the interstitial gate runs, then
//   the stage loads: under `background`, inactive (its data and characters
//   are used, not its scenery), its opponent under the player's parent at
//   the plate, the scene's own player as the stage's player.
// - Song cleared: the plate shows the stage's food (its own, or the default
//   food nearest the opponent's colour), the opponent and the stage are
//   destroyed, the music goes back to 0 and is released, and the plate is
//   dealt a new song.
// - Eating: the food flies 0.5 s to the player's top + 3 down, the plate
//   closes, health + the food's health (no upper bound), then the eat video
//   with the player hidden.
// - Leaving through the pause menu: 1 s, the interstitial gate, then
//   "ModeSelect2" by the engine's direct load; no result scene.
//
// Decisions:
// - A failed download check or a missing stage closes the opened plate
//   again and empties currentDisk, so another plate can open; the plate
//   keeps its song. The download-failure popup comes up (SceneController's
//   texts: the damaged-data message when the song's bundle came without its
//   map) and its "OK" only hides it (the toast without a popup); the design
//   event "DownloadSongFail:" + id is sent and the overlay ends.
// - No offline song: RandomDisks logs kNoOfflineSongError and deals
//   nothing; the plates keep no handler.
// - A stage with no food of its own and no food to be had (no opponent, or
//   no default food) gives its plate none: after the song the plate closes
//   at once with the warning kNoFoodWarning + the stage's name, and nothing
//   is counted.
// - The log follows a food game: "Food plate <index> song <id> difficulty
//   <name> window <start>-<end>" once a stage's window is drawn, "Food
//   eaten: plate <index> health +<n> -> <health>" for each food.
// - Revival is the core's (count, PlayerHealth2, rewind, continuation) with
//   the health set to 15 (early) or 30, then the end-game video may play
//   again.
// - A long note held gives no health either: the food mode's health rises
//   only by eating.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/GameController.h"

class Character;
class Disk;
class Food;
class MapData;
class Song;

class FoodGameController : public GameController {
  ENGINE_COMPONENT(FoodGameController)

 public:
  static constexpr int kDifficultyCycle = 3;  // easy, normal, hard
  static constexpr float kFirstHealthShare = 0.5f;  // of "MAXHEL", at the first plate
  static constexpr float kEarlyRevivalHealth = 15;
  static constexpr float kRevivalHealth = 30;
  static constexpr float kFoodFlightSeconds = 0.5f;
  static constexpr float kFoodDropBelowTop = 3;
  static constexpr float kOpponentBelowPlate = 0.2f;
  static constexpr int kOpponentSortingOrder = 21;
  static constexpr float kTemplateScaleShare = 0.5f;
  static constexpr float kStageScale = 0.75f;
  static constexpr float kCameraWidth = 3.2f;
  static constexpr float kLeaveDelaySeconds = 1;
  static constexpr std::string_view kNoOfflineSongError = "Food mode: no offline song";
  static constexpr std::string_view kNoFoodWarning = "Food mode: no food for ";
  static constexpr std::string_view kPlateLinePrefix = "Food plate ";
  static constexpr std::string_view kEatenLinePrefix = "Food eaten: plate ";

  // --- set in the scene -----------------------------------------------------
  std::vector<engine::Ref<Disk>> disks;  // in dealing order
  engine::Ref<Character> defaultPlayer;
  engine::Ref<engine::GameObject> videoPlayerEat;
  engine::Ref<engine::GameObject> videoPlayerEnter;
  engine::Ref<engine::GameObject> videoPlayerEndGame;
  std::vector<std::shared_ptr<Food>> listFoodDefault;

  // --- run-time state -------------------------------------------------------
  std::vector<std::shared_ptr<Song>> songPool;  // offline songs not dealt yet
  engine::Ref<Disk> currentDisk;
  int diskSetupCount = 0;

  // --- overrides of the base, in its slot order -------------------------------
  void FocusCharacter(Character* character) override;
  void SkipAnimation() override;
  engine::Routine LoadTapArea() override;
  void ResumeGame() override;
  void Revival(bool early) override;
  void GoToResultScreen(ChallengeResult result) override;
  void SetCoinBonus(ChallengeResult result) override;
  engine::Routine LoadSongRoutine(std::shared_ptr<Song> song) override;
  engine::Routine LoadOpponentCharacter(engine::Ref<MapData> tMapCharacter) override;
  void ApplyDifficultyConfig(Difficulty difficulty) override;
  void PushFinishedGameActivity() override;
  void OnMapInstantiated(MapData* stage) override;
  void initGame(std::shared_ptr<Song> song, std::string unused, bool unusedFlag) override;
  void HandleTouchSuccessNote(BoxBase* box) override;
  bool IsUnDying() override;
  void ShowGameOver() override;
  void PostGameRecord() override;
  engine::Routine PlayStartAnimations() override;
  // The song's clearing (the core's last end-of-song step).
  void GoToWinResult() override;
  engine::Routine GoToHomeCor() override;
  engine::Routine LoadPlayerCharacter(engine::Ref<MapData> tMapCharacter) override;

  // --- plates -------------------------------------------------------------------
  // Deals a song to every plate from a fresh pool of the offline songs.
  void RandomDisks();
  // The plate's place in `disks`, -1 when it is none of them.
  int IndexOf(const Disk* disk) const;
  // A plate's song is loading or playing: a plate is current and shows no food.
  bool IsSongInProgress() const;
  // The music clock drew the window of the current plate's song (`window`
  // holds it as its start and end times).
  void OnPlateWindowDrawn(const Song& window);

  // --- food choice ----------------------------------------------------------------
  // None without an opponent; the food nearest the opponent's custom
  // health-bar colour; else a uniform draw. None from an empty list.
  static std::shared_ptr<Food> GetFood(const std::vector<std::shared_ptr<Food>>& foods, const MapData* stage);
  // The first index whose distance to `target` is the least (-1 for none).
  static int ClosestColor(const std::vector<engine::Color>& colors, engine::Color target);
  // Euclidean distance of red, green and blue; alpha is ignored.
  static float ColorDistance(engine::Color a, engine::Color b);

  void RemapReferences(const engine::CloneMap& map) override;
  void OnDestroy() override;

 private:
  void SetupDisk(Disk* disk);
  std::shared_ptr<Song> RandomSong(Disk* disk);
  void OnClickDisk(Disk* disk);
  void OnOpenDisk(Disk* disk);
  engine::Routine CheckAndDownloadMapData(std::shared_ptr<Song> song, std::function<void()> cb);
  void OnEatFood(Disk* disk);
  void EatFlownFood(engine::Ref<Disk> disk);
  engine::Routine PlayEatVideo();
  // Difficulty index + the speed rate truncated + "DFHTHINCF".
  int GetFoodHealth() const;
  // The current plate could not load its stage: covered again and released,
  // with the download-failure popup (or toast), its event and the overlay's end.
  void ReleaseFailedPlate(const std::shared_ptr<Song>& song);
  // The end-of-stage steps of LoadSongRoutine after the stage is in place.
  void SetUpCamera(bool isFirstTime);
  void ResetHealth(bool isFirstTime);
  // Clears the video's played flag (when it has a control) so that it plays again.
  static void ClearPlayed(const engine::Ref<engine::GameObject>& video);
};
