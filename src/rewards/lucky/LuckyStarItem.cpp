/*
 * Drives the falling star from its appearance to the end of its window. Init puts it above a
 * random lane, Tick counts beats and starts lane changes, and Update moves it by velocity until it
 * is taken or leaves the bottom. OnActivate stops the fall, flies the star to the health bar and
 * lets StartPulse take over. isStarted gates both Tick and Update, so clearing it hands the
 * transform over to the tweens.
 */
#include "rewards/lucky/LuckyStarItem.h"

#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "media/AudioManager2.h"
#include "rewards/lucky/HealthBarAnchor.h"
#include "util/RandomUtil.h"

namespace {
bool IsLandscape(GameMode mode) {
  return mode == GameMode::FreePlayLandscape || mode == GameMode::FreePlayNoteUpLandscape;
}
}  // namespace

// The lane is used as an index unchecked, so callers keep it within 0 to 3. Without a game or a
// lane point the result is 0.
float LuckyStarItem::LaneX(int lane) const {
  GameController* game = HealthBarAnchor::Game();
  if (!game) return 0;
  const auto lanes = game->GetDefaultBoxPos(false, false);
  const engine::Transform* point = lanes[static_cast<size_t>(lane)].get();
  return point ? point->position().x : 0;
}

// Called from Awake and again from Start, so a star made before the game controller was there gets
// a second chance to join.
void LuckyStarItem::JoinBeat() {
  GameController* game = HealthBarAnchor::Game();
  if (MusicController* music = game ? game->musicController.get() : nullptr)
    music->Add(engine::Ref<engine::GameObject>(gameObject()));
}

void LuckyStarItem::Awake() { JoinBeat(); }

void LuckyStarItem::Start() {
  GameController* game = HealthBarAnchor::Game();
  if (!game) return;
  JoinBeat();
  // The fall speed is read once: a boxSpeed of 5 and a speedRate of 2 give -10 units per second,
  // and later changes of boxSpeed do not reach this star.
  velocity = {0, -(game->boxSpeed * speedRate), 0};
}

void LuckyStarItem::Init(const LuckyItemInfo& settings) {
  LuckyItem::Init(settings);
  if (!HealthBarAnchor::Game() || !HealthBarAnchor::MainCamera()) {
    engine::Log::Warning(std::string("Lucky item ") + LuckyItemKindName(settings.type) +
                         ": no game controller or camera");
    End();
    return;
  }
  // A reused star must wait its full number of beats before the first hop.
  bpmCount = 0;
  std::uniform_int_distribution<int> lane(0, 3);
  currentLane = lane(RandomUtil::Generator());
  transform()->set_position({LaneX(currentLane), defaultPosY, 0});
  // The flight to the health bar shrinks the star, so a reused one needs the template's scale
  // back.
  if (const LuckyItem* prefab = settings.itemPrefab.get()) transform()->set_localScale(prefab->transform()->localScale());
  // velocity.y stays as it is, because Start sets the fall speed and Init does not.
  velocity.x = 0;
  targetPosX = LaneX(currentLane);
}

void LuckyStarItem::Tick(int /*bpm*/) {
  if (!isStarted) return;
  if (++bpmCount >= numBpmChangeLane) {
    ChangeLane();
    bpmCount = 0;
  }
}

void LuckyStarItem::ChangeLane() {
  if (IsLandscape(gameMode)) return;
  int next = 1;
  // The outer lanes have one neighbour, so 0 goes to 1 and 3 goes to 2; from 1 or 2 a fair draw
  // picks the side.
  if (currentLane <= 0) {
    next = 1;
  } else if (currentLane >= 3) {
    next = 2;
  } else {
    std::uniform_int_distribution<int> side(0, 1);
    next = currentLane + (side(RandomUtil::Generator()) == 0 ? -1 : 1);
  }
  velocity.x = next > currentLane ? speedChangeLane : -speedChangeLane;
  velocity.z = 0;
  targetPosX = LaneX(next);
  // The new lane counts at once, while the star is still on its way, so the next hop starts from
  // the target lane.
  currentLane = next;
}

void LuckyStarItem::Update() {
  LuckyItem::Update();
  if (!isStarted) return;
  engine::Vec3 at = transform()->position();
  const float dt = engine::Time::deltaTime();
  at = {at.x + velocity.x * dt, at.y + velocity.y * dt, at.z + velocity.z * dt};
  transform()->set_position(at);
  // The test depends on the direction because a frame can step past the target. At 3 units per
  // second and 0.02 seconds a star at 1.48 moves to 1.54 and stops there for a target of 1.5; the
  // next hop aims at a lane's own position, so such errors do not add up.
  if ((velocity.x > 0 && at.x >= targetPosX) || (velocity.x < 0 && at.x < targetPosX)) {
    velocity.x = 0;
    velocity.z = 0;
  }
  if (at.y < kBottomY) End();
}

void LuckyStarItem::OnActivate() {
  // A repeated activation goes to the base class alone, without a second flight or sound.
  if (isActivated) {
    LuckyItem::OnActivate();
    return;
  }
  isStarted = false;
  KillTweens();
  engine::Vec3 anchor;
  if (HealthBarAnchor::Find(&anchor)) {
    engine::Vec3 target{anchor.x + 0.5f, anchor.y, HealthBarAnchor::kDepth};
    if (IsLandscape(gameMode)) target.x = anchor.x + 1.5f;
    if (gameMode == GameMode::Challenge) target.y = anchor.y - 0.8f;
    engine::Sequence fly = engine::NewSequence();
    fly.Append(engine::DoMove(transform(), target, 0.5f))
        .Join(engine::DoScale(transform(), 0.5f, 0.5f))
        .SetId(engine::TweenId(static_cast<const engine::Object*>(this)))
        .SetTarget(this)
        .OnComplete([self = engine::Ref<LuckyStarItem>(this)] {
          // The callback holds a reference instead of a bare pointer, so a star destroyed during
          // the flight is not touched.
          if (LuckyStarItem* star = self.get()) star->StartPulse();
        });
  } else {
    // No health bar to fly to: the star pulses where it was taken.
    StartPulse();
  }
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(activateSoundEff, "");
  // The base activation does not wait for the flight to finish.
  LuckyItem::OnActivate();
}

void LuckyStarItem::StartPulse() {
  engine::Sequence pulse = engine::NewSequence();
  pulse.Append(engine::DoScale(transform(), 0.7f, 0.2f))
      .Append(engine::DoScale(transform(), 0.5f, 0.2f))
      .SetLoops(-1)
      .SetId(engine::TweenId(static_cast<const engine::Object*>(this)))
      .SetTarget(this);
}

void LuckyStarItem::OnFinishActivating() {
  LuckyItem::OnFinishActivating();
  gameObject()->SetActive(false);
  KillTweens();
}

void LuckyStarItem::KillTweens() {
  engine::Tweens::KillById(engine::TweenId(static_cast<const engine::Object*>(this)));
  engine::Tweens::KillByTarget(this);
  // The move and scale tweens act on the transform, so tweens targeting it are cleared as well.
  engine::Tweens::KillByTarget(transform());
}
