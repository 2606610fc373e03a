/*
 * Asks whether the player enjoys the game and, depending on the tapped button, goes on to ask for
 * a rating or closes. EnterState prepares a step by rewriting the status text and passing both
 * buttons to Rebind, which swaps captions and handlers. The stored flag links sessions: RateNow
 * writes it and RandomShow reads it before drawing.
 */
#include "ui/RatePopup.h"

#include <random>

#include "app/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LinkOpener.h"
#include "engine/store/PreferenceStore.h"
#include "util/RandomUtil.h"

namespace {

// A missing key reads as 0, which counts as not rated.
int Rated() { return engine::PreferenceStore::Default().GetInt(RatePopup::kRatedKey, 0); }

}  // namespace

void RatePopup::Start() {
  init();
  ShowLikeQuestion();
}

void RatePopup::RandomShow() {
  engine::Log::Info(std::string(" Is rate ") + (Rated() == 1 ? "True" : "False"));
  if (Rated() == 1) return;
  std::uniform_int_distribution<int> draw(0, 2);
  if (draw(RandomUtil::Generator()) != 0) return;
  ShowLikeQuestion();
  showPopup();
}

void RatePopup::ShowLikeQuestion() {
  EnterState(enjoy, "Có chứ <3", &RatePopup::ShowLike, "Ghét vãi", &RatePopup::NotRate);
}

void RatePopup::ShowLike() {
  // The new texts go in first and ReShow hides the panel in the same call, so they come into view
  // only after the pause.
  EnterState(like, "Ngay và luôn", &RatePopup::RateNow, "Biến !!!", &RatePopup::RemindLater);
  ReShow();
}

void RatePopup::showUnlike() {
  EnterState(dont_like, "Ok, sure", &RatePopup::RateNow, "No, thanks", &RatePopup::RemindLater);
  ReShow();
}

void RatePopup::RateNow() {
  hidePopup();
  engine::LinkOpener::Open(GameConstants::STORE_URL);
  engine::PreferenceStore::Default().SetInt(kRatedKey, 1);
}

// Leaves the stored flag alone, so RandomShow can offer the panel again.
void RatePopup::RemindLater() {
  hidePopup();
  if (engine::SceneManager::activeSceneName() == kQuitSceneName &&
      engine::Application::platform() == engine::RuntimePlatform::Android)
    engine::Application::Quit();
}

void RatePopup::NotRate() { hidePopup(); }

void RatePopup::RemapReferences(const engine::CloneMap& map) {
  Popup::RemapReferences(map);
  map.Remap(status);
  map.Remap(btnYes);
  map.Remap(btnNo);
}

void RatePopup::EnterState(const std::string& text, std::string_view yesCaption, Handler yes,
                           std::string_view noCaption, Handler no) {
  if (status) status->text = text;
  Rebind(btnYes.get(), yesListener_, yesCaption, yes);
  Rebind(btnNo.get(), noListener_, noCaption, no);
}

void RatePopup::Rebind(engine::Button* button, ListenerId& listener, std::string_view caption, Handler handler) {
  if (!button) return;
  if (engine::Text* label = button->GetComponentInChildren<engine::Text>()) label->text = std::string(caption);
  // An id of 0 means this popup has added nothing yet, so the first call removes no listener.
  if (listener.value != 0) button->onClick.RemoveListener(listener.value);
  engine::Ref<RatePopup> self(this);
  // The button may outlive the popup, so the handler captures a Ref and does nothing once the
  // popup is gone.
  listener.value = button->onClick.AddListener([self, handler] {
    if (self) (self.get()->*handler)();
  });
}
