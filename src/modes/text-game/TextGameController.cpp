/*
 * Runs one letter game at a time as a small state machine whose state is currentText, letterIndex
 * and whether the panel is active. Awake hooks the stage action to Play, which draws a word,
 * starts the countdown and lays the letters out. From then on taps and the countdown's end drive
 * it, and both leave through End and Close. Play must have trimmed currentText to the number of
 * slots before the letters are shown, because later steps index the slots by position in the word.
 */
#include "modes/text-game/TextGameController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ActionRegistry.h"
#include "engine/ui/Canvas.h"
#include "gameplay/AnimationTool.h"
#include "gameplay/GameController.h"
#include "gameplay/OnTapSprite.h"
#include "media/AudioManager2.h"
#include "ui/ImageAnimate.h"
#include "ui/TimeCountDown.h"
#include "util/RandomUtil.h"
#include "util/SceneObjectUtil.h"

namespace {

// The static `ins` lives longer than a world, so a reset is registered during static
// initialisation, before an instance is needed.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { TextGameController::ins = engine::Ref<TextGameController>(); });
  return true;
}();

engine::GameObject* FirstChild(engine::Component* component) {
  if (!component || component->transform()->childCount() == 0) return nullptr;
  return component->transform()->GetChild(0)->gameObject();
}

// `count` must be at least 1: for 0, count - 1 would wrap to the largest size_t. RandomText skips
// records without texts and the shuffle stops at an empty list, so both callers keep to this.
int RandomIndex(size_t count) {
  std::uniform_int_distribution<size_t> pick(0, count - 1);
  return static_cast<int>(pick(RandomUtil::Generator()));
}

// The slot keeps its height and takes the width its first frame's
// proportions give.
void FitToFirstFrame(ImageAnimate& slot) {
  // A 100 by 128 frame in a slot 64 high gives a width of 100 * 64 / 128 = 50. Since the height is
  // never changed, fitting the same slot again for another word does not make it drift. Frames
  // without a height are skipped before the division.
  engine::RectTransform* rect = slot.gameObject()->rectTransform();
  if (!rect || slot.spriteList.empty() || !slot.spriteList.front()) return;
  const engine::Rect frame = slot.spriteList.front()->bounds();
  if (frame.height <= 0) return;
  const engine::Vec2 size = rect->sizeDelta();
  rect->set_sizeDelta({frame.width * size.y / frame.height, size.y});
}

}  // namespace

TextGameController::TextGameController() {
  // The message names a registered action; registered with the first
  // instance, since a message can only reach one that exists (copies are
  // made from an existing instance).
  static const bool registered = [] {
    engine::ActionRegistry::RegisterObject<TextGameController>(
        std::string(kTypeName) + "." + std::string(OnTapSprite::kTapMessage),
        [](TextGameController& game, engine::Object* tapped) {
          // The cast gives null for an object of another type, and OnTapSpriteDown ignores null.
          game.OnTapSpriteDown(dynamic_cast<OnTapSprite*>(tapped));
        });
    return true;
  }();
  (void)registered;
}

void TextGameController::Awake() {
  ins = engine::Ref<TextGameController>(this);
  // The hook goes through `ins` rather than capturing this instance, so it opens the game on
  // whichever instance `ins` names when the action fires.
  showTextGame_.Set(AnimationTool::showTextGame, [](int maxTime) {
    if (ins) ins->Play(maxTime);
  });
}

void TextGameController::OnDestroy() { showTextGame_.reset(); }

void TextGameController::Start() {
  ins = engine::Ref<TextGameController>(this);
  if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->worldCamera = engine::Camera::main();
  GameController* game = GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr;
  if (game) transform()->SetParent(game->transform()->parent(), true);
  // Set after the move to the new parent, so the local scale ends at 1 whatever the move did to
  // it.
  transform()->set_localScale({1, 1, 1});
}

// Redirects a copy's references to the copied slots, buttons and countdown, so it does not drive
// those of its source. The frames are shared sprites and need no remapping. The buttons' message
// target is not handled here because each Play sets it again.
void TextGameController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(timeCountDown);
  for (auto& slot : missingTextList) map.Remap(slot);
  for (auto& button : textList) map.Remap(button);
  for (auto* event : {&onCompleteText, &onOutOfTime, &onWrongText, &onTrueText, &onClose}) event->RemapReferences(map);
}

engine::GameObject* TextGameController::Panel() const {
  return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

bool TextGameController::IsPlaying() const {
  const engine::GameObject* panel = Panel();
  return panel && panel->activeSelf();
}

namespace {

// A record's time is a countdown in whole seconds: a finite 1 s or more.
bool HasCountdownTime(const TextGameTextList& record) { return std::isfinite(record.time) && record.time >= 1; }

}  // namespace

// Walks the weights with one random number. With weights 100 and 50 the total is 150; a draw of
// 120 is not below 100, so it drops to 20, which is below 50 and picks the second record. Besides
// returning the text this sets `time`, so Play must call it before starting the countdown.
std::string TextGameController::RandomText(float maxTime) {
  std::vector<const TextGameTextList*> taking;
  float total = 0;
  for (const TextGameTextList& record : dataConfig) {
    if (!HasCountdownTime(record) || record.time > maxTime || record.listText.empty()) continue;
    taking.push_back(&record);
    total += record.percent;
  }
  float draw = RandomUtil::Range(0, total);
  for (const TextGameTextList* record : taking) {
    if (draw < record->percent) {
      // Limited in double, where the largest int is exact; as a float it would round up to
      // 2147483648, which no int holds. Fractions are cut, so 12.9 becomes 12 s.
      time = static_cast<int>(std::min<double>(record->time, std::numeric_limits<int>::max()));
      return record->listText[static_cast<size_t>(RandomIndex(record->listText.size()))];
    }
    draw -= record->percent;
  }
  // Reached when no record took part, and also when the weights of those that did are all 0, since
  // no draw is then below a weight.
  time = kFallbackSeconds;
  return std::string(kFallbackText);
}

void TextGameController::Play(int maxTime) {
  currentText = RandomText(static_cast<float>(maxTime));
  if (engine::GameObject* panel = Panel()) panel->SetActive(true);
  letterIndex = 0;
  if (timeCountDown) {
    // The countdown may outlast this component, so its callback holds a Ref and checks it before
    // use.
    engine::Ref<TextGameController> self(this);
    timeCountDown->StartRun(
        time,
        [self](bool ended) {
          if (self) self->OnTimeOut(ended);
        },
        [](int) {});
  }
  // Spaces go first, so they use up no slot: "A B" becomes "AB". Only then is the word cut to the
  // slot count, 8 on the built canvas, so "RHYTHMICAL" would be played as "RHYTHMIC".
  std::erase(currentText, ' ');
  const size_t slots = missingTextList.size();
  if (currentText.size() > slots) currentText.resize(slots);
  ShowLetters();
  ShuffleOntoButtons();
}

void TextGameController::ShowLetters() {
  // Everything is hidden and covered again first; otherwise a short word after a long one would
  // keep the old extra slots and any covers already lifted.
  for (size_t i = 0; i < missingTextList.size(); ++i) {
    SetShown(missingTextList[i], false);
    if (i < textList.size()) SetShown(textList[i], false);
    if (engine::GameObject* cover = FirstChild(missingTextList[i].get())) cover->SetActive(true);
  }
  for (size_t i = 0; i < currentText.size(); ++i) {
    const std::string key = currentText[i] == '?' ? std::string(kQuestionFrames) : std::string(1, currentText[i]);
    ImageAnimate* slot = missingTextList[i].get();
    if (slot) {
      slot->gameObject()->SetActive(true);
      slot->spriteList.clear();
      // Collects each frame whose name starts with the key, so a letter with several frames
      // becomes an animation.
      for (const auto& frame : missingAlphaBet)
        if (frame && frame->name.starts_with(key)) slot->spriteList.push_back(frame);
      FitToFirstFrame(*slot);
      // A slot that had started before shows its new first frame at once.
      slot->Play();
    }
    if (i < textList.size()) SetShown(textList[i], true);
  }
}

void TextGameController::ShuffleOntoButtons() {
  std::vector<char> letters(currentText.begin(), currentText.end());
  std::string shuffled;
  // Drawing and removing gives each order the same chance, including the unshuffled one. For
  // "BEAT", picks 2, 0, 1, 0 take A, B, T, E. Repeated letters stay separate entries, so "HAHA"
  // fills four buttons.
  while (!letters.empty()) {
    const int k = RandomIndex(letters.size());
    shuffled.push_back(letters[static_cast<size_t>(k)]);
    letters.erase(letters.begin() + k);
  }
  for (size_t k = 0; k < shuffled.size() && k < textList.size(); ++k) {
    engine::Text* button = textList[k].get();
    if (!button) continue;
    button->text = std::string(1, shuffled[k]);
    if (auto* tap = button->gameObject()->GetComponent<OnTapSprite>())
      tap->messageObject = engine::Ref<engine::GameObject>(gameObject());
  }
}

void TextGameController::OnTapSpriteDown(OnTapSprite* tapped) {
  if (!tapped || !IsPlaying() || letterIndex >= static_cast<int>(currentText.size())) return;
  const auto* label = tapped->gameObject()->GetComponent<engine::Text>();
  const std::string entered = label ? label->text : std::string();
  const std::string expected(1, currentText[static_cast<size_t>(letterIndex)]);
  // Compares the letter and not the button, so either H of "HAHA" is right for the first place.
  if (entered != expected) {
    onWrongText.Invoke();
    End("wrong");
    return;
  }
  if (static_cast<size_t>(letterIndex) < missingTextList.size())
    if (engine::GameObject* cover = FirstChild(missingTextList[static_cast<size_t>(letterIndex)].get()))
      cover->SetActive(false);
  ++letterIndex;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::string(kClickSound), "", -1);
  // A used button disappears, so one letter cannot be entered twice.
  tapped->gameObject()->SetActive(false);
  onTrueText.Invoke();
  if (letterIndex == static_cast<int>(currentText.size())) {
    // The game is closed before onCompleteText, so a listener that starts a new game is not closed
    // again by this one.
    End("complete");
    onCompleteText.Invoke();
  }
}

void TextGameController::OnTimeOut(bool /*ended*/) {
  // A countdown of a game already closed says nothing.
  if (!IsPlaying()) return;
  // Raised before End, so listeners still find the panel showing and IsPlaying true.
  onOutOfTime.Invoke();
  End("out of time");
}

void TextGameController::End(std::string_view how) {
  engine::Log::Info("Text game: " + currentText + " " + std::string(how));
  Close();
}

// Can be called directly: it raises onClose even when no game was running, and writes no log line,
// which is left to End.
void TextGameController::Close() {
  if (timeCountDown) timeCountDown->Stop();
  if (engine::GameObject* panel = Panel()) panel->SetActive(false);
  onClose.Invoke();
}
