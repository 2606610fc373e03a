/*
 * Keeps the choice between a song's two characters and gates the second behind an unlock. Init
 * resets the choice, the select methods change the flag together with the marks, and a rewarded ad
 * leads back into SelectChar2 once the unlock is stored.
 */
#include "select/SwapCharacterSelect.h"

#include <utility>

#include "ads/AdsManager.h"
#include "catalogue/Song.h"
#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "online/AnalyticsHub.h"
#include "ui/AlphaLoading.h"
#include "ui/ToastManager.h"
#include "util/UiHelper.h"

namespace {

void SetIcon(engine::Image* image, const std::shared_ptr<engine::Sprite>& icon) {
  if (!image) return;
  if (icon) image->sprite = icon;
  // Runs without a new icon too, fitting the height to whatever sprite the image still holds.
  UiHelper::FitHeightToSprite(*image);
}

}  // namespace

void SwapCharacterSelect::Init(std::shared_ptr<Song> newSong) {
  // Set first, because RefreshLock reads `song` through IsUnlocked; a null song counts as locked.
  song = std::move(newSong);
  isSwapCharacter = false;
  SetIcon(char1Image.get(), song ? song->myCharacterIcon : nullptr);
  SetIcon(char2Image.get(), song ? song->opCharacterIcon : nullptr);
  SelectChar1();
  RefreshLock();
}

bool SwapCharacterSelect::IsUnlocked() const { return song && song->IsCharacterSwapUnlocked(); }

void SwapCharacterSelect::ShowSelection(bool second) {
  if (engine::GameObject* mark = gSelect1.get()) mark->SetActive(!second);
  if (engine::GameObject* mark = gSelect2.get()) mark->SetActive(second);
}

void SwapCharacterSelect::SelectChar1() {
  ShowSelection(false);
  isSwapCharacter = false;
}

void SwapCharacterSelect::SelectChar2() {
  if (!song) return;
  if (IsUnlocked()) {
    isSwapCharacter = true;
    ShowSelection(true);
    return;
  }
  AdsManager* ads = AdsManager::ins.get();
  if (!ads) {
    ShowToast(kNoAdsToast);
    return;
  }
  engine::Ref<SwapCharacterSelect> self(this);
  // Holds the song the ad was asked for, keeping it alive until a callback runs even if the toggle
  // is refilled or destroyed.
  std::shared_ptr<Song> watchedFor = song;
  ads->ShowRewardedAd(
      [self, watchedFor] {
        if (SwapCharacterSelect* selector = self.get()) {
          selector->OnSwapAdWatched(watchedFor);
          return;
        }
        // The cell went while the ad ran; the watched ad still unlocks.
        watchedFor->UnlockCharacterSwap();
        AnalyticsHub::Instance().GameProgress().TrackDesignEvent(std::string(kUnlockEventPrefix) + watchedFor->id);
      },
      [] { ShowToast(kNoAdsToast); }, [] { ShowToast(kSkipAdsToast); }, true);
}

void SwapCharacterSelect::OnSwapAdWatched(const std::shared_ptr<Song>& watchedFor) {
  if (AlphaLoading* loading = AlphaLoading::instance.get()) loading->EndLoading(kLoadingFadeSeconds);
  watchedFor->UnlockCharacterSwap();
  // Compares the pointers, so only the same Song object counts as still shown. SelectChar2 is
  // called after the unlock and therefore takes its unlocked branch instead of asking for another
  // ad.
  if (song == watchedFor) {
    RefreshLock();
    SelectChar2();
  }
  AnalyticsHub::Instance().GameProgress().TrackDesignEvent(std::string(kUnlockEventPrefix) + watchedFor->id);
}

void SwapCharacterSelect::SwapCharacter() {
  // On a locked song the flag stays false, so each press asks for the ad again.
  if (isSwapCharacter) SelectChar1();
  else SelectChar2();
}

void SwapCharacterSelect::RefreshLock() {
  if (engine::GameObject* lock = gLockChar2.get()) lock->SetActive(!IsUnlocked());
}

void SwapCharacterSelect::RemapReferences(const engine::CloneMap& map) {
  map.Remap(char1Image);
  map.Remap(char2Image);
  map.Remap(gSelect1);
  map.Remap(gSelect2);
  map.Remap(gLockChar2);
}
