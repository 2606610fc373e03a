/*
 * Shows the week held in LevelController::currentWeek and moves that number on request. Each
 * change ends in RefreshWeek, which updates labels, score, controls and map at once and starts
 * LoadWeekSelect to swap the week's item in later; its result tells the stepping loops whether the
 * number had anything to show. Several loads can overlap, so LoadWeekSelect tests members again
 * after its waits. FillTracks normally runs twice for a song week: at once on the item in view,
 * then on the one swapped in.
 */
#include "modes/story/WeekSelect.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/scene/Resources.h"
#include "gameplay/MapData.h"
#include "media/AudioManager2.h"
#include "modes/story/WeekProgressionUI.h"
#include "util/SafeFileId.h"
#include "util/SceneObjectUtil.h"
#include "util/TextUtil.h"

namespace {

// The first song's week id of `week`, or "".
std::string WeekIdOf(const LevelController& level, int week) {
  const LevelController::SongList songs = level.GetWeekSong(week);
  return songs.empty() ? std::string() : songs.front()->weekId;
}

// A copy of `tmpl` under `parent`, at zero with no rotation.
engine::GameObject* Place(const engine::Template& tmpl, engine::Transform* parent) {
  engine::GameObject* copy = engine::Instantiate(tmpl, parent);
  copy->transform()->set_localPosition({0, 0, 0});
  copy->transform()->set_localEulerAngles({0, 0, 0});
  return copy;
}

// The play state's preloaded stage plays its music while the week screen
// (the newest one) is showing.
void PlayStageMusic(const engine::GameObject& stage) {
  const MapData* map = stage.GetComponentInChildren<MapData>(/*includeInactive=*/true);
  if (!map || !map->musicInst) return;
  if (!WeekSelect::ins || !WeekSelect::ins->gameObject()->activeInHierarchy()) return;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGMusic(map->musicInst, true);
}

}  // namespace

void WeekSelect::Awake() {
  ins = engine::Ref<WeekSelect>(this);
  playStageMusic_.Set(LevelController::playStageMusic, PlayStageMusic);
}

void WeekSelect::OnDestroy() {
  playStageMusic_.reset();
  // A newer panel may have taken over ins; its entry must survive this one's end.
  if (ins.get() == this) ins.reset();
}

void WeekSelect::OnEnable() { RefreshWeek(); }

void WeekSelect::Start() {
  LevelController* level = LevelController::ins.get();
  if (!level || level->currentWeek >= 1) return;
  // Enabling came first and refreshed with the old number, so a second refresh shows the new one.
  // With week 7 unlocked and a last week of 5 the start is 5.
  level->currentWeek = std::min(level->GetMaxWeekUnlocked(level->gameMode), level->GetMaxWeek());
  RefreshWeek();
}

void WeekSelect::OnDisable() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

void WeekSelect::NextWeek() {
  LevelController* level = LevelController::ins.get();
  if (!level) return;
  // Gaps are stepped over; the wrap to week 0 stops wherever it lands, so
  // the loop ends at the latest there.
  while (true) {
    // From week 4 with last week 6 and a gap at 5, the loop goes on to 6 and stops. From 6 it
    // lands on 0 whether or not 0 shows anything.
    if (level->currentWeek >= level->GetMaxWeek()) {
      level->currentWeek = 0;
      RefreshWeek();
      return;
    }
    ++level->currentWeek;
    if (RefreshWeek()) return;
  }
}

void WeekSelect::PrevWeek() {
  LevelController* level = LevelController::ins.get();
  if (!level) return;
  while (true) {
    // Week 0 is still tried: from 1 the loop steps to 0, and only if that is a gap does the next
    // pass wrap to the last week.
    if (level->currentWeek < 1) {
      level->currentWeek = level->GetMaxWeek();
      RefreshWeek();
      return;
    }
    --level->currentWeek;
    if (RefreshWeek()) return;
  }
}

void WeekSelect::SelectWeek(int week) {
  LevelController* level = LevelController::ins.get();
  // Choosing the week already selected would only start another item load.
  if (!level || week == level->currentWeek) return;
  level->currentWeek = week;
  RefreshWeek();
}

bool WeekSelect::RefreshWeek() {
  LevelController* level = LevelController::ins.get();
  if (!level) return false;
  const int week = level->currentWeek;
  const GameMode mode = level->gameMode;
  const bool unlocked = level->IsWeekUnlocked(mode, week);
  const LevelController::SongList songs = level->GetWeekSong(week);

  if (songs.empty()) {
    BannerAds* banner = bannerAds.get();
    // A song-less week on a panel without a banner object is a gap too.
    if (!banner) return false;
    const int lastLocal = level->GetMaxWeekLocal();
    if (week <= lastLocal) return false;
    // The guard above keeps the difference from going negative before the unsigned cast. With 10
    // as the last local week, week 11 gives index 0 and week 13 index 2.
    const size_t index = static_cast<size_t>(week - lastLocal - 1);
    if (index >= BannerAds::listWeekBanner.size()) return false;
    const BannerData data = BannerAds::listWeekBanner[index];
    banner->SetData(data);
    banner->gameObject()->SetActive(true);
    if (currentWeek) currentWeek->text = TextUtil::ToUpper(data.week);
    return true;
  }

  if (BannerAds* banner = bannerAds.get()) banner->gameObject()->SetActive(false);
  FillTracks();
  StartCoroutine(LoadWeekSelect());
  // The score key joins event id, "week-" and week id: "e1_" and "w3" give "e1_week-w3".
  if (HighScore* best = highScore.get()) best->RefreshInfo(mode, level->eventId + "week-" + songs.front()->weekId);
  if (currentWeek) currentWeek->text = TextUtil::ToUpper(songs.front()->singer);
  SetShown(gLockWeek, !unlocked);
  SetShown(gStartGame, unlocked);
  // Banner weeks return earlier, so the map keeps its last song week highlighted while one shows.
  if (WeekProgressionUI* map = WeekProgressionUI::ins.get()) map->UpdateState(week, kMapScrollSeconds);
  return true;
}

void WeekSelect::FillTracks() {
  LevelController* level = LevelController::ins.get();
  if (!level) return;
  const LevelController::SongList songs = level->GetWeekSong(level->currentWeek);
  if (!currentItem) currentItem = defaultItem;
  WeekSelectItem* item = currentItem.get();
  if (!item) return;
  listTracks = item->listTrack;
  if (item->character && bPMTick) bPMTick->Add(engine::Ref<engine::GameObject>(item->character->gameObject()));
  for (size_t i = 0; i < listTracks.size(); ++i) {
    engine::Text* label = listTracks[i].get();
    if (!label) continue;
    // With four labels and three songs the fourth is hidden; songs beyond the last label are not
    // listed.
    label->gameObject()->SetActive(i < songs.size());
    if (i < songs.size()) label->text = songs[i]->songName;
  }
  item->gameObject()->SetActive(true);
}

engine::Routine WeekSelect::LoadWeekSelect() {
  if (!tWeekItemHolder || !LevelController::ins) co_return;
  // Fixed before the first wait: later steps change what FillTracks writes but not which template
  // this run loads.
  const std::string weekId = WeekIdOf(*LevelController::ins, LevelController::ins->currentWeek);
  std::shared_ptr<engine::Template> found;
  if (SafeFileId::IsSafe(weekId)) {
    auto request = engine::Resources::LoadAsync<engine::Template>(kTemplatePrefix + weekId);
    co_await request;
    found = request->asset();
  }
  co_await engine::WaitForSeconds(kItemDelaySeconds);

  if (!found && !defaultItem) {
    auto request = engine::Resources::LoadAsync<engine::Template>(kDefaultTemplatePath);
    co_await request;
    const std::shared_ptr<engine::Template> fallback = request->asset();
    // Another run may have placed the default item during the wait; testing again avoids a second
    // copy.
    if (!defaultItem && fallback && tWeekItemHolder)
      defaultItem = Place(*fallback, tWeekItemHolder.get())->GetComponent<WeekSelectItem>();
  }
  // Nothing to show instead: the current item stays.
  if ((!found && !defaultItem) || !tWeekItemHolder) co_return;

  if (WeekSelectItem* retired = currentItem.get()) {
    engine::GameObject* object = retired->gameObject();
    // The default item is kept for later weeks through defaultItem, so it is only hidden.
    if (object->name().find(kDefaultItemName) != std::string::npos) {
      object->SetActive(false);
    } else {
      engine::Destroy(object);
    }
  }
  WeekSelectItem* next = found ? Place(*found, tWeekItemHolder.get())->GetComponent<WeekSelectItem>()
                               : defaultItem.get();
  currentItem = next;
  // Needed when the default item replaces itself, as the step above has just hidden it.
  if (next) next->gameObject()->SetActive(true);
  FillTracks();
}

void WeekSelect::RemapReferences(const engine::CloneMap& map) {
  map.Remap(highScore);
  for (auto& label : listTracks) map.Remap(label);
  map.Remap(currentWeek);
  map.Remap(gNextWeek);
  map.Remap(gPrevWeek);
  map.Remap(gLockWeek);
  map.Remap(gStartGame);
  map.Remap(bannerAds);
  map.Remap(tWeekItemHolder);
  map.Remap(bPMTick);
  map.Remap(selectMode);
  map.Remap(currentItem);
  map.Remap(defaultItem);
}
