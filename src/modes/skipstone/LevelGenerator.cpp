/*
 * Moves pooled objects between the pools and two lists, activePlatforms and backPlatforms, which
 * are kept in step with the oldest first. Init lays a whole road through repeated calls of Place;
 * GetNextPlatform then hands the oldest pair back and places one new platform. Place takes an
 * object from a pool, dresses it for its note and has Reposition set its lane and depth from the
 * last platform in the list, the song time and the ball's speed. lastPlatformTime links the
 * placements: Reposition writes it and the gap tests read it, so gaps must be worked out before
 * Place runs.
 */
#include "modes/skipstone/LevelGenerator.h"

#include <algorithm>
#include <charconv>
#include <random>
#include <string>

#include "cosmetics/NoteSpriteList.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "gameplay/BoxBase.h"
#include "gameplay/MusicController.h"
#include "modes/skipstone/Platform.h"
#include "modes/skipstone/Player.h"
#include "modes/skipstone/Pool.h"
#include "modes/skipstone/SkipstoneGameController.h"
#include "modes/skipstone/SkipstoneLevelConfig.h"
#include "save/PlayerDataPrefs.h"
#include "util/RandomUtil.h"

namespace Skipstone {

namespace {

// The second modulo brings negative ids into 0 to 3 as well: 5 gives 1, and -1 gives -1 + 4 = 3.
// The result indexes the four note icons, not the five lanes of the road.
int LaneOf(int noteId) { return ((noteId % 4) + 4) % 4; }

Platform* PlatformOf(const engine::GameObject* object) { return object ? object->GetComponent<Platform>() : nullptr; }

// The lane's icon of the short-note template: its fixed icons, else the
// first frame of an animated theme's icons; none without either.
std::shared_ptr<engine::Sprite> NoteIcon(const engine::GameObject* shortNote, int lane) {
  if (!shortNote) return nullptr;
  if (const auto* box = shortNote->GetComponent<BoxBase>();
      box && lane < static_cast<int>(box->iconSpriteList.size()) && box->iconSpriteList[lane])
    return box->iconSpriteList[lane];
  // The emptiness test has to come before front(), which is undefined on an empty list.
  if (const auto* frames = shortNote->GetComponent<NoteSpriteList>();
      frames && lane < static_cast<int>(frames->iconSpriteList.size()) && !frames->iconSpriteList[lane].sprites.empty())
    return frames->iconSpriteList[lane].sprites.front();
  return nullptr;
}

// The shortest text of a number, appended.
void AppendNumber(std::string& line, auto value) {
  // 32 characters hold any int and the shortest text of any float, the two types passed here.
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  line.append(digits, end);
}

}  // namespace

void LevelGenerator::Start() { InitPlatformPosXConfig(); }

// The first matching range wins. exp_from is inclusive and exp_to exclusive, so ranges that share
// a border value don't overlap.
void LevelGenerator::InitPlatformPosXConfig() {
  const int exp = PlayerDataPrefs::GetPlayerExp();
  for (const DNBChangeLaneConfig& config : SkipstoneLevelConfig::laneChangeConfigs()) {
    if (config.exp_from <= exp && exp < config.exp_to) {
      laneChangeConfig = config;
      return;
    }
  }
  laneChangeConfig = kFallbackLaneChange;
}

bool LevelGenerator::PlayerSide() const { return gameController && gameController->isMustHit; }

std::shared_ptr<TileNote> LevelGenerator::NextNote() {
  return gameController ? gameController->GetNextNote(PlayerSide()) : nullptr;
}

std::shared_ptr<TileNote> LevelGenerator::PeekNote() const {
  return gameController ? gameController->GetNextNoteTemp(PlayerSide()) : nullptr;
}

// The tag alone tells which pool gets the platform back, so the objects of the moving pool must
// carry kMovingTag and those of the plain pool must not.
void LevelGenerator::Recycle(engine::GameObject* platform) {
  if (!platform) return;
  Pool* pool = platform->CompareTag(kMovingTag) ? movingPlatformPool.get() : platformPool.get();
  if (pool) pool->ReturnItem(platform, false);
}

void LevelGenerator::RecycleBack(engine::GameObject* back) {
  if (!back) return;
  // Reset comes before the return, or a back platform recycled in mid-flash would be placed again
  // still flashing.
  if (Platform* platform = PlatformOf(back)) platform->Reset();
  if (platformBackPool) platformBackPool->ReturnItem(back, false);
}

void LevelGenerator::Init() {
  for (const auto& platform : activePlatforms) Recycle(platform.get());
  for (const auto& back : backPlatforms) RecycleBack(back.get());
  activePlatforms.clear();
  backPlatforms.clear();
  placedCount = 0;
  // Counts every rejected or absent note of this Init, not a run of them: placing a platform does
  // not set it back to 0.
  int failures = 0;
  if (!platformPool) return;
  while (placedCount < platformsDrawn) {
    if (placedCount == 0) {
      // The first platform gets no note and stands at the song's start time. Placing it also sets
      // lastPlatformTime, which still holds a value of the previous road until then.
      const MusicController* music = gameController ? gameController->musicController.get() : nullptr;
      const float start = music && music->currentSong ? music->currentSong->startTime : 0.0f;
      Place(*platformPool, nullptr, start, false);
      continue;
    }
    std::shared_ptr<TileNote> note = NextNote();
    if (!note || note->noteId < 0 || note->time - lastPlatformTime < SkipstoneLevelConfig::minNoteGap) {
      if (++failures >= kMaxInitFailures) break;
      continue;
    }
    const float time = note->time;
    Place(*platformPool, note, time, false);
  }
  // Out of notes: the road is filled up with platforms without one, as
  // past the song's last note, so the ball always has the three it reads.
  while (placedCount < platformsDrawn) Place(*platformPool, nullptr, lastPlatformTime + kFillerGap, false);
}

void LevelGenerator::FillMovingPlatformPool() {
  if (!movingPlatformPool) return;
  // Every platform of the road could be a moving one; the oldest is
  // recycled before the next is placed.
  const size_t waiting = movingPlatformPool->count();
  size_t out = 0;
  for (const auto& platform : activePlatforms)
    if (platform && platform->CompareTag(kMovingTag)) ++out;
  // A negative platformsDrawn is raised to 0 first, since it would turn into a huge size_t.
  const size_t wanted = static_cast<size_t>(std::max(platformsDrawn, 0));
  // Comparing before subtracting keeps the unsigned difference from wrapping. With 7 wanted, 2
  // waiting and 1 on the road, 4 are added.
  if (waiting + out < wanted) movingPlatformPool->AddItems(static_cast<int>(wanted - waiting - out));
}

engine::Transform* LevelGenerator::GetNextPlatform() {
  if (activePlatforms.size() < 3 || backPlatforms.size() < activePlatforms.size()) return nullptr;
  // Taken before the front is erased: index 2 now is index 1 afterwards.
  engine::Ref<engine::GameObject> target = activePlatforms[2];
  // The oldest pair goes back before the new one is fetched, so the pools can hand the same
  // objects out again. Both fronts are erased together to keep the indices of the two lists
  // matched.
  Recycle(activePlatforms.front().get());
  RecycleBack(backPlatforms.front().get());
  activePlatforms.erase(activePlatforms.begin());
  backPlatforms.erase(backPlatforms.begin());

  std::shared_ptr<TileNote> note = NextNote();
  while (note && note->time - lastPlatformTime < SkipstoneLevelConfig::minNoteGap) note = NextNote();
  // Without a note left, the platform is a filler: after a platform at 12 s it stands at 42 s.
  const float time = note ? note->time : lastPlatformTime + kFillerGap;
  // Read after NextNote, so it is the note following the one being placed. Without one, 9999
  // stands for an open end and passes the gap test.
  const std::shared_ptr<TileNote> peek = PeekNote();
  const float gapAfter = peek ? peek->time - time : 9999.0f;
  const float gapBefore = time - lastPlatformTime;
  Pool* pool = IsPlatformMoving(gapAfter, gapBefore) ? movingPlatformPool.get() : platformPool.get();
  // Without a moving pool a plain platform is placed, although the roll has already changed
  // movingChance.
  if (!pool) pool = platformPool.get();
  if (pool) Place(*pool, note, time, true);
  return target ? target->transform() : nullptr;
}

// The order matters. Dress sets the noteID and timePlay is set before Reposition, because
// ChooseLane compares both with the previous platform. The object joins activePlatforms only after
// that, because Reposition takes the last entry as the previous platform. An object without a
// Platform component is neither listed nor counted.
void LevelGenerator::Place(Pool& pool, const std::shared_ptr<TileNote>& note, float time, bool spawn) {
  engine::GameObject* object = pool.GetItem();
  Platform* platform = PlatformOf(object);
  if (!platform) return;
  if (note) Dress(*platform, *note);
  platform->noteData = note;
  if (spawn && platform->anim && platform->anim->HasParameter(Platform::kSpawnTrigger))
    platform->anim->SetTrigger(Platform::kSpawnTrigger);
  platform->timePlay = time;
  Reposition(*object);
  activePlatforms.emplace_back(object);
  ++placedCount;
  ++platformsPassed;

  // Placed after Reposition so that it can share the platform's final depth; it stays centred at x
  // 0 whatever the lane. GetNextPlatform answers null while there are fewer back platforms than
  // platforms.
  if (engine::GameObject* back = platformBackPool ? platformBackPool->GetItem() : nullptr) {
    back->transform()->set_localScale(kBackScale);
    back->transform()->set_position({0, kBackHeight, object->transform()->position().z});
    backPlatforms.emplace_back(back);
  }

  std::string& line = placementLine_;
  line.assign(kPlacementLinePrefix);
  AppendNumber(line, placedCount);
  line.append(" lane ");
  AppendNumber(line, platform->currentLane);
  line.append(" time ");
  AppendNumber(line, time);
  line.append(object->CompareTag(kMovingTag) ? " moving 1" : " moving 0");
  engine::Log::Info(line);
}

void LevelGenerator::Dress(Platform& platform, const TileNote& note) const {
  const engine::GameObject* shortNote = gameController ? gameController->boxSquarePrefab.get() : nullptr;
  // The platform keeps the raw note id and only the icon uses the id modulo 4. Ids 1 and 5 thus
  // show the same icon but count as different in ChooseLane.
  platform.SetSprite(note.noteId, NoteIcon(shortNote, LaneOf(note.noteId)));
  const BoxBase* box = shortNote ? shortNote->GetComponent<BoxBase>() : nullptr;
  platform.SetSpriteColor(box ? box->customColor : engine::Color::White());
}

void LevelGenerator::Reposition(engine::GameObject& object) {
  Platform* platform = PlatformOf(&object);
  if (!platform) return;
  const float time = platform->timePlay;
  const engine::GameObject* previous = activePlatforms.empty() ? nullptr : activePlatforms.back().get();
  const int lane = ChooseLane(previous, object).lane;
  platform->currentLane = lane;
  MusicController* music = gameController ? gameController->musicController.get() : nullptr;
  const float now = music ? music->GetCurrentTimePlay() : 0.0f;
  const float speed = player ? player->SpeedMoving : 0.0f;
  const float ballZ = player ? player->transform()->position().z : 0.0f;
  // Depth is the distance the ball covers until the platform is due, added to where it is now. For
  // time 10, now 8, an offset of 0.2, speed 10 and ballZ 100 this gives 2.2 * 10 + 100 = 122.
  const float z = (time - now + SkipstoneLevelConfig::GetPlatformTimeOffset(false)) * speed + ballZ;
  lastPlatformTime = time;
  const engine::Vec3 at = object.transform()->position();
  object.transform()->set_position({laneX[lane], at.y, z});
}

// The new platform must have its noteID and timePlay already. One placed without a note is
// compared by the noteID of its last use. DIRECTION_LEFT is also the answer when the lane is kept,
// so the direction alone does not tell that the road turned.
LaneChoice LevelGenerator::ChooseLane(const engine::GameObject* previous, const engine::GameObject& object) const {
  const Platform* before = PlatformOf(previous);
  const Platform* platform = PlatformOf(&object);
  if (!before || !platform) return {LANE_2, DIRECTION_LEFT};
  const int a = before->noteID, b = platform->noteID;
  if (a == b || (a == 1 && b == 2) || (a == 2 && b == 1)) return {before->currentLane, DIRECTION_LEFT};
  const float gap = platform->timePlay - before->timePlay;
  const DNBChangeLaneConfig& c = laneChangeConfig;
  // Both ends are included. Only the two widest cases draw a number, so how far the shared random
  // source advances depends on the gaps.
  auto either = [](int low, int high) { return std::uniform_int_distribution<int>(low, high)(RandomUtil::Generator()); };
  int step = 1;
  // The longest time is tested first, as a long gap would pass the shorter limits too. With limits
  // of 1.5 s for four lanes and 0.9 s for three, a gap of 1.0 s gives a step of 2 or 3.
  if (gap >= c.time_change_4_lane) {
    step = either(3, 4);
  } else if (gap >= c.time_change_3_lane) {
    step = either(2, 3);
  } else if (gap >= c.time_change_2_lane) {
    step = 2;
  }
  const bool right = b >= a;
  // The clamp keeps the lane a valid index into laneX. From lane 2 a step of 3 to the right would
  // be 5 and ends in lane 4; from lane 4 a right turn stays there.
  const int lane = std::clamp(before->currentLane + (right ? step : -step), LANE_0, LANE_4);
  return {lane, right ? DIRECTION_RIGHT : DIRECTION_LEFT};
}

bool LevelGenerator::IsPlatformMoving(float gapAfter, float gapBefore) {
  // Rolled before the gaps are tested, so each call takes one number from the random source
  // whatever the gaps are.
  const int roll = std::uniform_int_distribution<int>(0, 99)(RandomUtil::Generator());
  // The chance test stands last on purpose of its side effect: movingChance changes only when both
  // gaps are wide enough.
  return gapAfter >= SkipstoneLevelConfig::movingMinGapAfter && gapBefore >= SkipstoneLevelConfig::movingMinGapBefore &&
         IsProbabilityMovingNote(roll);
}

bool LevelGenerator::IsProbabilityMovingNote(int roll) {
  // With a step of 30, refusals at 0, 30, 60 and 90 raise the chance to 120, above every roll, so
  // the fifth try is certain to succeed. After a moving platform the count restarts at 30 and the
  // fourth try is certain.
  if (static_cast<float>(roll) <= movingChance) {
    movingChance = static_cast<float>(SkipstoneLevelConfig::movingChanceStep);
    return true;
  }
  movingChance += static_cast<float>(SkipstoneLevelConfig::movingChanceStep);
  return false;
}

// Index 0 is the platform the ball is leaving and index 1 the one it is heading for. An index off
// the road gives null, which callers have to check.
engine::Transform* LevelGenerator::GetSpecificPlatform(int index) const {
  if (index < 0 || index >= static_cast<int>(activePlatforms.size()) || !activePlatforms[index]) return nullptr;
  return activePlatforms[index]->transform();
}

engine::Transform* LevelGenerator::GetSpecificPlatformBack(int index) const {
  if (index < 0 || index >= static_cast<int>(backPlatforms.size()) || !backPlatforms[index]) return nullptr;
  return backPlatforms[index]->transform();
}

// The test is one-sided. With the ball at 100, a platform at 179 is shown and one at 180 hidden,
// while those behind the ball give a negative distance and stay shown until recycled.
void LevelGenerator::FixedUpdate() {
  if (!player) return;
  const float ballZ = player->transform()->position().z;
  for (const auto& platform : activePlatforms)
    if (platform) platform->SetActive(platform->transform()->position().z - ballZ < kVisibleAhead);
}

void LevelGenerator::RemapReferences(const engine::CloneMap& map) {
  map.Remap(player);
  map.Remap(platformPool);
  map.Remap(movingPlatformPool);
  map.Remap(platformBackPool);
  map.Remap(gameController);
  // The lists are remapped like the single references, so that a copy works on its own road.
  for (auto& platform : activePlatforms) map.Remap(platform);
  for (auto& back : backPlatforms) map.Remap(back);
}

}  // namespace Skipstone
