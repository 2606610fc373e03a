/*
 * Drives a dialogue box through a script one line at a time. Load picks and reads the script, then
 * NextLine moves lineIndex on, fills the current portrait, expression and text, and Play turns
 * these into portraits, typing, voice and frame. Text scripts walk `lines`, JSON scripts walk
 * `dialogueArray`, and both pass through AdvanceCommon, which decides whether to close, finish the
 * typing or go on. Taps, skips and the auto-run timer all enter at NextLine, and the endings meet
 * in Close. The tweens live in typing_, voice_ and autoRunCall_, which are killed before a new
 * line starts and on closing.
 */
#include "gameplay/Dialog.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/DataResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "gameplay/DialogScript.h"
#include "gameplay/GameController.h"
#include "media/AudioManager2.h"
#include "ui/ImageAnimate.h"
#include "util/RandomUtil.h"
#include "util/SafeFileId.h"
#include "util/TextUtil.h"

namespace {

constexpr std::string_view kDefaultVoicePath = "Audio/pixelText";
constexpr std::string_view kTapSound = "clickText";

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return TextUtil::ToLower(a) == TextUtil::ToLower(b);
}

// Clip names are trimmed before matching, so a clip called "Happy " still answers the expression
// "happy". Text of only white space gives an empty string.
std::string TrimmedLower(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return TextUtil::ToLower(text.substr(first, last - first + 1));
}

void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(clip);
}

}  // namespace

void Dialog::Load() { Load(dialogTextId, nullptr); }

// A set dialogTextAsset wins, then dialogTextId, and `path` counts only when both are empty. With
// an id set, the caller's path therefore serves just the error message.
std::shared_ptr<engine::TextAsset> Dialog::FindScript(const std::string& path) const {
  if (dialogTextAsset) return dialogTextAsset;
  if (!dialogTextId.empty()) {
    // The id may come from stored or downloaded data: it names a path only
    // when it is a plain file id.
    if (!SafeFileId::IsSafe(dialogTextId)) return nullptr;
    return engine::Resources::Load<engine::TextAsset>("maps/" + dialogTextId);
  }
  if (path.empty()) return nullptr;
  return engine::Resources::Load<engine::TextAsset>(path);
}

// Load stores its callback only after the script has been read, so the one passed to the failing
// call never reaches onClosed. Hide still runs a callback left by an earlier Load.
void Dialog::FailLoad(const std::string& path) {
  engine::Log::Error("Error load text assets " + path);
  Hide();
}

void Dialog::Load(const std::string& path, std::function<void()> onDone) {
  const auto script = FindScript(path);
  if (!script) {
    FailLoad(path);
    return;
  }
  if (!defaultPlayerSound) defaultPlayerSound = engine::Resources::Load<engine::AudioClip>(std::string(kDefaultVoicePath));
  std::string text(script->text());
  // An opening brace as the very first character marks a JSON script; leading white space would
  // make it a text script.
  if (text.starts_with('{')) {
    dialogueArray = DialogScript::ReadDialogueArray(text);
    if (!dialogueArray) {
      FailLoad(path);
      return;
    }
    text = DialogScript::ToTextLines(*dialogueArray);
    // The state starts as the last entry's, and NextJsonLine compares the first entry with it. A
    // first line in that same state leaves boxStateChanged false.
    if (!dialogueArray->empty()) boxState = DialogScript::Field(dialogueArray->back(), "boxState");
  }
  loadedText = text;
  lines = DialogScript::SplitLines(text);
  hasExpression = DialogScript::AllHaveExpression(lines);
  // The random pick narrows `lines`, which text scripts walk; a JSON script still steps through
  // its whole array.
  if (isRandomText && !lines.empty()) lines = RandomUtil::TakeRandom(lines, 1);

  // Set before NextLine, because an empty script closes inside that call and must find its
  // callback. closed_ is reset first for the same reason: its value afterwards tells whether the
  // box closed.
  onClosed = std::move(onDone);
  closed_ = false;
  NextLine();
  // A box that closed on its first advance (nothing left to show) has run
  // its callback; it stays closed instead of blocking taps.
  if (!closed_) gameObject()->SetActive(true);
}

// A JSON script is counted by its entries, not by `lines`: an entry whose text holds a line feed
// splits into two text lines, which would carry lineIndex past the array's end.
int Dialog::GetLineCount() const {
  return dialogueArray ? static_cast<int>(dialogueArray->size()) : static_cast<int>(lines.size());
}

// Returns true when the caller may step to lineIndex + 1. False means the call was used up by
// closing the box or by completing the typing.
bool Dialog::AdvanceCommon() {
  // With three lines, index 2 closes the box. An empty script closes at once, since -1 >= 0 - 1.
  if (lineIndex >= GetLineCount() - 1) {
    Hide();
    return false;
  }
  if (typing_.IsActive()) {
    typing_.Complete();
    return false;
  }
  // Before the first line (index -1) there is nothing to hand over. Later the line just shown
  // moves to the "before" portraits and text, which must happen while currentPortrait and
  // currentText still hold it.
  if (lineIndex >= 0) {
    for (const auto& before : listCustomPlayerBefore) {
      if (before) before->SetActive(SameNameIgnoringCase(before->name(), currentPortrait));
    }
    if (dialogTextBefore && !currentText.empty()) dialogTextBefore->text = currentText;
  }
  return true;
}

void Dialog::NextLine() {
  if (dialogueArray) {
    NextJsonLine();
    return;
  }
  while (AdvanceCommon()) {
    ++lineIndex;
    const std::string& line = lines[static_cast<size_t>(lineIndex)];
    // A skipped line goes back through AdvanceCommon, so a script that ends in short lines closes
    // the box instead of leaving the index past the end.
    if (DialogScript::IsTooShort(line, hasExpression)) continue;
    DialogScript::Line parsed = DialogScript::Parse(line, hasExpression);
    portraitChanged = parsed.portrait != currentPortrait;
    // Text lines carry no box state, so their frame reacts to a change of portrait alone.
    boxStateChanged = false;
    currentPortrait = std::move(parsed.portrait);
    expression = std::move(parsed.expression);
    currentText = std::move(parsed.text);
    // An exact match: "BF" counts as the other side, although portrait objects are looked up
    // without regard to case.
    isMyPlayerSpeaking = currentPortrait == "bf";
    Play();
    return;
  }
}

void Dialog::NextJsonLine() {
  if (!AdvanceCommon()) return;
  ++lineIndex;
  const nlohmann::json& entry = (*dialogueArray)[static_cast<size_t>(lineIndex)];
  const std::string portrait = DialogScript::Field(entry, "portrait");
  const std::string state = DialogScript::Field(entry, "boxState");
  portraitChanged = portrait != currentPortrait;
  currentPortrait = portrait;
  expression = DialogScript::Field(entry, "expression");
  currentText = DialogScript::Field(entry, "text");
  soundName = DialogScript::Field(entry, "sound");
  boxStateChanged = state != boxState;
  boxState = state;
  isMyPlayerSpeaking = currentPortrait == "bf";
  Play();
}

// Portraits are chosen first because GetCurrentPlayer, used further down, reads the myPlayer set
// here.
void Dialog::Play() {
  if (isUseCustomCharacter) {
    for (const auto& portrait : listCustomPlayer) {
      if (!portrait) continue;
      const bool speaking = SameNameIgnoringCase(portrait->name(), currentPortrait);
      portrait->SetActive(speaking);
      // When no portrait bears the name, myPlayer keeps the previous speaker.
      if (speaking) myPlayer = portrait;
    }
  } else {
    if (opPlayer) opPlayer->SetActive(!isMyPlayerSpeaking);
    if (myPlayer) myPlayer->SetActive(isMyPlayerSpeaking);
  }

  if (dialogText) dialogText->text.clear();
  // Also drops a waiting auto-run call, so a tap during the pause does not advance the box twice.
  StopTypingAndVoice();
  engine::Ref<engine::Text> target = dialogText;
  engine::Ref<Dialog> self(this);
  // Tags count towards the time: "<b>Hi</b>" has 9 characters and takes 0.45 s, though two letters
  // show.
  const float seconds = static_cast<float>(DialogScript::CharacterCount(currentText)) * kSecondsPerCharacter;
  typing_ = engine::DoTypeText(
                [target](const std::string& shown) {
                  if (target) target->text = shown;
                },
                currentText, seconds)
                // Letter by letter at an even pace.
                .SetEase(engine::Ease::Linear)
                .SetTarget(this)
                .OnComplete([self] {
                  if (self) self->OnTypingDone();
                });
  StartVoice();

  engine::GameObject* speaker = GetCurrentPlayer();
  UpdateBoxFrame(speaker);
  PlayAnimationByName(speaker, expression);
}

// Silences the voice and rests the portrait once the whole text shows. With autoRun on, NextLine
// follows after kAutoRunDelay, and after the last line that call closes the box.
void Dialog::OnTypingDone() {
  voice_.Kill();
  StopAnimation(GetCurrentPlayer(), expression);
  if (!autoRun) return;
  engine::Ref<Dialog> self(this);
  autoRunCall_ = engine::DelayedCall(kAutoRunDelay, [self] {
                   if (self) self->NextLine();
                 }).SetTarget(this);
}

// The line's own sound comes first, found by name in listCustomSound, then the speaking side's
// sound, then the default voice.
void Dialog::StartVoice() {
  std::shared_ptr<engine::AudioClip> clip = GetSound(soundName);
  if (!clip) clip = isMyPlayerSpeaking ? myPlayerSound : opPlayerSound;
  if (!clip) clip = defaultPlayerSound;
  // A clip of no length would repeat without end inside one step.
  if (!clip || clip->length() <= 0) return;
  voice_ = engine::NewSequence();
  // The interval precedes the callback, so the first blip comes one clip length after the typing
  // starts. A 0.1 s clip sounds at about 0.1 s, 0.2 s and so on until the sequence is killed.
  voice_.AppendInterval(clip->length()).AppendCallback([clip] { PlayEffect(clip); }).SetLoops(-1).SetTarget(this);
}

// Trigger names are built from position and state. For the state "normal", a new speaker at x =
// -1.5 fires "center-normal-open"; one at x = -5 fires "normal-open" with the frame mirrored. No
// speaker counts as x = 0, the centre.
void Dialog::UpdateBoxFrame(engine::GameObject* speaker) {
  if (!animBoxState) return;
  const float x = speaker ? speaker->transform()->position().x : 0.0f;
  const std::string prefix = std::abs(x) < kCenterHalfWidth ? "center-" : "";
  auto fire = [this](const std::string& trigger) {
    // Frames animate only the states their controller knows.
    if (animBoxState->HasParameter(trigger)) animBoxState->SetTrigger(trigger);
  };
  // A new portrait takes precedence over a new state, and its opening trigger already uses the new
  // boxState.
  if (portraitChanged) {
    if (prefix.empty()) animBoxState->transform()->set_localScale({x < 0 ? -1.0f : 1.0f, 1, 1});
    fire(prefix + boxState + "-open");
    PlayEffect(dialogCloseSound);
  } else if (boxStateChanged) {
    fire(prefix + boxState);
  }
}

// A side without its own portrait falls back to the first custom one. The result may be null,
// which the callers accept.
engine::GameObject* Dialog::GetCurrentPlayer() const {
  engine::GameObject* first = listCustomPlayer.empty() ? nullptr : listCustomPlayer.front().get();
  engine::GameObject* mine = myPlayer ? myPlayer.get() : first;
  engine::GameObject* theirs = opPlayer ? opPlayer.get() : first;
  return isUseCustomCharacter || isMyPlayerSpeaking ? mine : theirs;
}

void Dialog::PlayAnimationByName(engine::GameObject* portrait, const std::string& name) {
  if (!portrait) return;
  if (auto* frames = portrait->GetComponent<ImageAnimate>()) frames->Play();
  auto* animator = portrait->GetComponent<engine::Animator>();
  if (!animator || !animator->runtimeAnimatorController()) return;
  // StopAnimation leaves the animator disabled after each line, so it is switched on again before
  // playing.
  animator->set_enabled(true);
  const std::string wanted = TextUtil::ToLower(name);
  for (const auto& clip : animator->runtimeAnimatorController()->animationClips()) {
    // Plays by the clip's own name, not the trimmed lower-case form used for the comparison.
    if (clip && TrimmedLower(clip->name()) == wanted) animator->Play(clip->name());
  }
}

// The counterpart of PlayAnimationByName: the matching clip is played once more with zero
// arguments before the animator is disabled. An animator that is already off is left alone.
void Dialog::StopAnimation(engine::GameObject* portrait, const std::string& name) {
  if (!portrait) return;
  if (auto* frames = portrait->GetComponent<ImageAnimate>()) frames->Stop();
  auto* animator = portrait->GetComponent<engine::Animator>();
  if (!animator || !animator->enabled() || !animator->runtimeAnimatorController()) return;
  const std::string wanted = TextUtil::ToLower(name);
  for (const auto& clip : animator->runtimeAnimatorController()->animationClips()) {
    if (clip && TrimmedLower(clip->name()) == wanted) animator->Play(clip->name(), 0, 0);
  }
  animator->set_enabled(false);
}

void Dialog::OnSkip() { OnMouseUpAsButton(); }

// The box's press comes before the game's touch handling of the frame.
void Dialog::OnMouseDown() {
  if (GameController* game = GameController::THIS.get()) {
    game->PushObjectPreventTouchDown(gameObject());
    game->PushObjectPreventTouchUp(gameObject());
  }
}

void Dialog::OnMouseUpAsButton() {
  NextLine();
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::string(kTapSound));
}

void Dialog::Finish() { Hide(); }

// Duplicates are told apart by object, not by name. Two different clips of one name both stay, and
// GetSound returns the one added first.
void Dialog::AddSound(std::shared_ptr<engine::AudioClip> clip) {
  if (!clip) return;
  for (const auto& known : listCustomSound) {
    if (known == clip) return;
  }
  listCustomSound.push_back(std::move(clip));
}

std::shared_ptr<engine::AudioClip> Dialog::GetSound(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (const auto& clip : listCustomSound) {
    if (clip && SameNameIgnoringCase(clip->name(), name)) return clip;
  }
  return nullptr;
}

void Dialog::StopTypingAndVoice() {
  typing_.Kill();
  voice_.Kill();
  autoRunCall_.Kill();
}

void Dialog::Hide() { Close(true); }

// Can be called again on a closed box: the kills repeat and no callback is left to run. closed_ is
// set first, so Load sees the closing whatever the callback does.
void Dialog::Close(bool deactivate) {
  closed_ = true;
  if (deactivate && gameObject()->activeSelf()) gameObject()->SetActive(false);
  StopTypingAndVoice();
  // Cleared before it runs, so a close from inside the callback (or the
  // disable that follows) cannot run it twice.
  auto done = std::move(onClosed);
  onClosed = nullptr;
  if (done) done();
}

void Dialog::OnDisable() { Hide(); }

// An object being destroyed is not deactivated again.
void Dialog::OnDestroy() { Close(false); }

// Points a cloned box at the portraits, texts and animator of its own copy; without this it would
// go on driving the source's objects. A new Ref member to an object inside the box belongs here
// too.
void Dialog::RemapReferences(const engine::CloneMap& map) {
  map.Remap(opPlayer);
  map.Remap(myPlayer);
  for (auto& portrait : listCustomPlayer) map.Remap(portrait);
  for (auto& portrait : listCustomPlayerBefore) map.Remap(portrait);
  map.Remap(dialogText);
  map.Remap(dialogTextBefore);
  map.Remap(animBoxState);
}
