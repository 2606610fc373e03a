/*
 * Runs the boost item's stay beside the health bar in three phases. Init places it, shows the
 * unlit star and starts the fading and the hand's hint; OnActivate swaps to the lit star and opens
 * the window; OnFinishActivating hides the object. Each phase starts endless or long tweens, so
 * they all carry the item as id and target, and KillTweens clears them before the next phase
 * begins.
 */
#include "rewards/lucky/LuckyStarBoostItem.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/OnTapSprite.h"
#include "media/AudioManager2.h"
#include "rewards/lucky/HealthBarAnchor.h"

namespace {
void Show(const engine::Ref<engine::SpriteRenderer>& icon, bool on) {
  if (engine::SpriteRenderer* renderer = icon.get()) renderer->gameObject()->SetActive(on);
}
}  // namespace

void LuckyStarBoostItem::Init(const LuckyItemInfo& settings) {
  info = settings;
  // From here HandleTouch may offer touches to this item; OnActivate clears the flag again.
  isStarted = true;
  isActivated = false;

  engine::Vec3 w;
  if (!HealthBarAnchor::Find(&w)) {
    engine::Log::Warning(std::string("Lucky item ") + LuckyItemKindName(settings.type) +
                         (HealthBarAnchor::Game() && HealthBarAnchor::MainCamera() ? ": no health bar"
                                                                                    : ": no game controller or camera"));
    End();
    return;
  }
  engine::Vec3 at{w.x + 0.5f, w.y, w.z};
  if (gameMode == GameMode::FreePlayLandscape || gameMode == GameMode::FreePlayNoteUpLandscape) at.x = w.x + 1.5f;
  if (gameMode == GameMode::SkipstoneFreePlay) at.y = w.y - 0.8f;
  transform()->set_position(at);
  transform()->set_localScale({0.5f, 0.5f, 0.5f});

  // The icons are set explicitly because a reused item may still show the lit star of its last
  // window.
  Show(iconOn, false);
  Show(iconOff, true);
  // OnActivate switched the detector off, so a reused item needs it back on to be tapped.
  SetTapDetector(true);
  KillTweens();

  const engine::TweenId id(static_cast<const engine::Object*>(this));
  if (engine::SpriteRenderer* off = iconOff.get()) {
    engine::Sequence unlit = engine::NewSequence();
    // One second down to half opacity and one second back, repeated until the tweens are killed.
    unlit.Append(engine::DoFade(off, 0.5f, 1)).Append(engine::DoFade(off, 1, 1)).SetLoops(-1).SetId(id).SetTarget(this);
  }
  if (engine::SpriteRenderer* hand = iconHand.get()) {
    Show(iconHand, true);
    engine::Sequence hint = engine::NewSequence();
    // Each round takes 0.3 + 0.3 seconds, so ten rounds last 6 seconds. The completion callback
    // holds its own reference to the hand and does not need the item.
    hint.Append(engine::DoLocalMoveY(hand->transform(), -0.5f, 0.3f))
        .Append(engine::DoLocalMoveY(hand->transform(), -0.8f, 0.3f))
        .SetLoops(10)
        .SetId(id)
        .SetTarget(this)
        .OnComplete([hand = iconHand] { Show(hand, false); });
  }
}

void LuckyStarBoostItem::OnActivate() {
  if (isActivated) return;
  // The endless fade has to go before the lit pulse starts; both use the same id, so killing later
  // would stop the new pulse too.
  KillTweens();
  SetTapDetector(false);
  Show(iconOff, false);
  Show(iconOn, true);
  isStarted = false;
  engine::Sequence lit = engine::NewSequence();
  lit.Append(engine::DoScale(transform(), 0.7f, 0.2f))
      .Append(engine::DoScale(transform(), 0.5f, 0.2f))
      .SetLoops(-1)
      .SetId(engine::TweenId(static_cast<const engine::Object*>(this)))
      .SetTarget(this);
  // Without an audio manager the item is silent, but its window still opens.
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(activateSoundEff, "");
  StartWindow();
}

void LuckyStarBoostItem::OnFinishActivating() {
  gameObject()->SetActive(false);
  // The lit pulse loops without end, so nothing but this stops it.
  KillTweens();
}

void LuckyStarBoostItem::KillTweens() {
  engine::Tweens::KillById(engine::TweenId(static_cast<const engine::Object*>(this)));
  engine::Tweens::KillByTarget(this);
}

void LuckyStarBoostItem::SetTapDetector(bool on) {
  if (auto* detector = gameObject()->GetComponent<OnTapSprite>()) detector->set_enabled(on);
}

void LuckyStarBoostItem::RemapReferences(const engine::CloneMap& map) {
  LuckyItem::RemapReferences(map);
  map.Remap(iconOn);
  map.Remap(iconOff);
  map.Remap(iconHand);
}
