#pragma once
// CharacterTestSimulatorGameController: the game controller of the first-
// generation character test ("GameCharTestSimulator", GameMode::
// CharacterTest). The character the player chose in "CharacterSelect"
// (LevelController::currentCharacterIndex into `config`, the configuration
// at CharacterConfig::kResourcePath) sings the song's chart, one note for each
// press, at the player's pace. It is the core's game controller changed as
// follows:
// - no song audio: the scene's music clock is CharacterSimulatorMusicController;
// - the stage is the scene's own (`mapData`, set by the scene); its player
//   takes the look of the template kTemplateFolder + the character's id
//   (MapData::ChangeCharacterInfo), and only the player, the stage and its
//   tick list hear the beats;
// - a press anywhere takes the player's lowest pending note (CharacterTestInput,
//   by height), whatever its lane; TryTouchBox rates it without the hit-line
//   test and resumes a waiting game; OnTouchedBox sings it through the
//   piano player: with the stage player's sound font when its template
//   brought one (SetupVoice(Character)), else with the character's voices,
//   lane by lane (SetupVoice(Song));
// - JumpAhead: a press before the note's start moves the clock to it and
//   the notes so that it stands (DTPMUSIC + DTCDEF + the player's note delay)
//   seconds before the line;
// - PauseOnPassedNote: an untouched player note within kOverLine above the
//   hit line waits (PAUSE_TUTORIAL) for the next press;
// - no health rules: a hit heals nothing (only the core's long-note bonus
//   does), the opponent hurts nobody, a miss only clears the combo and
//   waits, and no death listener is registered, so only the song's end
//   ends the game; the camera focus never moves;
// - notes stand at their chart times (GetSpawnTimeOffset 0); the camera is
//   kCameraWidth / min(aspect, MAX_CAMERA_ASPECT) high;
// - the coin bonus is CharacterTestRules::CoinBonus, the way home leads to
//   "CharacterSelect", and the progression events are "song_index_" + the
//   song's index.
//
// Decisions:
// - A position outside the configuration logs "Character test: no
//   character <index>", a missing template "Character test: no template
//   chars_test_sim/<id>"; either ends the loading overlay and leaves through
//   GoToHome, so the player is never left on a half-built game.
// - The voices replace the piano player's custom instruments (four, lane
//   order; a missing or absent clip is Instrument1), so a second game sings
//   with its own character's clips and the list never grows.
// - GetMidiForLane's pitch goes into the box's own `midi`; the sung pitch
//   is the chart note's, so the pressed lane does not change what is heard.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "gameplay/GameController.h"
#include "modes/charactertest/CharacterConfig.h"
#include "modes/charactertest/CharacterData.h"
#include "modes/charactertest/CharacterTestInput.h"

class CharacterTestSimulatorGameController : public GameController {
  ENGINE_COMPONENT(CharacterTestSimulatorGameController)

 public:
  static constexpr std::string_view kTemplateFolder = "chars_test_sim/";
  static constexpr std::string_view kProgressionPrefix = "song_index_";
  static constexpr float kCameraWidth = 3.2f;
  // How far above the hit line an untouched note stops the song.
  static constexpr float kOverLine = 0.2f;

  // The characters; loaded from CharacterConfig::kResourcePath when unset.
  std::shared_ptr<CharacterConfig> config;
  std::optional<CharacterData> currentCharacter;
  // The stage character whose sound font sings; none: the voice clips do.
  engine::Ref<Character> character;

  // --- the base's virtual operations, in its slot order -----------------------
  void FocusCharacter(Character* /*character*/) override {}
  void Start() override;
  void HandleTouch() override { CharacterTestInput::HandleTouch(*this); }
  void PauseGame() override;
  void NextLevel() override;
  engine::Routine LoadSongRoutine(std::shared_ptr<Song> song) override;
  void HandleTouchSuccessNote(BoxBase* /*box*/) override {}
  int GetCoinBonus(ChallengeResult result) override;
  float GetSpawnTimeOffset() override { return 0; }
  void AddTick(MapData* stage) override;
  void MissNote(int lane, int count) override;
  engine::Routine GoToHomeCor() override;
  void TryTouchBox(BoxBase* box, int touchIndex, engine::Vec3 point, engine::Vec2 touchPoint) override;
  void OnTouchedBox(BoxBase* box) override;

  // --- own operations --------------------------------------------------------------
  // The pending notes of one finger, lowest first (CharacterTestInput::Collect).
  const std::vector<engine::Ref<BoxBase>>& getBoxTouched(engine::Vec3 position, bool isHold, bool isRelease,
                                                         int touchIndex);
  void PauseOnPassedNote() { CharacterTestInput::PauseOnPassedNote(*this, -kOverLine); }
  void JumpAhead(BoxBase& note);
  // The entry at the play state's currentCharacterIndex; none outside the list.
  std::optional<CharacterData> LoadCurrentCharacterData();
  // The note's midi on its own lane, else moved "OMNIW" keys per lane away.
  static int GetMidiForLane(int lane, const BoxBase& note);
  // Stores GetMidiForLane of the lane nearest `x` in the pressed note.
  void PressPitch(BoxBase& note, float x);
  void SetupVoice(const Song& song);
  void SetupVoice(Character& voiced);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // The error line, the overlay ended, and the way home.
  void LeaveOnError(const std::string& error);

  CharacterTestInput input_;
};
