// LevelController: the week table, the week graph, unlocking and the week
// counts of the week screens.
//
// The tables describe listSong as it was when they were built (at creation
// that is the free-play list, every catalogue song); a mode change does not
// rebuild them. Unlock and completion flags are stored per mode and week id
// by PlayerDataPrefs (no explicit save); the current unlocked week number by
// the profile store, whose keys carry eventId.
//
// A catalogue relationship may name week ids the table does not have; they
// are dropped from that relationship (in the catalogue record itself, as the
// sort of nextWeeksId is) with one warning per id, so the sort and every
// successor lookup only meet known weeks.
#include <algorithm>
#include <map>
#include <set>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "app/WeekBanners.h"
#include "catalogue/SongData.h"
#include "engine/log/Log.h"
#include "save/IProfileStore.h"
#include "save/PlayerDataPrefs.h"
#include "save/StoreRegistry.h"
#include "util/DebugLog.h"

namespace {

// The first song of each week number in 0..lastWeek, by week number.
std::map<int, LevelController::SongPtr> FirstSongOfEachWeek(const LevelController::SongList& songs, int lastWeek) {
  // Songs are visited in list order and try_emplace leaves an existing key alone, so the earliest
  // song of a week stands for it, while the map hands the weeks back in ascending order. Songs of
  // weeks 1, 1, 2 and 5 with lastWeek 2 give two entries. A negative lastWeek, as an empty list
  // produces, gives none.
  std::map<int, LevelController::SongPtr> first;
  for (const auto& song : songs)
    if (song->week >= 0 && song->week <= lastWeek) first.try_emplace(song->week, song);
  return first;
}

// Without an instance this falls back to FreePlay, so the unlocked week number is then read from
// and written to the ordinary store, not the NoteUp one.
GameMode CurrentMode() { return LevelController::ins ? LevelController::ins->gameMode : GameMode::FreePlay; }

}  // namespace

// --- tables ---------------------------------------------------------------------------

std::vector<WeekInfo> LevelController::GetWeekInfos() const {
  std::vector<WeekInfo> infos;
  // Rows come out in ascending week order without gaps being filled; GetMaxWeekUnlocked and the
  // neighbour chain in PrepareListWeeksInfo depend on that order. The id, name and icon are those
  // of the week's first song; later songs of the week are not consulted.
  for (const auto& [week, song] : FirstSongOfEachWeek(listSong, GetMaxWeekLocal())) {
    WeekInfo info;
    info.week = song->week;
    info.weekId = song->weekId;
    info.weekName = song->singer;
    info.iconOP = song->opCharacterIcon;
    infos.push_back(std::move(info));
  }
  return infos;
}

void LevelController::PrepareListWeeksInfo() {
  listWeekRelationships.clear();
  // Must be filled before the loop: DropUnknownWeekIds and the sort below both resolve ids through
  // weeksInfo. Replacing it also invalidates any WeekInfo pointer obtained earlier from
  // FindWeekInfo.
  weeksInfo = GetWeekInfos();
  for (size_t i = 0; i < weeksInfo.size(); ++i) {
    const std::string& weekId = weeksInfo[i].weekId;
    std::shared_ptr<WeekRelationship> relationship;
    if (songData)
      for (const auto& candidate : songData->weeksRelationships)
        if (candidate && candidate->weekId == weekId) {
          // The pointer is shared with songData, not copied, and the first record with a matching
          // id wins.
          relationship = candidate;
          break;
        }
    if (relationship) {
      DropUnknownWeekIds(*relationship);
    } else {
      // No record of its own: a straight chain to the neighbouring weeks.
      relationship = std::make_shared<WeekRelationship>();
      relationship->weekId = weekId;
      // Neighbours are taken by table position, not by week number: with rows for weeks 0, 1 and
      // 3, week 1 gets 3 as its next and 0 as its previous. The last row gets no successor, which
      // later means that nothing is unlocked after it.
      if (i + 1 < weeksInfo.size()) {
        relationship->nextWeeksId.push_back(weeksInfo[i + 1].weekId);
        relationship->nextWeeksIdCanUnlock.push_back(weeksInfo[i + 1].weekId);
      }
      if (i > 0) relationship->previousWeeksId.push_back(weeksInfo[i - 1].weekId);
    }
    // The lookups are dereferenced unchecked, which holds only because unknown ids have been
    // removed by now. Sorting puts the lowest week first, the one GetNextWeek and GetNextWeekId
    // return. nextWeeksIdCanUnlock is not sorted and keeps its own order.
    std::ranges::stable_sort(relationship->nextWeeksId, [this](const std::string& a, const std::string& b) {
      return FindWeekInfo(a)->week < FindWeekInfo(b)->week;
    });
    listWeekRelationships.push_back(std::move(relationship));
  }
}

void LevelController::DropUnknownWeekIds(WeekRelationship& relationship) const {
  // Shared by the three calls below, so an id that stands in several lists is removed from each
  // but logged once.
  std::set<std::string> dropped;
  auto drop = [&](std::vector<std::string>& ids) {
    std::erase_if(ids, [&](const std::string& id) {
      if (FindWeekInfo(id)) return false;
      if (dropped.insert(id).second)
        engine::Log::Warning("LevelController: week relationship \"" + relationship.weekId + "\" names week \"" + id +
                             "\", which has no songs; it is left out");
      return true;
    });
  };
  drop(relationship.nextWeeksId);
  drop(relationship.previousWeeksId);
  drop(relationship.nextWeeksIdCanUnlock);
}

// The result points into weeksInfo and holds only until the table is rebuilt; null means that no
// row has this week.
const WeekInfo* LevelController::FindWeekInfo(int week) const {
  auto it = std::ranges::find_if(weeksInfo, [week](const WeekInfo& w) { return w.week == week; });
  return it == weeksInfo.end() ? nullptr : &*it;
}

const WeekInfo* LevelController::FindWeekInfo(std::string_view weekId) const {
  auto it = std::ranges::find_if(weeksInfo, [weekId](const WeekInfo& w) { return w.weekId == weekId; });
  return it == weeksInfo.end() ? nullptr : &*it;
}

std::shared_ptr<WeekRelationship> LevelController::FindRelationship(int week) const {
  // PrepareListWeeksInfo gives each row a record, so null in practice means that the week has no
  // row. Callers take null as the signal to fall back to week + 1.
  const WeekInfo* info = FindWeekInfo(week);
  if (!info) return nullptr;
  for (const auto& relationship : listWeekRelationships)
    if (relationship->weekId == info->weekId) return relationship;
  return nullptr;
}

int LevelController::GetMaxWeekLocal() const {
  if (listSong.empty()) return -1;
  // Reads the last song instead of searching for the highest week, so the list has to end with its
  // highest week. The -1 for an empty list makes every range 0..max empty.
  return std::min(listSong.back()->week, GameConstants::MAXWSIGAME);
}

int LevelController::GetMaxWeek() const {
  // WeekBanners::count is a hook that may be unset and then adds nothing. With local weeks up to 7
  // and a count of 2 the result is 9.
  return GetMaxWeekLocal() + static_cast<int>(WeekBanners::count ? WeekBanners::count() : 0);
}

// Counts from the last local week: with a local maximum of 7, currentWeek 8 gives 1, and a week
// that has songs gives 0 or less.
int LevelController::GetWeekBannerIndex() const { return currentWeek - GetMaxWeekLocal(); }

std::vector<std::string> LevelController::GetListWeekName() const {
  std::vector<std::string> names;
  // The bound is one below the local maximum, so the last week is left out: a maximum of 3 lists
  // the names of weeks 0 to 2.
  for (const auto& [week, song] : FirstSongOfEachWeek(listSong, GetMaxWeekLocal() - 1)) names.push_back(song->singer);
  return names;
}

std::string LevelController::GetWeekIdByWeek(int week) const {
  if (const WeekInfo* info = FindWeekInfo(week)) return info->weekId;
  DebugLog::Log("Not found week: " + std::to_string(week));
  return "";
}

int LevelController::GetWeekByWeekId(std::string_view weekId) const {
  if (const WeekInfo* info = FindWeekInfo(weekId)) return info->week;
  DebugLog::Log("Not found week id: " + std::string(weekId));
  // An unknown id yields 0, which can also be a real week number; the log line is the only sign of
  // the difference.
  return 0;
}

// --- successors -------------------------------------------------------------------------

namespace {

// The first of a list of successors, or `none` for an empty list.
template <class T>
T FirstOf(const std::vector<T>& list, T none) {
  return list.empty() ? none : list.front();
}

}  // namespace

// The member pointer selects which successor list is followed, so the plain and the CanUnlock
// getters share one set of fallbacks. A record with an empty list returns an empty result and does
// not fall back.
std::vector<int> LevelController::NextWeeksAlong(int week, WeekIdList WeekRelationship::*member) {
  if (!ins) return {};
  if (auto relationship = ins->FindRelationship(week)) {
    std::vector<int> weeks;
    for (const auto& id : (*relationship).*member) weeks.push_back(ins->GetWeekByWeekId(id));
    return weeks;
  }
  // Week + 1 is returned here without a check that it exists, whereas NextWeekIdsAlong needs a row
  // to take the id from. For week 5 without a row this gives 6, while the id version gives nothing
  // unless week 6 has one.
  return {week + 1};
}

std::vector<std::string> LevelController::NextWeekIdsAlong(int week, WeekIdList WeekRelationship::*member) {
  if (!ins) return {};
  if (auto relationship = ins->FindRelationship(week)) return (*relationship).*member;
  if (const WeekInfo* next = ins->FindWeekInfo(week + 1)) return {next->weekId};
  return {};
}

std::vector<int> LevelController::GetNextWeeks(int week) { return NextWeeksAlong(week, &WeekRelationship::nextWeeksId); }

std::vector<std::string> LevelController::GetNextWeeksId(int week) {
  return NextWeekIdsAlong(week, &WeekRelationship::nextWeeksId);
}

std::vector<int> LevelController::GetNextWeeksCanUnlock(int week) {
  return NextWeeksAlong(week, &WeekRelationship::nextWeeksIdCanUnlock);
}

std::vector<std::string> LevelController::GetNextWeeksIdCanUnlock(int week) {
  return NextWeekIdsAlong(week, &WeekRelationship::nextWeeksIdCanUnlock);
}

// -1 stands for no successor, and also for no LevelController instance.
int LevelController::GetNextWeek(int week) { return FirstOf(GetNextWeeks(week), -1); }

std::string LevelController::GetNextWeekId(int week) { return FirstOf(GetNextWeeksId(week), std::string()); }

int LevelController::GetNextWeekCanUnlock(int week) { return FirstOf(GetNextWeeksCanUnlock(week), -1); }

std::string LevelController::GetNextWeekIdCanUnlock(int week) {
  return FirstOf(GetNextWeeksIdCanUnlock(week), std::string());
}

// --- unlocking ----------------------------------------------------------------------------

void LevelController::CheckAndUnlockNextWeek(int week) {
  LevelController* self = ins.get();
  if (!self) return;
  // currentSongId is an index into listSong, hence the iterator difference.
  auto moveToFirstSong = [self](auto matches) {
    auto it = std::ranges::find_if(self->listSong, matches);
    // A successor without songs in the list leaves the current song alone.
    if (it != self->listSong.end()) self->currentSongId = static_cast<int>(it - self->listSong.begin());
  };

  if (auto relationship = self->FindRelationship(week)) {
    const std::vector<std::string> unlocks = relationship->nextWeeksIdCanUnlock;
    // A record without unlockable successors ends here; it must not reach the week + 1 path below.
    if (unlocks.empty()) return;
    // This path sets flags for the current mode only and leaves the stored week number as it is.
    // All the listed weeks are unlocked, but the current song moves only to the first of them.
    for (const auto& id : unlocks) PlayerDataPrefs::SetWeekUnlocked(self->gameMode, id, 1);
    moveToFirstSong([&](const SongPtr& s) { return s->weekId == unlocks.front(); });
    return;
  }
  // Reached for a week without a record. The number is stored even if week + 1 has no row; the
  // flag and the song change need one.
  SetCurrentWeekUnlock(week + 1);
  if (const WeekInfo* next = self->FindWeekInfo(week + 1)) {
    PlayerDataPrefs::SetWeekUnlocked(self->gameMode, next->weekId, 1);
    const int nextWeek = next->week;
    moveToFirstSong([nextWeek](const SongPtr& s) { return s->week == nextWeek; });
  }
}

void LevelController::UnlockWeek(int week) {
  // The number goes to the store of the current mode alone, while the flags below are set for both
  // story modes. With week 3 and rows 0 to 5, rows 0 to 3 are flagged and the others keep their
  // state.
  SetCurrentWeekUnlock(week);
  if (!ins) return;
  for (const WeekInfo& info : ins->weeksInfo)
    if (info.week <= week) {
      PlayerDataPrefs::SetWeekUnlocked(GameMode::StoryMode, info.weekId, 1);
      PlayerDataPrefs::SetWeekUnlocked(GameMode::StoryModeNoteUp, info.weekId, 1);
    }
}

void LevelController::SetCurrentWeekUnlock(int week) {
  IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
  // NoteUp story progress has its own number; every other mode shares the second one.
  // GetCurrentWeekUnlock has to split the modes in the same way, or a value would be read back
  // from the wrong store.
  if (CurrentMode() == GameMode::StoryModeNoteUp)
    profile.SetNoteUpWeekUnlock(week);
  else
    profile.SetCurrentWeekUnlock(week);
}

int LevelController::GetCurrentWeekUnlock() {
  const IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
  return CurrentMode() == GameMode::StoryModeNoteUp ? profile.GetNoteUpWeekUnlock() : profile.GetCurrentWeekUnlock();
}

void LevelController::UnlockFirstWeek() const {
  if (listSong.empty()) return;
  // The first week is the one of the first song in the list, whatever its number, and it is opened
  // in both story modes regardless of gameMode.
  const std::string& weekId = listSong.front()->weekId;
  PlayerDataPrefs::SetWeekUnlocked(GameMode::StoryMode, weekId, 1);
  PlayerDataPrefs::SetWeekUnlocked(GameMode::StoryModeNoteUp, weekId, 1);
}

// --- status -------------------------------------------------------------------------------

bool LevelController::IsWeekUnlocked(GameMode mode, int week) const {
  const WeekInfo* info = FindWeekInfo(week);
  // A week without a row counts as locked, and below as not completed; the two setters ignore such
  // a week silently.
  return info && PlayerDataPrefs::IsWeekUnlocked(mode, info->weekId);
}

bool LevelController::IsWeekCompleted(GameMode mode, int week) const {
  const WeekInfo* info = FindWeekInfo(week);
  return info && PlayerDataPrefs::IsWeekCompleted(mode, info->weekId);
}

void LevelController::SetWeekUnlockStatus(GameMode mode, int week, int value) const {
  if (const WeekInfo* info = FindWeekInfo(week)) PlayerDataPrefs::SetWeekUnlocked(mode, info->weekId, value);
}

void LevelController::SetWeekCompleteStatus(GameMode mode, int week, int value) const {
  if (const WeekInfo* info = FindWeekInfo(week)) PlayerDataPrefs::SetWeekCompleted(mode, info->weekId, value);
}

int LevelController::GetMaxWeekUnlocked(GameMode mode) const {
  // Rows ascend by week, so the first hit from the back is the highest. Gaps do not matter: with
  // weeks 1 and 4 unlocked the result is 4. With nothing unlocked it is 0.
  for (auto it = weeksInfo.rbegin(); it != weeksInfo.rend(); ++it)
    if (PlayerDataPrefs::IsWeekUnlocked(mode, it->weekId)) return it->week;
  return 0;
}

bool LevelController::IsClearWeek() const {
  if (gameMode != GameMode::StoryMode && gameMode != GameMode::StoryModeNoteUp) return false;
  const SongPtr current = GetCurrentSong();
  if (!current) return false;
  const SongPtr next = GetNextSong();
  // The week is over when the following song belongs to another week or when there is none.
  // Outside the two story modes the answer is false before any song is looked at.
  return !next || next->week != current->week;
}
