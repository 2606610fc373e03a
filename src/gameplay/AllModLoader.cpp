#include "gameplay/AllModLoader.h"

#include <algorithm>
#include <string_view>

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/SceneGlyphs.h"
#include "hud/TextScoreBonusEffect.h"
#include "ui/AlphaLoading.h"
#include "util/SafeFileId.h"
#include "util/TextUtil.h"

namespace {

constexpr std::string_view kSwitchLogPrefix = "All mod load map ";

GameController* RunningGame() { return GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr; }

// The overlay comes back at every switch: it is kept for the loader's
// life rather than built again mid-song.
void StartOverlay() {
  if (AlphaLoading* overlay = AlphaLoading::Instance()) {
    overlay->keptWhenClosed = true;
    overlay->StartLoading(AllModLoader::kFadeSeconds);
  }
}

void EndOverlay() {
  // The overlay may have closed itself after its own maximum time.
  if (AlphaLoading::instance) AlphaLoading::instance->EndLoading(AllModLoader::kFadeSeconds);
}

// A sub-stage shows under the background in the place and size it was made
// with there.
void PlaceUnder(engine::Transform& shown, engine::Transform* parent) {
  const engine::Vec3 scale = shown.localScale();
  const engine::Vec3 position = shown.localPosition();
  shown.SetParent(parent, false);
  shown.set_localScale(scale);
  shown.set_localPosition(position);
}

// A hidden sub-stage's texts draw at the size the background gives them
// once it shows: their glyphs are prepared there, the sub-stage is then
// put back where it waits, so its first frames add none.
void PrepareGlyphsAsShown(engine::GameObject& map) {
  GameController* game = RunningGame();
  if (!game || !game->background) return;
  engine::Transform& waiting = *map.transform();
  engine::Transform* home = waiting.parent();
  PlaceUnder(waiting, game->background->transform());
  SceneGlyphs::PrepareUnder(map);
  PlaceUnder(waiting, home);
}

void ShowLoadProgress(const std::string& mapId, float progress) {
  if (AlphaLoading* overlay = AlphaLoading::instance.get())
    overlay->ShowCustomLoadingText("Loading map " + mapId + " - progress " + TextUtil::ShortestText(progress * 100.0f));
}

}  // namespace

TimingMap* AllModLoader::GetCurrentMap() {
  if (currentMapIndex < 0 || currentMapIndex >= static_cast<int>(listMapId.size())) return nullptr;
  return &listMapId[currentMapIndex];
}

TimingMap* AllModLoader::GetNextMap() {
  const int next = currentMapIndex + 1;
  if (next < 0 || next >= static_cast<int>(listMapId.size())) return nullptr;
  return &listMapId[next];
}

MapData* AllModLoader::CurrentMap() {
  TimingMap* current = GetCurrentMap();
  return current && current->map ? current->map->GetComponent<MapData>() : nullptr;
}

void AllModLoader::SetCurrentMap() {
  TimingMap* current = GetCurrentMap();
  GameController* game = RunningGame();
  if (!game || !current || !current->map) return;
  MapData* stage = game->mapData.get();
  if (!stage) return;

  switchLogLine_.assign(kSwitchLogPrefix).append(current->mapId);
  engine::Log::Info(switchLogLine_);
  current->map->SetActive(true);

  const bool firstShown = !baseSlots_.noted;
  if (firstShown) {
    baseSlots_ = {true, stage->myPlayer, stage->opPlayer, stage->textScoreBonusEffect};
  }
  const MapData* lent = current->map->GetComponent<MapData>();
  stage->myPlayer = lent && lent->myPlayer ? lent->myPlayer : baseSlots_.myPlayer;
  stage->opPlayer = lent && lent->opPlayer ? lent->opPlayer : baseSlots_.opPlayer;
  stage->textScoreBonusEffect =
      lent && lent->textScoreBonusEffect ? lent->textScoreBonusEffect : baseSlots_.textScoreBonusEffect;
  stage->companionPlayer = lent ? lent->companionPlayer : engine::Ref<Character>();
  stage->tapEffect = lent ? lent->tapEffect : engine::Ref<engine::GameObject>();
  stage->animCustomGameOver = lent ? lent->animCustomGameOver : engine::Ref<engine::Animator>();

  if (game->background) {
    engine::Transform* background = game->background->transform();
    PlaceUnder(*current->map->transform(), background);
    // At set-up: the next sub-stage comes in while this one is still there
    // (its destroy lands at the end of the switch's frame).
    if (firstShown) background->ReserveChildren(background->childCount() + 1);
  }
}

void AllModLoader::Start() {
  SyncEntryStates();
  if (listMapId.empty()) {
    engine::Log::Warning("AllModLoader on " + gameObject()->name() + " has no sub-stages; the stage never switches");
    isLoadMapDone = true;
    return;
  }
  StartOverlay();
  StartCoroutine(LoadMapPool(true));
}

void AllModLoader::Update() {
  GameController* game = RunningGame();
  if (!game || !game->musicController || isChangingMap) return;
  const float musicTime = game->musicController->GetCurrentTimePlay();
  for (;;) {
    TimingMap* next = GetNextMap();
    if (!next || !(musicTime > next->time)) return;
    if (next->map) {
      StartCoroutine(ChangeToNextMap());
      return;
    }
    const std::size_t nextIndex = static_cast<std::size_t>(currentMapIndex + 1);
    const EntryState state = entryStates_[nextIndex];
    if (state.load != EntryLoad::Missing) {
      // Its load runs (the switch waits for it), or the pool never reached
      // it (a pool of one): load it now and wait.
      if (state.load == EntryLoad::NotStarted) StartCoroutine(LoadEntry(state.serial, false));
      return;
    }
    // Nothing to show at this time: the entry leaves the run and the
    // following one, which may be due already, is checked in its place.
    listMapId.erase(listMapId.begin() + static_cast<std::ptrdiff_t>(nextIndex));
    entryStates_.erase(entryStates_.begin() + static_cast<std::ptrdiff_t>(nextIndex));
  }
}

void AllModLoader::OnDestroy() {
  for (auto& entry : listMapId) {
    if (entry.map) engine::Destroy(entry.map.get());
  }
  AlphaLoading::ReleaseKept();
}

void AllModLoader::RemapReferences(const engine::CloneMap& map) {
  for (auto& entry : listMapId) map.Remap(entry.map);
  map.Remap(baseSlots_.myPlayer);
  map.Remap(baseSlots_.opPlayer);
  map.Remap(baseSlots_.textScoreBonusEffect);
}

void AllModLoader::SyncEntryStates() {
  while (entryStates_.size() < listMapId.size()) entryStates_.push_back({nextSerial_++, EntryLoad::NotStarted});
  entryStates_.resize(listMapId.size());
  std::size_t longestId = 0;
  for (const TimingMap& entry : listMapId) longestId = std::max(longestId, entry.mapId.size());
  switchLogLine_.reserve(kSwitchLogPrefix.size() + longestId);
}

int AllModLoader::IndexOfSerial(std::uint64_t serial) const {
  for (std::size_t i = 0; i < entryStates_.size(); ++i)
    if (entryStates_[i].serial == serial) return static_cast<int>(i);
  return -1;
}

engine::Routine AllModLoader::LoadMapPool(bool showLoading) {
  isLoadMapDone = false;
  const int generation = ++poolGeneration_;
  for (int i = 0;; ++i) {
    const int remaining = static_cast<int>(listMapId.size()) - currentMapIndex;
    if (i >= std::min(remaining, mapPoolSize)) break;
    const std::size_t index = static_cast<std::size_t>(currentMapIndex + i);
    if (listMapId[index].map || entryStates_[index].load == EntryLoad::Missing) continue;
    co_await LoadEntry(entryStates_[index].serial, showLoading);
  }
  co_await engine::Resources::UnloadUnusedAssets();
  // Only the last started pool load reports the pool as complete.
  if (generation == poolGeneration_) isLoadMapDone = true;
  if (showLoading) EndOverlay();
}

engine::Routine AllModLoader::LoadEntry(std::uint64_t serial, bool showLoading) {
  int index = IndexOfSerial(serial);
  if (index < 0) co_return;
  const std::string mapId = listMapId[static_cast<std::size_t>(index)].mapId;
  if (!SafeFileId::IsSafe(mapId)) {
    engine::Log::Warning("AllModLoader: sub-stage id '" + mapId + "' is not a safe file id; the entry is skipped");
    entryStates_[static_cast<std::size_t>(index)].load = EntryLoad::Missing;
    co_return;
  }
  entryStates_[static_cast<std::size_t>(index)].load = EntryLoad::Loading;
  auto request = engine::Resources::LoadAsync<engine::Template>("maps/" + mapId);
  while (!request->isDone()) {
    if (showLoading) ShowLoadProgress(mapId, request->progress());
    co_await engine::NextFrame{};
  }
  // A dropped entry or a side-by-side load may have changed the list.
  index = IndexOfSerial(serial);
  if (index < 0) co_return;
  TimingMap& entry = listMapId[static_cast<std::size_t>(index)];
  EntryState& state = entryStates_[static_cast<std::size_t>(index)];
  if (entry.map) {
    state.load = EntryLoad::Found;
    co_return;
  }
  const std::shared_ptr<engine::Template> asset = request->asset();
  if (!asset) {
    state.load = EntryLoad::Missing;
    co_return;
  }
  engine::GameObject* made = engine::Instantiate(*asset);
  if (!made) {
    state.load = EntryLoad::Missing;
    co_return;
  }
  made->SetActive(false);
  PrepareGlyphsAsShown(*made);
  entry.map = made;
  state.load = EntryLoad::Found;
}

void AllModLoader::SwitchToNextMap() {
  GameController* game = RunningGame();
  TimingMap* next = GetNextMap();
  MapData* stage = game ? game->mapData.get() : nullptr;
  if (!stage || !next || !next->map) return;
  game->RemoveTick(stage);
  if (TimingMap* current = GetCurrentMap(); current && current->map) {
    // Hidden at once: the destroy itself lands at the end of the frame.
    current->map->SetActive(false);
    engine::Destroy(current->map.get());
  }
  ++currentMapIndex;
  SetCurrentMap();
  game->AddTick(stage);
  StartCoroutine(LoadMapPool(false));
}

engine::Routine AllModLoader::ChangeToNextMap() {
  isChangingMap = true;
  StartOverlay();
  co_await engine::WaitForSeconds(kFadeSeconds);

  SwitchToNextMap();
  EndOverlay();
  isChangingMap = false;
}
