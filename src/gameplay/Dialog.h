#pragma once
// Dialog: the dialogue box of the story scenes and the tutorial. It plays a
// script (text or JSON, see DialogScript) line by line: the speaker's
// portrait and expression, the text typed in at 0.05 s a character (scaled
// time, rich-text tags whole) over a repeating voice blip, the box frame
// animated per speaker and box state. A tap on the box (press and release
// on its collider) completes the typing or moves on; after the last line
// the box closes and runs onClosed once. Disabling or destroying an open
// box closes it the same way. A touch that lands on the box belongs to it
// alone: in a game it is listed in the controller's prevent-touch lists as
// it goes down, so it presses, holds and releases no lane behind the box
// (a press of a lane with nothing to hit would cost a miss).
//
// A script that is missing, a JSON script that does not read, or an id that
// is not a safe file id: the error "Error load text assets " + path is
// logged, the box closes, and the callback given to that Load is dropped.
// A box that has closed stays inactive, also when the close happens inside
// Load (a second Load on a box that has shown all its lines).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Text;
class TextAsset;
}  // namespace engine

class Dialog : public engine::Component {
  ENGINE_COMPONENT(Dialog)

 public:
  static constexpr float kSecondsPerCharacter = 0.05f;
  static constexpr float kAutoRunDelay = 1;
  // A portrait this close to the centre (world x) uses the "center-" frame.
  static constexpr float kCenterHalfWidth = 2;

  engine::Ref<engine::GameObject> opPlayer;
  engine::Ref<engine::GameObject> myPlayer;
  bool isUseCustomCharacter = false;
  std::vector<engine::Ref<engine::GameObject>> listCustomPlayer;
  std::vector<engine::Ref<engine::GameObject>> listCustomPlayerBefore;
  engine::Ref<engine::Text> dialogText;
  engine::Ref<engine::Text> dialogTextBefore;
  std::string dialogTextId;
  std::shared_ptr<engine::TextAsset> dialogTextAsset;
  bool isRandomText = false;
  std::vector<std::shared_ptr<engine::AudioClip>> listCustomSound;
  std::shared_ptr<engine::AudioClip> opPlayerSound;
  std::shared_ptr<engine::AudioClip> myPlayerSound;
  std::shared_ptr<engine::AudioClip> defaultPlayerSound;
  std::shared_ptr<engine::AudioClip> dialogCloseSound;
  bool autoRun = false;
  bool hasExpression = false;
  engine::Ref<engine::Animator> animBoxState;
  std::vector<std::string> lines;
  std::optional<nlohmann::json> dialogueArray;
  int lineIndex = -1;
  std::function<void()> onClosed;
  std::string currentPortrait;
  std::string currentText;
  bool isMyPlayerSpeaking = false;
  std::string boxState;
  std::string soundName;
  std::string expression;
  bool portraitChanged = false;
  bool boxStateChanged = false;
  // The script text as loaded (after a JSON script's conversion).
  std::string loadedText;

  void Load(const std::string& path, std::function<void()> onDone);
  // Load with dialogTextId as the path and no callback.
  void Load();
  // The same as a tap on the box.
  void OnSkip();
  // Closes the box now (as after the last line).
  void Finish();
  void AddSound(std::shared_ptr<engine::AudioClip> clip);
  std::shared_ptr<engine::AudioClip> GetSound(const std::string& name) const;
  engine::GameObject* GetCurrentPlayer() const;
  bool IsTyping() const { return typing_.IsActive(); }

  void OnMouseDown() override;
  void OnMouseUpAsButton() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::shared_ptr<engine::TextAsset> FindScript(const std::string& path) const;
  void FailLoad(const std::string& path);
  void NextLine();
  void NextJsonLine();
  bool AdvanceCommon();
  int GetLineCount() const;
  void Play();
  void OnTypingDone();
  void StartVoice();
  void UpdateBoxFrame(engine::GameObject* speaker);
  static void PlayAnimationByName(engine::GameObject* portrait, const std::string& name);
  static void StopAnimation(engine::GameObject* portrait, const std::string& name);
  void StopTypingAndVoice();
  void Hide();
  void Close(bool deactivate);

  engine::Tween typing_;
  engine::Sequence voice_;
  engine::Tween autoRunCall_;
  bool closed_ = false;
};
