#pragma once
// SkipstoneGameController: the game controller of the Skipstone mode (game
// mode SkipstoneFreePlay, scene "SkipstoneGame"). No notes scroll: the ball
// (Player) hops over the level generator's platforms, one per note of the
// player's side, and the stage's characters sing: the opponent its notes
// as the music passes them (one per frame), the player's character each
// note the ball lands on. The core's stage loading, health, score, pause,
// revival, end of song and results stay; the frame loop is this mode's
// own (no spawning, no touch judging, no idle focus switch).
//
// After the core's loading: the stage is scaled 1.3, every object under the
// background takes the stage's layer and every sprite of the stage is drawn
// within the scene's sprite mask (its videos go to the road camera's
// layer), the ball takes its speed, the player's side is isMustHit (true),
// a character swap that the song's data does not carry flips the notes'
// sides, and the opening zoom is skipped. The map's start, end and lose
// animations are always emptied; note-bound chart events of touches and
// misses never fire.
//
// The camera follows whose notes are coming (OnBoxTriggerPrefectLine): the
// first note focuses its next note's side at once; later, a side change is
// anticipated one note ahead and a note of the unfocused side turns the
// camera, each only once "MINTCF" seconds have passed since the last
// change. FocusCharacter pans the background on both axes in 0.5 s.
//
// A pause and a revival put the ball back on its last platform with the
// music at that platform's time, and the ball sets off again when the
// music restarts; the end of the song and a lost game release it.
//
// No tap area is drawn: the road's platforms are the targets, so the
// stage's own tap area (and its perfect area) is hidden before play.
//
// The developer keys (N or Right, Left, R, S, E, D) act only in a developer
// run (GameConstants::isDeveloperMode); R reloads the level through the
// interstitial.
#include <memory>

#include "engine/routine/Routine.h"
#include "gameplay/GameController.h"
#include "modes/skipstone/TileNote.h"

namespace Skipstone {

class Player;
class SkipstoneMusicController;

class SkipstoneGameController : public GameController {
  ENGINE_COMPONENT(SkipstoneGameController)

 public:
  static constexpr float kStageScale = 1.3f;
  static constexpr float kHomeDelaySeconds = 1;

  // The TileNote::mustHit of the player's notes; false until the stage has
  // loaded, then true.
  bool isMustHit = false;

  // --- the core's virtual operations, in slot order ---------------------------
  void FocusCharacter(Character* character) override;
  void Start() override;
  void PauseGame() override;
  engine::Routine LoadTapArea() override;
  void OnSizeChange(float oldSize, float newSize) override;
  void MissPressButton(int lane, bool flag) override;
  void Revival(bool halfHealth) override;
  void PreGameOver() override;
  using GameController::OnBoxTriggerPrefectLine;
  engine::Routine LoadSongRoutine(std::shared_ptr<Song> song) override;
  void FocusObject(engine::GameObject* object) override;
  void OnMusicStarted() override;
  void OnGameReady() override;
  void SkipTime(float seconds) override;
  void ApplyDifficultyConfig(Difficulty difficulty) override;
  engine::Routine PreCachedPrefab() override;
  void Update() override;
  // Always ClearMapAnimations: nothing delays the start, the end goes on
  // to the results and a loss shows no lose animation.
  void CheckSkipMapAnimations() override;
  int GetCoinBonus(ChallengeResult result) override;
  engine::Routine GoToHomeCor() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // The camera-focus check of a note reaching the line, once per note; a
  // missing note is ignored.
  virtual void OnBoxTriggerPrefectLine(TileNote* note);

  // --- the characters, the notes -------------------------------------------------
  void PlayCharacterSing(int noteId, bool isPlayer);
  void PlayCharacterSingLongStart(int noteId, bool isPlayer);
  void PlayCharacterSingLongEnd(int noteId, bool isPlayer);
  void PlayCharacterMiss(int noteId, bool isPlayer);
  std::shared_ptr<TileNote> GetOpNoteByTime(float time, bool mustHit);
  std::shared_ptr<TileNote> GetNextNote(bool mustHit);
  std::shared_ptr<TileNote> GetNextNoteTemp(bool mustHit);

  // The scene's clock as this mode's own (the scene builder sets it).
  engine::Ref<SkipstoneMusicController> skipstoneMusic;
  SkipstoneMusicController* SkipstoneMusic() const;
  // The scene's ball (SkipstoneGameManager's), or none.
  static Player* Ball();

 private:
  void SingOpponentNote(const TileNote& note);
  void FocusSide(bool side, const TileNote& note);
  // The stage's sprites within the sprite mask, its videos on the road
  // camera's layer, everything under the background on the stage's layer.
  void MaskMapVisuals();
  // The stage's tap area and perfect area, which this mode never shows.
  void HideStageTapAreas();
  void HandleDeveloperKeys();
};

}  // namespace Skipstone
