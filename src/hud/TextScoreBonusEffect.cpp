/*
 * Plays the hit-rating popup in one of two layouts, chosen by whether a container is set. The full
 * layout keeps a paused sequence for each rating image, built in PrepareForPlay and restarted by
 * each play, so repeated hits needn't build tweens. PlayTextEffect fills in the parts, notes their
 * heights and restarts the matching sequence; EndFullPlay then restores heights and alpha and
 * returns the object to its pool. The compact layout builds a short new sequence on the main text
 * each time. Kept sequences depend on the list of digit places, so a change in its length discards
 * them.
 */
#include "hud/TextScoreBonusEffect.h"

#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "hud/GameUIBuilder.h"
#include "save/SettingController.h"
#include "ui/GameObjectPool.h"
#include "util/SceneObjectUtil.h"

namespace {

constexpr float kRiseSeconds = 0.5f;
constexpr float kDigitRiseSeconds = 0.2f;
constexpr float kFadeFrom = 0.5f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kCompactGrowSeconds = 0.1f;
constexpr float kCompactHoldSeconds = 0.5f;
constexpr float kCompactFadeSeconds = 0.4f;
constexpr size_t kPaddedLength = 3;
constexpr int kFourthPlace = 3;

// Does nothing when there is no current tween manager.
void KillTagged(const engine::Object* tag) {
  if (engine::TweenManager* tweens = engine::TweenManager::Current()) tweens->KillById(engine::TweenId(tag));
}

void SetLocalY(engine::Transform* transform, float y) {
  engine::Vec3 at = transform->localPosition();
  at.y = y;
  transform->set_localPosition(at);
}

void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
  if (renderer) renderer->color.a = alpha;
}

// The digit a combo character shows, or -1 for none.
int DigitOf(char character, size_t images) {
  if (character < '0' || character > '9') return -1;
  const int digit = character - '0';
  return static_cast<size_t>(digit) < images ? digit : -1;
}

}  // namespace

void TextScoreBonusEffect::Awake() { PrepareForPlay(); }

// A popup given its parts after it woke takes them here, before its first frame.
void TextScoreBonusEffect::Start() { PrepareForPlay(); }

void TextScoreBonusEffect::OnDestroy() { ForgetFullSequences(); }

// Preparation counts as stale when the number of digit places has changed, or when a rating that
// is set has lost its sequence, for example because it was killed from outside.
bool TextScoreBonusEffect::IsPrepared() const {
  if (!prepared_ || keptPlaces_ != numSprites.size()) return false;
  const std::array<const engine::Ref<engine::GameObject>*, 4> ratings{&gTextPerfect, &gTextGood, &gTextCool, &gTextBad};
  for (size_t i = 0; i < ratings.size(); ++i)
    if (*ratings[i] && !kept_[i].IsActive()) return false;
  return true;
}

void TextScoreBonusEffect::PrepareForPlay() {
  if (IsPrepared()) return;
  // Must come before the sequences are built: they include a tween for each listed place, and a
  // later addition would throw them away.
  TakeFourthPlace();
  // A popup is the HUD's: it draws over the play field whatever order a
  // note takes there.
  const int layer = engine::SortingLayers::Get().Define(GameUIBuilder::kSortingLayer);
  for (engine::SpriteRenderer* sprite : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->set_sortingLayerID(layer);
  numSpritePos_.reserve(numSprites.size());
  // The compact layout keeps no sequences, so prepared_ stays false and a later call tries again,
  // by which time a container may have been set.
  if (!container) return;
  for (const auto* rating : {&gTextPerfect, &gTextGood, &gTextCool, &gTextBad})
    if (*rating) FullSequenceFor(rating->get());
  FullSequenceFor(nullptr);
  prepared_ = true;
}

void TextScoreBonusEffect::TakeFourthPlace() {
  // Only a list of exactly three is extended, so a second call after the fourth place was taken
  // changes nothing.
  if (numSprites.size() != kPaddedLength || !numSprites[0]) return;
  engine::Transform* group = numSprites[0]->transform()->parent();
  if (!group || group->childCount() <= kFourthPlace) return;
  if (auto* fourth = group->GetChild(kFourthPlace)->gameObject()->GetComponent<engine::SpriteRenderer>())
    numSprites.emplace_back(fourth);
}

void TextScoreBonusEffect::PlayEffectByState(HitRating rating, const std::string& combo, const std::string& text,
                                             int sortingOrder) {
  switch (rating) {
    case HitRating::PERFECT: PlayTextEffect(gTextPerfect.get(), combo, text, colorEffectPerfect, sortingOrder); break;
    case HitRating::GOOD: PlayTextEffect(gTextGood.get(), combo, text, colorEffectGood, sortingOrder); break;
    case HitRating::COOL: PlayTextEffect(gTextCool.get(), combo, text, colorEffectCool, sortingOrder); break;
    case HitRating::BAD: PlayTextEffect(gTextBad.get(), combo, text, colorEffectBad, sortingOrder); break;
  }
}

void TextScoreBonusEffect::PlayTextEffect(engine::GameObject* gTextEffect, const std::string& combo,
                                          const std::string& text, engine::Color color, int sortingOrder) {
  // Without a container the combo itself becomes the text: a combo of 12 shows as "x12". The
  // `text` argument isn't used there.
  if (!container) {
    PlayTextEffect(gTextEffect, "x" + combo, color, sortingOrder);
    return;
  }
  container->SetActive(true);
  SetShown(ratingContainer, SettingController::IsShowRatingStatus());
  SetShown(comboContainer, SettingController::IsShowComboStatus());
  if (mainText) mainText->gameObject()->SetActive(SettingController::IsShowHUD());
  ShowRatingOnly(gTextEffect, sortingOrder);
  if (mainText) mainText->text = text;
  ShowDigits(combo, sortingOrder);
  if (mainText) {
    const engine::Vec3 scale = mainText->transform()->localScale();
    mainText->transform()->set_localScale({kMainTextScale, kMainTextScale, scale.z});
  }
  // A play over a running one stops it where it stands, without its end step.
  if (running_.IsActive() && !running_.IsComplete()) running_.Pause();
  gTextEffect_ = engine::Ref<engine::GameObject>(gTextEffect);
  // Heights are read before Restart so that EndFullPlay can put the parts back. A missing part
  // gets 0 to keep the list aligned with numSprites.
  gTextEffPos_ = gTextEffect ? gTextEffect->transform()->localPosition().y : 0;
  numSpritePos_.clear();
  for (const auto& place : numSprites) numSpritePos_.push_back(place ? place->transform()->localPosition().y : 0);
  running_ = FullSequenceFor(gTextEffect);
  running_.Restart();
}

void TextScoreBonusEffect::PlayTextEffect(engine::GameObject* gTextEffect, const std::string& text,
                                          engine::Color color, int sortingOrder) {
  ShowRatingOnly(gTextEffect, sortingOrder);
  gTextEffect_ = engine::Ref<engine::GameObject>(gTextEffect);
  if (!mainText) return;
  mainText->text = text;
  // This also brings back the alpha, which the previous play's fade left at 0.
  mainText->color = color;
  // A compact play still running on this text is killed first, or two sequences would drive the
  // same scale and alpha.
  KillTagged(mainText.get());
  engine::Transform* shape = mainText->transform();
  shape->set_localScale({kMainTextScale, kMainTextScale, shape->localScale().z});
  engine::Ref<engine::GameObject> shown(gTextEffect);
  // The play lasts one second: 0.1 s to shrink or grow to scale 1, 0.5 s held, 0.4 s fading. The
  // rating image is hidden only at the end.
  engine::NewSequence()
      .Append(engine::DoScale(shape, {1, 1, shape->localScale().z}, kCompactGrowSeconds))
      .AppendInterval(kCompactHoldSeconds)
      .Append(engine::DoFade(mainText.get(), 0, kCompactFadeSeconds))
      .SetId(engine::TweenId(mainText.get()))
      .SetTarget(mainText.get())
      .OnComplete([shown] { SetShown(shown, false); });
}

void TextScoreBonusEffect::ShowRatingOnly(engine::GameObject* gTextEffect, int sortingOrder) {
  // All four are hidden first, so at most one of them shows afterwards. A null image leaves them
  // all hidden.
  for (const auto* rating : {&gTextBad, &gTextCool, &gTextGood, &gTextPerfect}) SetShown(*rating, false);
  if (!gTextEffect) return;
  gTextEffect->SetActive(true);
  if (auto* sprite = gTextEffect->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = sortingOrder;
}

void TextScoreBonusEffect::ShowDigits(const std::string& combo, int sortingOrder) {
  if (combo.empty() || combo == "0") {
    HideDigits();
    return;
  }
  // Pads on the left to three characters: "7" becomes "007" and "12" becomes "012", while "1234"
  // stays as it is and reaches the fourth place.
  padded_.assign(combo.size() < kPaddedLength ? kPaddedLength - combo.size() : 0, '0');
  padded_ += combo;
  for (size_t i = numSprites.size(); i-- > 0;) {
    engine::SpriteRenderer* place = numSprites[i].get();
    if (!place) continue;
    // Places beyond the padded text get -1 and are hidden, so "012" leaves the fourth place off.
    const int digit = i < padded_.size() ? DigitOf(padded_[i], numSpritesSource.size()) : -1;
    if (digit < 0 || !numSpritesSource[digit]) {
      place->gameObject()->SetActive(false);
      continue;
    }
    place->gameObject()->SetActive(true);
    place->sprite = numSpritesSource[digit];
    place->sortingOrder = sortingOrder;
  }
}

void TextScoreBonusEffect::HideDigits() {
  for (const auto& place : numSprites)
    if (place) place->gameObject()->SetActive(false);
}

// Returns the sequence kept for this image, building it when needed. A slot still equal to
// kOwnImages after the search means the image is none of the popup's own; such images share
// otherSequence_, which is rebuilt whenever the image changes.
engine::Sequence& TextScoreBonusEffect::FullSequenceFor(engine::GameObject* rating) {
  if (keptPlaces_ != numSprites.size()) ForgetFullSequences();
  keptPlaces_ = numSprites.size();
  size_t slot = kOwnImages;
  // Null takes the last slot before the search, so it can't match a rating field that is itself
  // unset.
  if (!rating) slot = kOwnImages - 1;
  const std::array<engine::GameObject*, 4> ratings{gTextPerfect.get(), gTextGood.get(), gTextCool.get(), gTextBad.get()};
  for (size_t i = 0; i < ratings.size() && slot == kOwnImages; ++i)
    if (ratings[i] == rating) slot = i;
  if (slot == kOwnImages) {
    if (otherImage_.get() != rating || !otherSequence_.IsActive()) {
      otherSequence_.Kill();
      otherImage_ = engine::Ref<engine::GameObject>(rating);
      otherSequence_ = BuildFullSequence(rating);
    }
    return otherSequence_;
  }
  if (!kept_[slot].IsActive()) kept_[slot] = BuildFullSequence(rating);  // new, or killed from outside
  return kept_[slot];
}

// The sequences are built with auto-kill off, so finishing doesn't remove them; they have to be
// killed here before their handles are dropped.
void TextScoreBonusEffect::ForgetFullSequences() {
  for (engine::Sequence& sequence : kept_) {
    sequence.Kill();
    sequence = {};
  }
  otherSequence_.Kill();
  otherSequence_ = {};
  otherImage_ = {};
  running_ = {};
  prepared_ = false;
}

// In the first half second the parts rise by kRise; from 0.5 s they settle and fade. Moves are
// relative, so the net shift is kSettle wherever a part started. A digit rises for 0.2 s, rests
// until 0.5 s, settles until 0.8 s and is fully faded at 1 s.
engine::Sequence TextScoreBonusEffect::BuildFullSequence(engine::GameObject* rating) {
  engine::Sequence sequence = engine::NewSequence();
  const auto rise = [](engine::Transform* part, float seconds) {
    return engine::DoLocalMoveY(part, kRise, seconds).SetRelative();
  };
  const auto settle = [](engine::Transform* part) {
    return engine::DoLocalMoveY(part, kSettle - kRise, kSettleSeconds).SetRelative();
  };
  if (rating) {
    sequence.Insert(0, rise(rating->transform(), kRiseSeconds));
    sequence.Insert(kFadeFrom, settle(rating->transform()));
    if (auto* sprite = rating->GetComponent<engine::SpriteRenderer>())
      sequence.Insert(kFadeFrom, engine::DoFade(sprite, 0, kFadeSeconds));
  }
  for (const auto& place : numSprites) {
    if (!place) continue;
    sequence.Insert(0, rise(place->transform(), kDigitRiseSeconds));
    sequence.Insert(kFadeFrom, settle(place->transform()));
    sequence.Insert(kFadeFrom, engine::DoFade(place.get(), 0, kFadeSeconds));
  }
  if (mainText) sequence.Insert(kFadeFrom, engine::DoFade(mainText.get(), 0, kFadeSeconds));
  // The sequence is only as long as what it holds: a popup with nothing to
  // move still takes its full second before it goes back.
  if (sequence.Duration(false) < kFadeFrom + kFadeSeconds) sequence.InsertCallback(kFadeFrom + kFadeSeconds, [] {});
  engine::Ref<TextScoreBonusEffect> self(this);
  // Auto-kill is off so that the finished sequence can be restarted, and it is paused so that
  // building it ahead of time shows nothing.
  sequence.SetId(engine::TweenId(this)).SetTarget(this).SetAutoKill(false).Pause().OnComplete([self] {
    if (self) self->EndFullPlay();
  });
  return sequence;
}

// Undoes what the sequence left behind, a shifted height and zero alpha, so the next play starts
// from the resting layout. The return to the pool comes last, once everything is restored.
void TextScoreBonusEffect::EndFullPlay() {
  SetShown(container, false);
  if (engine::GameObject* rating = gTextEffect_.get()) {
    SetLocalY(rating->transform(), gTextEffPos_);
    SetAlpha(rating->GetComponent<engine::SpriteRenderer>(), 1);
  }
  // Bounded by both lists, since places may have been added after the heights were noted.
  for (size_t i = 0; i < numSprites.size() && i < numSpritePos_.size(); ++i) {
    if (!numSprites[i]) continue;
    SetLocalY(numSprites[i]->transform(), numSpritePos_[i]);
    SetAlpha(numSprites[i].get(), 1);
  }
  if (mainText) mainText->color.a = 1;
  if (pool) pool->PutBack(engine::Ref<engine::GameObject>(gameObject()));
}

void TextScoreBonusEffect::RemapReferences(const engine::CloneMap& map) {
  for (auto* object : {&gTextBad, &gTextCool, &gTextGood, &gTextPerfect, &container, &ratingContainer,
                       &comboContainer, &gTextEffect_})
    map.Remap(*object);
  map.Remap(mainText);
  for (auto& place : numSprites) map.Remap(place);
  // The kept sequences move the original's parts: a copy builds its own.
  kept_ = {};
  // The handles are cleared without Kill, because they still refer to the original's sequences,
  // which must go on working.
  otherSequence_ = {};
  otherImage_ = {};
  keptPlaces_ = 0;
  prepared_ = false;
  running_ = {};
}
