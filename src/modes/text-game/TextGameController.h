#pragma once
// TextGameController: the timed letter game that a stage action
// (AnimationTool.ShowTextGameController) opens over a running song. Play
// draws a text from the weighted table `dataConfig` (TextGameTextList),
// shows a covered slot for each of its letters and the same letters
// shuffled on the letter buttons, and starts the countdown; the player taps
// the letters in the text's order. Each letter button carries an
// OnTapSprite whose messageObject is this component's object, so a tap
// reaches OnTapSpriteDown by the message of that name, with the button.
//
// Endings, each hiding the panel (the first child of this object) and
// writing the info line "Text game: <text> <complete|wrong|out of time>":
//   - the last right letter: onTrueText, onClose, onCompleteText;
//   - a wrong letter (a later letter of the text counts as wrong):
//     onWrongText, onClose;
//   - the countdown's end: onOutOfTime, onClose.
// Play while a game runs starts a new one at once. The game keeps no score;
// what reacts to the outcome listens to the events.
//
// Decisions:
// - Close stops the countdown, and a countdown end that still comes while
//   the panel is hidden is ignored: a closed game raises nothing more.
// - A record without texts does not take part in the draw, as if its time
//   were above the maximum; nor does one whose time is not a finite number
//   of at least 1 s (its countdown would be no time, or a time no whole
//   number of seconds holds). With nothing left the text is "HAHA" for 12 s.
// - The countdown counts real time (TimeCountDown), so it runs on while the
//   game is paused.
//
// `ins` is the instance awoken last in the current world (none in scenes
// without the game).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedHook.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventAction.h"
#include "engine/ui/Text.h"
#include "modes/text-game/TextGameTextList.h"

class ImageAnimate;
class OnTapSprite;
class TimeCountDown;

class TextGameController : public engine::Component {
  ENGINE_COMPONENT(TextGameController)

 public:
  static constexpr std::string_view kQuestionFrames = "1QUESTION";
  static constexpr std::string_view kFallbackText = "HAHA";
  static constexpr int kFallbackSeconds = 12;
  static constexpr std::string_view kClickSound = "clickText";

  static inline engine::Ref<TextGameController> ins;

  TextGameController();

  std::vector<TextGameTextList> dataConfig;
  engine::Ref<TimeCountDown> timeCountDown;
  std::vector<std::shared_ptr<engine::Sprite>> missingAlphaBet;  // frame names begin with their letter
  std::vector<engine::Ref<ImageAnimate>> missingTextList;        // the slots; each one's first child is its cover
  std::vector<engine::Ref<engine::Text>> textList;               // the letter buttons
  engine::EventAction<> onCompleteText;
  engine::EventAction<> onOutOfTime;
  engine::EventAction<> onWrongText;
  engine::EventAction<> onTrueText;
  engine::EventAction<> onClose;
  int letterIndex = 0;
  int time = 0;
  std::string currentText = "TEST";

  // Also opens the letter game for the stage action
  // AnimationTool.ShowTextGameController while this lives.
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void Play(int maxTime);
  // Draws a text among the records of time at most `maxTime` and sets `time`.
  std::string RandomText(float maxTime);
  void Close();
  void OnTapSpriteDown(OnTapSprite* tapped);
  void OnTimeOut(bool ended);
  // The panel shows: a game is running.
  bool IsPlaying() const;

 private:
  engine::GameObject* Panel() const;
  void ShowLetters();
  void ShuffleOntoButtons();
  void End(std::string_view how);

  engine::ScopedHook<void(int)> showTextGame_;
};
