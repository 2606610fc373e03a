/*
 * Turns a list of filters into verdicts and texts, and keeps the result as marks in the progress
 * store. Match asks the whole list about a finished song, while IsBroke and the update texts use
 * just the entries that also implement IResultRecordFilter. The got-over methods hold no state of
 * their own: they pass the challenge id and this achievement's id to the store, so one achievement
 * can stand differently under two challenges.
 */
#include "modes/challenge/ChallengeAchievement.h"

#include "achievements/GameResultActivity.h"
#include "achievements/SongFinishedActivity.h"
#include "achievements/filters/FilterLines.h"
#include "achievements/filters/IResultRecordFilter.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/log/Log.h"
#include "save/IProgressStore.h"
#include "save/StoreRegistry.h"
#include "util/TextUtil.h"

namespace {

IProgressStore& Marks() { return StoreRegistry::Instance().GetProgressStore(); }

}  // namespace

bool ChallengeAchievement::Match(const IGameActivity* activity) {
  // A null activity fails this cast as well, so it is answered with false before the dereference
  // below.
  if (!dynamic_cast<const SongFinishedActivity*>(activity)) return false;
  bool passed = true;
  for (const FilterPtr& filter : filters) {
    if (!filter) continue;
    filter->SetAchievementId(id);
    // The filter call stands left of && so that it runs even after a failure: with answers false,
    // true the second filter is still asked, and the result stays false.
    passed = filter->Match(activity->ToGameEvent()) && passed;
  }
  return passed;
}

std::string ChallengeAchievement::SongId() {
  if (!songFilter) return {};
  std::shared_ptr<Song> song = songFilter->GetTargetSong();
  return song ? song->id : std::string();
}

std::shared_ptr<Song> ChallengeAchievement::ListedSong() {
  const std::string songId = SongId();
  LevelController* level = LevelController::ins.get();
  // An empty id skips the lookup, so a missing filter, a missing level and an unlisted song all
  // end in the same error below.
  std::shared_ptr<Song> song = level && !songId.empty() ? level->GetSong(songId) : nullptr;
  if (!song)
    engine::Log::Error("Challenge achievement " + id + ": song " + (songFilter ? songFilter->songId : std::string()) +
                       " is not in the song list");
  return song;
}

std::vector<GameMode> ChallengeAchievement::GameModes() const {
  // Callers can take front() of the result without a check, because it is never empty.
  if (gameModes.empty()) return {GameMode::FreePlay};
  return gameModes;
}

std::string ChallengeAchievement::Description() {
  std::vector<std::string> lines;
  for (const FilterPtr& filter : filters)
    if (filter) lines.push_back(filter->Description());
  return TextUtil::Join(lines, "\n");
}

std::vector<IResultRecordFilter*> ChallengeAchievement::GetCheckerFilters() const {
  std::vector<IResultRecordFilter*> checkers;
  // A null entry casts to null and drops out here. The pointers are borrowed from `filters` and
  // hold only while that list keeps its entries.
  for (const FilterPtr& filter : filters)
    if (auto* checker = dynamic_cast<IResultRecordFilter*>(filter.get())) checkers.push_back(checker);
  return checkers;
}

bool ChallengeAchievement::IsBroke(const GameResultRecord& matchRecorder) {
  // Asked after every hit: the filters are walked where they are.
  for (const FilterPtr& filter : filters)
    if (auto* checker = dynamic_cast<IResultRecordFilter*>(filter.get()); checker && checker->IsBroke(matchRecorder))
      return true;
  return false;
}

std::string ChallengeAchievement::LiveUpdate(const GameResultRecord& matchRecorder) {
  std::string text;
  LiveUpdateInto(matchRecorder, text);
  return text;
}

void ChallengeAchievement::LiveUpdateInto(const GameResultRecord& matchRecorder, std::string& out) {
  out.clear();
  AppendFilterLines<IResultRecordFilter>(filters, out, [&](IResultRecordFilter& checker, std::string& text) {
    checker.AppendLiveUpdate(matchRecorder, text);
  });
}

std::string ChallengeAchievement::EndUpdate(const std::shared_ptr<GameResultActivity>& context) {
  std::vector<std::string> lines;
  for (IResultRecordFilter* checker : GetCheckerFilters()) lines.push_back("- " + checker->EndUpdate(context));
  return TextUtil::Join(lines, "\n");
}

void ChallengeAchievement::SetGotOver(const std::string& challengeId) {
  Marks().SetGotOver(challengeId, id);
  // Winning by play replaces an earlier pass by ad; without this line the achievement would still
  // count as passed by ad.
  Marks().ClearGotOverByAds(challengeId, id);
}

void ChallengeAchievement::SetGotOverByAds(const std::string& challengeId) {
  Marks().SetGotOver(challengeId, id);
  Marks().SetGotOverByAds(challengeId, id);
}

bool ChallengeAchievement::IsGotOver(const std::string& challengeId) const { return Marks().IsGotOver(challengeId, id); }

bool ChallengeAchievement::IsGotOverByAds(const std::string& challengeId) const {
  return Marks().IsGotOverByAds(challengeId, id);
}

std::vector<IKeywordFilter*> ChallengeAchievement::KeyworkFilters() {
  std::vector<IKeywordFilter*> keywords = BaseAchievement::KeyworkFilters();
  if (songFilter) keywords.push_back(songFilter.get());
  return keywords;
}
