// GameController: scroll speed, time skips, pools and developer switches.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "chart/LevelData.h"
#include "chart/NoteMappingData.h"
#include "cosmetics/SelectedCharacterResource.h"
#include "engine/core/Template.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "gameplay/BoxBase.h"
#include "gameplay/DataEventHandler.h"
#include "gameplay/GameController.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/SceneGlyphs.h"
#include "gameplay/TimeMusicTrigger.h"
#include "hud/TextScoreBonusEffect.h"
#include "hud/TouchEffect.h"
#include "save/IProfileStore.h"
#include "save/SettingController.h"
#include "save/StoreRegistry.h"
#include "media/MusicPlayer.h"
#include "ui/GameObjectPool.h"

namespace {

// The base speed used when the tunable gives none that can move a note.
constexpr float kFallbackBaseSpeed = 6.25f;
// The least speed, as a share of the base: below it a note would take an
// unbounded time to arrive.
constexpr float kLeastSpeedShare = 0.1f;

// A tag of the chart's notes and the kinds its notes come in (short, long).
struct ChartTag {
  std::string tag;
  bool hasKind[2] = {false, false};
};

// The tags of the chart's notes that `listed` does not hold, in the order
// first met: one pass over the notes however many tags a chart carries.
std::vector<ChartTag> UnlistedChartTags(const LevelData& level, const std::vector<std::string>& listed) {
  std::vector<ChartTag> found;
  std::unordered_map<std::string, size_t> index;
  for (const auto& note : level.boxes) {
    if (!note || !note->note_tag || note->note_tag->empty()) continue;
    const std::string& tag = *note->note_tag;
    if (std::find(listed.begin(), listed.end(), tag) != listed.end()) continue;
    const auto [at, added] = index.try_emplace(tag, found.size());
    if (added) found.push_back({tag});
    found[at->second].hasKind[note->IsLongNote() ? 1 : 0] = true;
  }
  return found;
}

}  // namespace

std::vector<std::shared_ptr<GameObjectPool>> GameController::NotePools() const {
  std::vector<std::shared_ptr<GameObjectPool>> pools;
  if (boxSquarePool) pools.push_back(boxSquarePool);
  for (const auto& [key, pool] : specialBoxPoolHash)
    if (pool) pools.push_back(pool);
  if (boxSquareLongPool) pools.push_back(boxSquareLongPool);
  return pools;
}

uint64_t GameController::TemplateKey(const engine::Object& object) {
  const engine::HandleId id = object.handle();
  return (static_cast<uint64_t>(id.slot) << 32) | id.generation;
}

float GameController::ApplicableSpeed(float speed) const {
  const float base = baseBoxSpeed > 0 ? baseBoxSpeed : kFallbackBaseSpeed;
  const float least = kLeastSpeedShare * base;
  if (speed >= least) return speed;
  engine::Log::Warning("GameController: note speed " + std::to_string(speed) + " cannot move notes; using " +
                       std::to_string(least));
  return least;
}

float GameController::GetStartSpeed() {
  const LevelData* level = musicController ? musicController->levelData.get() : nullptr;
  const float offset = level ? level->offsetSpeed : 0.0f;
  const Song* song = musicController ? musicController->currentSong.get() : nullptr;
  const float multiplier = song ? song->GetSpeedMultiple(LevelController::CurrentDifficulty()) : 1.0f;
  float speed = (baseBoxSpeed + offset) * multiplier * GameplayModifiers::GetSpeedFactor();
  if (mapData) {
    const float minSpeed = mapData->mapDataConfigV2.GetCurrentConfig().minSpeed;
    if (minSpeed > 0) speed = std::max(speed, minSpeed * baseBoxSpeed);
  }
  return ApplicableSpeed(speed);
}

void GameController::resetSpeed() { ChangeSpeed(GetStartSpeed()); }

void GameController::ChangeSpeed(float speed) {
  boxSpeed = ApplicableSpeed(speed);
  timeMoving = distanceMoving / boxSpeed;
  // The waiting boxes are placed from the horizon; it must follow the new
  // travel time before they move, or each arrives (new - old) seconds off.
  SetSpawnHorizon();
  ResetBoxesContainer();
}

float GameController::GetSpeedRate() const { return baseBoxSpeed != 0 ? boxSpeed / baseBoxSpeed : 0.0f; }

bool GameController::changeGameSpeed(float speed) {
  if (!(speed > 0) || speed == gameSpeed) return false;
  gameSpeed = speed;
  engine::Time::set_timeScale(speed);
  if (musicController && musicController->musicPlayer) musicController->musicPlayer->ChangePlaybackSpeed(speed);
  return true;
}

void GameController::SkipTime(float seconds) {
  const float target = (musicController ? musicController->GetCurrentTimePlay() : 0.0f) + seconds;
  if (musicController) musicController->SetTimePlayMusic(target);
  for (const auto& pool : NotePools()) pool->ReturnAll();
  const float travelled = timeMoving + seconds;
  if (boxsContainer) {
    engine::Transform* container = boxsContainer->transform();
    const float direction = isNoteDownToUp ? 1.0f : -1.0f;
    container->set_localPosition(container->localPosition() + engine::Vec3{0, direction * boxSpeed * travelled, 0});
  }
  timeMoved += travelled;
  if (musicController) musicController->SkipNoteToTime(target);

  std::vector<engine::Ref<TimeMusicTrigger>> triggers;
  for (TimeMusicTrigger* trigger : engine::FindObjectsOfType<TimeMusicTrigger>()) triggers.emplace_back(trigger);
  const float step = std::max(engine::Time::deltaTime(), kLeastSkipStep);
  for (float g = 0;; g += step) {
    g = std::min(g, target);
    for (const auto& trigger : triggers)
      if (trigger) trigger->CheckAndTrigger(g);
    if (DataEventHandler::ins) DataEventHandler::ins->TriggerEvent(g);
    if (g >= target) break;
  }
}

void GameController::DebugSkipTimeStatic(float seconds) {
  if (THIS) THIS->SkipTime(seconds);
}

std::shared_ptr<GameObjectPool> GameController::GetPoolGameObject(const std::string& tag, bool isLong) {
  engine::Ref<GameController> self(this);
  auto makePool = [self] {
    return std::make_shared<GameObjectPool>([self](engine::GameObject* created) {
      if (auto* box = created->GetComponent<BoxBase>()) box->SetInfo(self.get());
    });
  };
  if (tag.empty()) {
    const std::shared_ptr<GameObjectPool>& stored = isLong ? boxSquareLongPool : boxSquarePool;
    return stored ? stored : makePool();
  }
  const std::string key = isLong ? tag + std::string(kLongPoolSuffix) : tag;
  std::shared_ptr<GameObjectPool>& pool = specialBoxPoolHash[key];
  if (!pool) pool = makePool();
  return pool;
}

void GameController::ResetSpawnState(bool destroyBoxes) {
  for (const auto& pool : NotePools()) {
    if (destroyBoxes) {
      pool->DestroyAll();
    } else {
      pool->ReturnAll();
    }
  }
  currentTimeMusic = 0;
  timeMoved = 0;
  boxInScreenCount = 0;
  passedBoxCount = 0;
  generatedNoteCount = 0;
  if (boxsContainer) boxsContainer->transform()->set_position({0, 0, 0});
  touchList.clear();
  lastPlayerNoteEnd = -10;
  laneLastStartTime = {-10, -10, -10, -10};
  laneLastLength = {-10, -10, -10, -10};
  // Kept keys read as "no such note yet" (see PreCachedPrefab).
  for (auto& entry : specialNoteLastTime) entry.second = kNoSpecialNoteYet;
  laneLastBox = {};
}

void GameController::DebugSwapCharacter() {
  if (LevelController::ins) LevelController::ins->isSwapCharacter = !LevelController::ins->isSwapCharacter;
  if (mapData) mapData->SwapCharacter();
}

void GameController::DebugChangeCharacter() {
  if (debugRandomCharacter) {
    StoreRegistry::Instance().GetProfileStore().ResetInUseCharacters();
  } else {
    // The index logged is the one picked; the next pick takes the one after.
    const int index = debugCharacterIndex++;
    engine::Log::Info("Random character index " + std::to_string(index));
    if (SelectedCharacterResource* selected = SelectedCharacterResource::Instance()) {
      selected->RandomHeroSelect(index);
      selected->RandomCompanionSelect(index);
      selected->RandomOPSelect(index);
    }
  }
  debugRandomCharacter = !debugRandomCharacter;
  ReloadScene();
}

void GameController::MakeRatingTextPool() {
  engine::Ref<TextScoreBonusEffect> anchor;
  if (mapData) anchor = mapData->textScoreBonusEffect;
  ratingPoolWarned = false;
  textTouchEffPool = std::make_shared<GameObjectPool>([anchor](engine::GameObject* created) {
    GameObjectPool::WakeWholeTree(*created);
    // Under a stage that is not shown the copy does not wake: its sequences
    // are built here all the same, not in the frame of its first play.
    if (auto* popup = created->GetComponent<TextScoreBonusEffect>()) popup->PrepareForPlay();
    if (!anchor) return;
    created->transform()->set_position(anchor->transform()->position());
    created->transform()->set_localScale(anchor->transform()->localScale());
  });
}

engine::Routine GameController::FillRatingTextPool(int count) {
  engine::Ref<TextScoreBonusEffect> anchor = mapData ? mapData->textScoreBonusEffect : engine::Ref<TextScoreBonusEffect>();
  if (!anchor || !mapData || !textTouchEffPool) co_return;
  co_await textTouchEffPool->PreCachedCor(anchor->gameObject(), mapData->transform(), count);
}

engine::Routine GameController::FillTouchEffectPool(engine::Ref<engine::GameObject> effect, std::string tag,
                                                    int lengthKind) {
  if (!effect) co_return;
  const auto* touch = effect->GetComponent<TouchEffect>();
  const int count = musicController ? musicController->GetMaxNoteByTag(tag, lengthKind, touch ? touch->time : 1.0f) : 0;
  std::shared_ptr<GameObjectPool>& stored = touchEffectPoolHash[TemplateKey(*effect)];
  if (!stored) stored = std::make_shared<GameObjectPool>();
  const std::shared_ptr<GameObjectPool> pool = stored;
  co_await pool->PreCachedCor(effect.get(), transform(), count);
}

engine::Routine GameController::FillMappedPool(std::string tag, bool isLong, std::shared_ptr<engine::Template> prefab,
                                               engine::Ref<engine::Transform> parent, float travel) {
  engine::Ref<GameController> self(this);
  if (!prefab || !parent || !musicController) co_return;
  const int lengthKind = isLong ? 1 : 0;
  // The mapping holds engine templates, not scene objects: one inactive
  // source is made, copied and dropped.
  engine::GameObject* made = engine::Instantiate(*prefab, parent.get());
  made->SetActive(false);
  engine::Ref<engine::GameObject> source(made);
  const std::shared_ptr<GameObjectPool> pool = GetPoolGameObject(tag, isLong);
  co_await pool->PreCachedCor(made, parent.get(), musicController->GetMaxNoteByTag(tag, lengthKind, travel));
  if (self && source && musicController && SettingController::IsShowNoteSplash()) {
    // The template's own touch effect; one inside the source would go with
    // it (each copy then has its own), so only a shared one is filled.
    const BoxBase* box = source->GetComponent<BoxBase>();
    engine::GameObject* effect = box ? box->touchEffPrefab.get() : nullptr;
    if (effect && !effect->transform()->IsChildOf(source->transform()))
      co_await FillTouchEffectPool(engine::Ref<engine::GameObject>(effect), tag, lengthKind);
  }
  if (source) engine::Destroy(source.get());
}

engine::Routine GameController::FillDefaultPool(std::string tag, bool isLong, engine::Ref<engine::Transform> parent,
                                                float travel) {
  engine::GameObject* source = isLong ? boxSquareLongPrefab.get() : boxSquarePrefab.get();
  if (!source || !musicController) co_return;
  const std::shared_ptr<GameObjectPool> pool = GetPoolGameObject(tag, isLong);
  co_await pool->PreCachedCor(source, parent.get(), musicController->GetMaxNoteByTag(tag, isLong ? 1 : 0, travel));
}

engine::Routine GameController::PreCachedPrefab() {
  engine::Ref<GameController> self(this);
  MakeRatingTextPool();
  MusicController* music = musicController.get();
  if (!music) co_return;

  if (SettingController::IsShowNoteSplash()) {
    engine::GameObject* effect = mapData && mapData->tapEffect ? mapData->tapEffect.get() : touchEffectPrefab.get();
    if (effect) {
      co_await FillTouchEffectPool(engine::Ref<engine::GameObject>(effect), "", -1);
      if (!self || !musicController) co_return;
    }
  }

  float travel = 0;
  if (defaulBoxPos[0] && bottom1Transform && boxSpeed > 0)
    travel = std::fabs(defaulBoxPos[0]->position().y - bottom1Transform->position().y) / boxSpeed;
  engine::Ref<engine::Transform> parent(boxsContainer ? boxsContainer->transform() : nullptr);
  for (const bool isLong : {false, true}) {
    if (!(isLong ? boxSquareLongPool : boxSquarePool)) continue;
    co_await FillDefaultPool("", isLong, parent, travel);
    if (!self || !musicController) co_return;
  }
  co_await FillRatingTextPool(musicController->GetMaxNoteByTag("", -1, 1.0f));
  if (!self || !musicController || !mapData) co_return;
  SceneGlyphs::PrepareScene();
  // A lookup of the singers lists each side's tagged characters, or a
  // side's main one: the kept lists get room for all of them before play.
  const size_t singers =
      mapData->myPlayers.size() + mapData->opPlayers.size() + mapData->companionPlayers.size() + 3;
  focusSingers.reserve(singers);
  noteSingers.reserve(singers);

  const NoteMappingData* mapping = mapData->noteMappingData.get();
  std::vector<std::string> tags;
  if (mapping)
    for (const auto& entry : mapping->listNotePrefab) {
      if (!entry || !entry->tag || std::find(tags.begin(), tags.end(), *entry->tag) != tags.end()) continue;
      tags.push_back(*entry->tag);
    }
  for (const std::string& tag : tags) {
    // Listed now, so the song's first note of a tag does not add it in a played frame.
    specialNoteLastTime.try_emplace(tag, kNoSpecialNoteYet);
    auto entry = mapping->FindNoteMapping(0, tag, true);
    if (!entry) continue;
    co_await FillMappedPool(tag, false, entry->prefab, parent, travel);
    if (!self || !musicController) co_return;
    if (!entry->isShortNoteOnly) {
      co_await FillMappedPool(tag, true, entry->prefabLong, parent, travel);
      if (!self || !musicController) co_return;
    }
  }
  // A note whose tag the mapping does not list plays what a general entry
  // gives, or else the default box, from a pool of its tag: filled too.
  const LevelData* level = musicController->levelData.get();
  if (!level) co_return;
  for (const ChartTag& chartTag : UnlistedChartTags(*level, tags)) {
    auto entry = mapping ? mapping->FindNoteMapping(0, chartTag.tag, true) : nullptr;
    for (const bool isLong : {false, true}) {
      if (!chartTag.hasKind[isLong ? 1 : 0]) continue;
      if (entry) {
        co_await FillMappedPool(chartTag.tag, isLong, entry->GetPrefab(isLong), parent, travel);
      } else {
        co_await FillDefaultPool(chartTag.tag, isLong, parent, travel);
      }
      if (!self || !musicController) co_return;
    }
  }
}
