#pragma once
// CharacterTestSimulatorGameControllerV2: the game controller of the second-
// generation character test ("GameCharTestSimulatorV2", GameMode::
// CharacterTestV2): one segment of the song (CharacterTestSimulatorMusic-
// ControllerV2) sung by the stage's character alone on a default stage, at
// the player's pace, with the song's voice track heard only while the
// player hits. It is the core's game controller changed as follows:
// - the stage's characters are swapped once (ApplyCharacterSwap), so the
//   player plays the part the stage's opponent sings; the stage's start,
//   end and lose animations are cleared and the player's chosen skins never
//   replace its characters (TrimStageAnimations);
// - after the core's stage loading: the stage's own copy of its note
//   mapping loses its note templates (every note takes the default look),
//   every OnTapSprite shown in the scene or on the song's stages (under
//   `background`, shown or not) is switched off, both tracks are silenced
//   and the opponent's notes are not drawn;
// - SkipTime (the music clock calls it once with the segment's start): the
//   core's skip, then ShowCharacterOnDefaultStage, the log line
//   kEventsOffLine and both chart-event buses cleared (DataEventHandler::ins,
//   Kovra::EventHandler::ins), so no chart or note event runs any more;
// - ShowCharacterOnDefaultStage: the play state's swap flag set (and the
//   swap made, once), the player's character and every active one of
//   myPlayers raised kSortingRaise above their own sorting order (each
//   name once), the player's character shown under `defaultMapObject` at
//   kCharacterPlace, a character of local x scale below kLeastScale given
//   (1, 1, 1) x characterSelectionScale x kSelectionScaleShare, the stage
//   hidden (its sub-stage switcher with it, and the sub-stage it shows,
//   which stands beside it under `background`) and the focus locked;
// - a press anywhere takes the player's pending note with the smallest
//   spawn count (CharacterTestInput, by boxID); the core's TryTouchBox
//   rates it (only at or below the press line), then a waiting game
//   resumes; JumpAhead moves the music to the note when it is more than
//   "OTMUMT" seconds ahead, and the notes with it;
// - PauseOnPassedNote: an untouched player note "OPTPY" below the hit line
//   waits (PAUSE_TUTORIAL); PauseGame remembers the state it paused, so
//   resuming from the waiting pause returns to it with the music paused,
//   and ResumeGame during the wait does nothing;
// - voice track: a player's hit turns it up (playerNoteEndTime = its start
//   + midi length), an opponent's note starting more than "OTTOBFV" after
//   playerNoteEndTime turns it down; the instrumental stays silent; hits
//   heal nothing and the opponent hurts nobody (the core's MissNote stays:
//   a missed tagged note costs health on a bar that draws nothing);
// - a hit of the player gives one medium haptic pulse; a wrong press only
//   animates its lane; the tap area is never replaced; rating popups stand
//   under `defaultMapObject`; the camera focus never moves;
// - the coin bonus is CharacterTestRules::CoinBonus, and the way home leads
//   to "LevelSelectCharTestSimulatorV2".
//
// Decision: the stage's note mapping asset is shared by every stage that
// names it (one instance per world), so the templates are dropped from a
// copy the stage keeps for itself; a later game of the same stage still
// draws its tagged notes.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/GameController.h"
#include "modes/charactertest/CharacterTestInput.h"

class CharacterTestSimulatorGameControllerV2 : public GameController {
  ENGINE_COMPONENT(CharacterTestSimulatorGameControllerV2)

 public:
  static constexpr std::string_view kEventsOffLine = "Disable EventHandler";
  static constexpr int kSortingRaise = 50;
  static constexpr engine::Vec3 kCharacterPlace{0, -0.5f, 0};
  static constexpr float kLeastScale = 0.1f;
  static constexpr float kSelectionScaleShare = 0.5f;

  engine::Ref<engine::GameObject> defaultMapObject;
  bool isFocusDisabled = true;
  std::map<std::string, int> savedSortingOrders;
  bool isCharacterSwapped = false;
  float playerNoteEndTime = 0;
  GameState stateBeforePause = GameState::PLAYING;

  // --- the base's virtual operations, in its slot order -----------------------
  void FocusCharacter(Character* character) override;
  void HandleTouch() override { CharacterTestInput::HandleTouch(*this); }
  void PauseGame() override;
  void ResumeGame() override;
  void ChangeTapArea(engine::GameObject* /*tapArea*/) override {}
  void MissPressButton(int lane, bool downToUp) override { PlayTouchAnim(lane, downToUp); }
  void TruePressButton(bool isOpponent) override;
  void ApplyCharacterSwap(std::shared_ptr<Song> song) override;
  TextScoreBonusEffect* TakeRatingEffect() override;
  engine::Routine LoadSongRoutine(std::shared_ptr<Song> song) override;
  void SkipTime(float seconds) override;
  void HandleTouchSuccessNote(BoxBase* box) override;
  void CheckSkipMapAnimations() override;
  int GetCoinBonus(ChallengeResult result) override;
  engine::Routine GoToHomeCor() override;
  void TryTouchBox(BoxBase* box, int touchIndex, engine::Vec3 point, engine::Vec2 touchPoint) override;

  // --- own operations --------------------------------------------------------------
  // The pending notes of one finger, by spawn count (CharacterTestInput::Collect).
  const std::vector<engine::Ref<BoxBase>>& getBoxTouched(engine::Vec3 position, bool isHold, bool isRelease,
                                                         int touchIndex);
  void PauseOnPassedNote();
  void JumpAhead(BoxBase& note);
  void ShowCharacterOnDefaultStage();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void SetVoiceVolume(float volume);
  // Raised by kSortingRaise once, its own order kept in savedSortingOrders.
  void Raise(Character& character);

  CharacterTestInput input_;
};
