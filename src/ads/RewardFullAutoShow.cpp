/*
 * Runs from OnEnable through the countdown to ShowAdsReward, and ends by raising one of the two
 * events. The callbacks capture a Ref instead of a bare pointer and test it before use, because
 * the countdown and the ad can finish after this component is gone.
 */
#include "ads/RewardFullAutoShow.h"

#include "ads/AdsManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "ui/AlphaLoading.h"

namespace {

void EndOverlay() {
  if (AlphaLoading* loading = AlphaLoading::Instance()) loading->EndLoading(RewardFullAutoShow::kLoadingFadeSeconds);
}

}  // namespace

void RewardFullAutoShow::RemapReferences(const engine::CloneMap& map) { map.Remap(txtCountDown); }

void RewardFullAutoShow::OnEnable() {
  engine::Ref<RewardFullAutoShow> self(this);
  if (TimeCountDown* countdown = txtCountDown.get())
    countdown->StartRun(
        kCountdownSeconds, [self](bool) { if (RewardFullAutoShow* show = self.get()) show->OnCountdownEnd(); },
        [](int) {});
  AdsManager* ads = AdsManager::ins.get();
  // Checked after the countdown has started, so that the Stop in Skip ends that run when no ad is
  // ready.
  if (!ads || !ads->IsRewardedInterstitialAdReady()) Skip();
}

void RewardFullAutoShow::Skip() {
  gameObject()->SetActive(false);
  if (TimeCountDown* countdown = txtCountDown.get()) countdown->Stop();
  onSkip.Invoke();
}

void RewardFullAutoShow::OnCountdownEnd() {
  ShowAdsReward();
  gameObject()->SetActive(false);
}

void RewardFullAutoShow::ShowAdsReward() {
  AdsManager* ads = AdsManager::ins.get();
  engine::Ref<RewardFullAutoShow> self(this);
  auto skip = [self] {
    if (RewardFullAutoShow* show = self.get()) show->Skip();
    EndOverlay();
  };
  if (!ads) {
    skip();
    return;
  }
  ads->ShowRewardedInterstitialAd(
      [self] {
        if (RewardFullAutoShow* show = self.get()) show->onAutoRun.Invoke();
        // Stands outside the test above, so the loading overlay ends even when this component no
        // longer exists.
        EndOverlay();
      },
      skip, skip);
}
