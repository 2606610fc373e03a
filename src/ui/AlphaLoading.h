#pragma once
// AlphaLoading: the full-screen fading loading overlay with a made-up,
// steadily rising percentage. Callers cover a wait and uncover it:
//
//   AlphaLoading::Instance()->StartLoading(0.5f);
//   ...
//   AlphaLoading::Instance()->EndLoading(0.5f);
//
// Instance() gives the registered overlay or builds one from the template
// "AlphaLoadingCanvas" (null only when that template is missing, which logs
// kNoTemplateError). A built overlay is kept across scene changes until it
// destroys itself at the end of a fade-out; the next Instance() builds a
// fresh one (0%, no custom text). `instance` is a Ref, so it reads empty
// once the overlay is gone; a second overlay made while one is registered
// destroys itself.
//
// Every frame while it exists, the percentage grows by a random entry of
// progressSteps (RandomUtil's shared generator; 13 in 18 frames add
// nothing), capped at 99 while it is 98 or less; so it rises by frames, not
// by time. Unless a custom text was set, the label shows it followed by "%".
//
// - StartLoading: Init (label, auto-close clock, alpha 0 at once through a
//   zero-length tween), then fades bg's alpha to 1. It keeps the percentage,
//   and it does not stop a closing wait already running: the overlay still
//   goes at that wait's end.
// - EndLoading / the auto-close: the percentage becomes 100, bg fades to 0
//   and the overlay is destroyed `seconds` later (scaled time, a routine on
//   the overlay itself).
// - Auto-close: once more than maxTimeDestroy seconds of scaled time have
//   passed since the last Init, the overlay closes with a 0.5 s fade. It
//   starts that close once (the clock stays past the limit while the fade
//   runs; closing again every frame would restart the fade each frame).
// Fades are tweens of bg's alpha with the tween manager's default ease.
//
// Kept overlays: an overlay shown again and again within moments (a stage
// that changes its scenery mid-song) may be marked keptWhenClosed. Such an
// overlay, once closed, is hidden instead of destroyed (`instance` reads
// empty all the same), and the next Instance() shows it again as a fresh
// one would be: 0%, no custom text, the built maximum time, Start's Init in
// the frame after. ReleaseKept lets it go (destroyed now if hidden, at its
// close if shown). Prepare builds the kept overlay ahead, hidden: a scene
// that will cover its play again and again (an interstitial between rounds)
// makes it with the scene, and its first showing builds nothing.
//
// A wait that the player may give up offers its close (OfferClose): the
// overlay shows its "Close" button until it ends, and the button or a back
// press ends it (the 0.5 s fade) and runs each offered action once. Such a
// back press is the overlay's alone (HoldsBackKey), so the quit
// confirmation leaves it be.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AlphaLoading : public engine::Component {
  ENGINE_COMPONENT(AlphaLoading)

 public:
  static constexpr std::string_view kTemplatePath = "AlphaLoadingCanvas";
  static constexpr std::string_view kNoTemplateError = "Can not load loading overlay template: AlphaLoadingCanvas";
  static constexpr float kAutoCloseFade = 0.5f;
  static constexpr std::string_view kCloseButtonName = "Close";

  int maxTimeDestroy = 999999;
  static inline engine::Ref<AlphaLoading> instance;
  engine::Ref<engine::Text> loadingText;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::GameObject> closeButton;  // hidden until a close is offered
  int progress = 0;
  std::string progressSuffix = "%";
  std::array<int, 18> progressSteps{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};
  float elapsedTime = 0;
  bool isCustomText = false;
  bool keptWhenClosed = false;

  static AlphaLoading* Instance();
  // Builds the overlay now, hidden and kept, unless one is registered or
  // kept already (that one becomes kept); the next Instance() shows it.
  static void Prepare();
  static void ReleaseKept();

  void StartLoading(float fadeSeconds);
  void EndLoading(float fadeSeconds);
  // From now on the every-frame step leaves the label alone (Init still
  // writes the percentage once).
  void ShowCustomLoadingText(std::string_view text);
  // See above; the offer ends with the overlay's end, however it comes.
  void OfferClose(std::function<void()> onClose);
  // The Close button's action: ends the overlay and runs the offered actions.
  void CloseByPlayer();
  bool offersClose() const { return !closeActions_.empty(); }
  // Whether a back press of this frame belongs to the live overlay: it
  // offers its close, or took a press in this frame.
  static bool HoldsBackKey();

  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Init();
  void Hide(float seconds);

 private:
  static engine::Routine CloseAfter(engine::Ref<AlphaLoading> overlay, float seconds);
  void WriteProgress();
  // Shows a kept overlay again in the state its template built it in.
  void Wake();

  // The kept overlay while it is hidden.
  static inline engine::Ref<AlphaLoading> hiddenKept_;
  // As built (noted at Awake), for Wake.
  int builtMaxTimeDestroy_ = 0;
  float builtAlpha_ = 0;
  std::string builtText_;
  // Woken in frame wokenFrame_: Start's Init is still to come, in a later frame.
  bool initPending_ = false;
  int64_t wokenFrame_ = -1;

  void EndCloseOffer();

  bool autoClosing_ = false;
  std::vector<std::function<void()>> closeActions_;
  int64_t backTakenFrame_ = -1;
};
