/*
 * Makes a model copy for every entry of the gun config, then lets the player step through the
 * copies and take the one on display for a rewarded ad. The first Show runs LoadGuns, which fills
 * listGuns in config order, so one currentIndex serves both lists. A copy's object name carries
 * the gun id, and Step and OnGunRewarded read the id back from that name when they compare it
 * with, or write it to, PlayerDataPrefs.
 */
#include "cosmetics/SelectGunController.h"

#include <string>

#include "ads/AdsManager.h"
#include "cosmetics/GunsConfig.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataPrefs.h"

void SelectGunController::Show() {
  gameObject()->SetActive(true);
  // LoadGuns appends to listGuns without clearing it. A second run would leave more copies than
  // gunCount, and Step would then refuse to move.
  if (!isLoaded) {
    isLoaded = true;
    LoadGuns();
  }
}

void SelectGunController::Hide() { gameObject()->SetActive(false); }

void SelectGunController::LoadGuns() {
  const std::string current = PlayerDataPrefs::currentGunId();
  gunCount = gunsConfig ? static_cast<int>(gunsConfig->listGuns.size()) : 0;
  if (gunCount < 1) return;
  engine::Transform* parent = container.get();
  for (int i = 0; i < gunCount; ++i) {
    GunController* gun = gunsConfig->listGuns[i].get();
    engine::Transform* model = gun ? gun->gunTrans.get() : nullptr;
    // A null gun or one without a model still gets an empty object, which keeps the copies'
    // indices in line with the config and their number equal to gunCount.
    engine::GameObject* copy = model ? engine::Instantiate(*model->gameObject(), parent)
                                     : engine::GameObject::New("", parent);
    copy->set_name(gun ? gun->gunID : std::string());
    copy->transform()->set_localPosition({0, 0, 0});
    copy->transform()->set_localScale({1, 1, 1});
    if (gun && gun->gunID == current) {
      copy->SetActive(true);
      currentIndex = i;
      ShowChoice(true);
    } else {
      copy->SetActive(false);
    }
    listGuns.emplace_back(copy);
  }
}

engine::GameObject* SelectGunController::Displayed() const {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(listGuns.size())) return nullptr;
  return listGuns[currentIndex].get();
}

void SelectGunController::ShowChoice(bool selected) {
  if (engine::GameObject* button = btnSelectGun.get()) button->SetActive(!selected);
  if (engine::Text* text = guideText.get()) text->text = std::string(selected ? kSelectedText : kTryText);
}

void SelectGunController::Step(int by) {
  // gunCount is what LoadGuns made; the copies stand for exactly those guns.
  if (gunCount < 1 || static_cast<int>(listGuns.size()) != gunCount) return;
  if (engine::GameObject* shown = Displayed()) shown->SetActive(false);
  currentIndex += by;
  // One correction is enough because the callers pass 1 or -1: with 3 guns, 2 + 1 = 3 becomes 0,
  // and 0 - 1 = -1 becomes 2.
  if (currentIndex >= gunCount) currentIndex = 0;
  if (currentIndex < 0) currentIndex = gunCount - 1;
  engine::GameObject* shown = Displayed();
  if (!shown) return;
  shown->SetActive(true);
  ShowChoice(shown->name() == PlayerDataPrefs::currentGunId());
}

void SelectGunController::NextGun() { Step(1); }

void SelectGunController::PrevGun() { Step(-1); }

void SelectGunController::SelectGun() {
  if (!Displayed()) return;
  AdsManager* ads = AdsManager::ins.get();
  if (!ads) return;
  // The reward arrives through a callback, so the panel is held by a Ref and tested again before
  // use.
  engine::Ref<SelectGunController> self(this);
  ads->ShowRewardedAd(
      [self] {
        if (SelectGunController* panel = self.get()) panel->OnGunRewarded();
      },
      nullptr, nullptr, true);
}

void SelectGunController::OnGunRewarded() {
  engine::GameObject* shown = Displayed();
  if (!shown) return;
  PlayerDataPrefs::currentGunId() = shown->name();
  PlayerDataPrefs::SetCurrentGunId(shown->name());
  ShowChoice(true);
}

void SelectGunController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(container);
  for (auto& gun : listGuns) map.Remap(gun);
  map.Remap(btnSelectGun);
  map.Remap(guideText);
}
