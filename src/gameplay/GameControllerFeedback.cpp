// GameController: what a judged hit shows: the rating popup with the combo
// and the timing offset, and the pooled touch effects in the lanes.
//
// Once the pools are warm a press allocates only the popup's tween
// sequence: popups and effects come from their pools and go back by
// themselves (the popup at the end of its sequence, the effect by its own
// timer), and the popup texts are rebuilt into strings the controller keeps.
#include <charconv>
#include <cmath>
#include <string>

#include "app/GameConstants.h"
#include "engine/log/Log.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/TextScoreBonusEffect.h"
#include "hud/TouchEffect.h"
#include "save/SettingController.h"
#include "ui/GameObjectPool.h"
#include "ui/ImageAnimate.h"

HitRating GameController::PlayBoxTouchedEffectText(BoxBase* box) {
  const HitRating rating = JudgeHit(box);
  CountRating(rating);
  resultRecord->SetCoolCount(coolCount);
  resultRecord->SetGoodCount(goodCount);
  resultRecord->SetPerfectCount(perfectCount);
  // Milliseconds, truncated to hundredths; positive is late.
  const float target = (box ? box->noteStartTime : 0.0f) + GameConstants::DTPMUSIC + GameConstants::DTCDEF +
                       SettingController::timeNoteDelay() / 1000.0f;
  const float musicTime = musicController ? musicController->GetCurrentTimePlay() : 0.0f;
  const float offset = std::trunc((musicTime - target) * 100000.0f) / 100.0f;
  // + 0 turns a truncated -0 into 0, which reads "0ms".
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, offset + 0.0f);
  ratingOffsetText.assign(digits, written.ptr);
  ratingOffsetText.append("ms");
  ShowRatingPopup(rating, ratingOffsetText);
  return rating;
}

TextScoreBonusEffect* GameController::TakeRatingEffect() {
  if (!textTouchEffPool) return nullptr;
  const TextScoreBonusEffect* anchor = mapData && mapData->textScoreBonusEffect ? mapData->textScoreBonusEffect.get()
                                                                               : defaultTextScoreBonusEffect.get();
  if (anchor && !textTouchEffPool->HasFree()) {
    // More popups at once than the chart's densest second: one more copy of
    // the template (never of a popup in mid-play, whose parts stand risen
    // and faded), and one warning per game.
    if (!ratingPoolWarned && !textTouchEffPool->inUseObjects.empty()) {
      ratingPoolWarned = true;
      engine::Log::Warning("GameController: more rating popups at once than set-up made (" +
                           std::to_string(textTouchEffPool->inUseObjects.size()) + "); the pool grows");
    }
    textTouchEffPool->CreateItem(anchor->gameObject(), mapData ? mapData->transform() : transform());
  }
  engine::GameObject* object = textTouchEffPool->Take();
  if (!object) return nullptr;
  if (anchor) object->transform()->set_position(anchor->transform()->position());
  return object->GetComponent<TextScoreBonusEffect>();
}

std::shared_ptr<GameObjectPool> GameController::GetTouchEffectPool(engine::GameObject* effect) {
  std::shared_ptr<GameObjectPool>& pool = touchEffectPoolHash[TemplateKey(*effect)];
  if (!pool) {
    pool = std::make_shared<GameObjectPool>();
    pool->CreateItem(effect, transform());
  }
  return pool;
}

void GameController::addTouchEffect(BoxBase* box, engine::Vec3 position, int colourIndex,
                                    engine::GameObject* effect) {
  if (!SettingController::IsShowNoteSplash()) return;
  if (!effect) effect = mapData && mapData->tapEffect ? mapData->tapEffect.get() : touchEffectPrefab.get();
  if (!effect) return;
  const std::shared_ptr<GameObjectPool> pool = GetTouchEffectPool(effect);
  engine::GameObject* shown = pool->Take();
  if (!shown) {
    pool->CreateItem(effect, transform());
    shown = pool->Take();
  }
  if (!shown) return;
  shown->transform()->set_localPosition(position);
  if (auto* touch = shown->GetComponent<TouchEffect>()) {
    touch->SetEffectDirection(IsTouchEffectReversed(box));
    touch->Play(colourIndex);
    touch->ReturnAfter(pool, touch->time);
  }
}

bool GameController::IsTouchEffectReversed(BoxBase* /*box*/) { return false; }

std::vector<engine::Ref<ImageAnimate>> GameController::GetListTouchEffect() { return listTouchEffect; }
