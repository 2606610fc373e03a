#pragma once
// AnimationTool: the stage's scripted actions. Stage content (animation
// events, note-event callbacks, logic triggers) calls them by name; each
// reads the running game when it runs and keeps no state of its own.
//
// Actions that act on the game need the current game controller (through
// GameStatic) and do nothing without it; the sound, music, week, mini-game
// and action-event actions work outside a game too. Two-value texts are
// "a:b" (cut at every colon, parts after the second ignored); a text
// without a colon, or an unreadable number, does nothing.
//
// The hero is the player's character whatever side it stands on: with the
// sides swapped the stage has exchanged its slots, so the hero is opPlayer.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AnimatorController;
class AudioClip;
class GameObject;
}  // namespace engine
class ActionEvent;
class Character;
class GameController;
class NoteMappingData;

class AnimationTool : public engine::Component {
  ENGINE_COMPONENT(AnimationTool)

 public:
  // Registers every action as "AnimationTool.<Action>" with its argument kind.
  static void RegisterActions();

  // Opens the letter game with texts of at most `maxTime` seconds: the
  // letter game fills it while it lives. Unset, ShowTextGameController does
  // nothing. Reset with every world.
  static inline std::function<void(int maxTime)> showTextGame;

  // Camera
  void FocusCharacter(int which);  // 0 the companion, 1 the hero, else the opponent
  void FocusSceneObject(engine::GameObject* object);
  void UnFocusSceneObjectIn(float seconds);
  void LockFocusCharacter();
  void UnlockFocusCharacter();
  void SetCameraZoom(const std::string& text);
  void SetMapZoom(const std::string& text);
  void ScreenShakePosition(const std::string& text);
  void ScreenShakeRotation(const std::string& text);
  void ScreenShakeScale(const std::string& text);

  // Characters
  void ChangeMyPlayer(std::shared_ptr<engine::AnimatorController> controller);
  void ChangeOpponentPlayer(std::shared_ptr<engine::AnimatorController> controller);
  void ChangeCompanionPlayer(std::shared_ptr<engine::AnimatorController> controller);
  void ChangeMyPlayerInMap(engine::GameObject* object);
  void ChangeMyPlayerInMap(const std::string& path);
  void ChangeOpPlayerInMap(engine::GameObject* object);
  void ChangeOpPlayerInMap(const std::string& path);
  void ChangeCompanionInMap(engine::GameObject* object);

  // Health and damage
  void ChangeMainPlayerHealth(int amount);
  void ChangeMainPlayerHealth(float amount);
  void ChangeBfHealth(float amount);
  void SetPlayerHealth2(int value);
  void ChangePlayerHealth2(int delta);
  void ChangeHealthIncreaseRatio(float ratio);
  void ResetHealthIncreaseRatio();
  void ChangeHpBonusByLongNoteRatio(float ratio);
  void ResetHpBonusByLongNoteRatio();
  void ChangeEnemyDamage(float damage);
  void ChangeMinHPRemainWhenEnemyDamage(int remain);
  void ChangeHPReduceWhenMissNote(float damage);
  void ResetHPReduceWhenMissNote();
  void ChangeHPReduceWhenPressWrongNote(float damage);
  void ResetHPReduceWhenPressWrongNote();

  // Score and notes
  void AddGameScore(int points);
  void AddGameScore(float factor);
  void MappingNote(std::shared_ptr<NoteMappingData> mapping);
  void ChangeTapArea(engine::GameObject* tapArea);

  // Music, flow and progress
  void PlaySound(std::shared_ptr<engine::AudioClip> clip);
  void PlayBGMusic(std::shared_ptr<engine::AudioClip> clip);
  void GoToHome();
  void NextLevel();
  void UnlockWeekStoryMode(const std::string& weekId);
  void UnlockWeekStoryModeNoteUp(const std::string& weekId);
  void ChangeListSongWeekStoryMode(const std::string& text);
  void ShowTextGameController(int maxTime);
  void FireActionEvent(std::shared_ptr<ActionEvent> actionEvent);

 private:
  static GameController* Game();
  static Character* SideCharacter(bool hero);
  static Character* GetHeroCharacter();
  static Character* GetOpponentCharacter();
  static engine::GameObject* FindInMap(const std::string& path);
  // Scales a damage (a negative amount) by the player's damage ratio.
  static float ScaledDamage(GameController& game, float amount);
  static void MergeNoteMapping(const NoteMappingData* source, NoteMappingData* target);
};
