#pragma once
// A world with a play state listing two songs, and the small parts the
// achievement suites build their cases from: activities of a finished song,
// a lost game and a fired action, and a filter that records its questions.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "achievements/ActionEventActivity.h"
#include "achievements/GameRecordActivity.h"
#include "achievements/SongFinishedActivity.h"
#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/SongFilter.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/AppPaths.h"
#include "engine/testing/HeadlessEngine.h"
#include "save/IAchievementStore.h"
#include "save/StoreRegistry.h"

namespace achievement_test {

inline IAchievementStore& Store() { return StoreRegistry::Instance().GetAchievementStore(); }

inline std::shared_ptr<GameResultRecord> Record(const std::string& songId) {
  auto record = std::make_shared<GameResultRecord>();
  record->SetSongId(songId);
  return record;
}
inline std::shared_ptr<SongFinishedActivity> Finished(const std::string& songId = "song1") {
  return std::make_shared<SongFinishedActivity>(Record(songId));
}
inline std::shared_ptr<GameRecordActivity> Lost(const std::string& songId = "song1") {
  return std::make_shared<GameRecordActivity>(Record(songId));
}
inline std::shared_ptr<ActionEventActivity> Action(const std::string& eventId) {
  auto asset = std::make_shared<ActionEvent>();
  asset->eventId = eventId;
  return std::make_shared<ActionEventActivity>(asset);
}

// Answers `answer` (or raises `error` when set) and records the achievement
// id it was asked for.
class ProbeFilter : public BaseAchievementFilter {
 public:
  explicit ProbeFilter(bool answer = true, AchievementProgress progress = AchievementProgress::Empty())
      : answer(answer), progress(progress) {}
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override {
    asked.push_back(achievementId);
    events.push_back(gameEvent);
    if (!error.empty()) throw std::runtime_error(error);
    return answer;
  }
  AchievementProgress Progress() override { return progress; }
  std::string Description() override { return "probe"; }

  bool answer;
  AchievementProgress progress;
  std::string error;
  std::vector<std::string> asked;
  std::vector<std::shared_ptr<IGameEvent>> events;
};

// The design event ids the local analytics service recorded.
inline std::vector<std::string> DesignEvents() {
  std::vector<std::string> events;
  std::ifstream in(engine::AppPaths::persistentDataPath() / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_discarded() && event.value("category", "") == "design") events.push_back(event.value("eventId", ""));
  }
  return events;
}

struct AchievementWorld {
  AchievementWorld() {
    level = engine::World::Current()->BuildWithHooksHeld(
        [] { return engine::GameObject::New("Play state")->AddComponent<LevelController>(); });
    auto one = std::make_shared<Song>("song1", "song1", "Song One", "First Singer", true, false, true, true);
    one->week = 1;
    auto two = std::make_shared<Song>("song2", "song2", "Song Two", "Second Singer", true, false, true, true);
    two->week = 2;
    level->listSong = {one, two};
  }

  engine::testing::HeadlessEngine app;
  LevelController* level = nullptr;
};

// A song filter aimed at the song `id` itself, not at a place in the list.
inline std::shared_ptr<SongFilter> SongById(std::string id) {
  auto filter = std::make_shared<SongFilter>();
  filter->targetSpecificSong = true;
  filter->songId = std::move(id);
  return filter;
}

// The filter read under `id`, as the kind a test expects; a missing id or
// another kind fails the test with its reason.
template <class Filter>
Filter& As(const std::map<std::string, FilterPtr>& filters, const std::string& id) {
  auto it = filters.find(id);
  if (it == filters.end()) throw std::runtime_error("no filter " + id);
  auto* filter = dynamic_cast<Filter*>(it->second.get());
  if (!filter) throw std::runtime_error("filter " + id + " is of another kind");
  return *filter;
}

}  // namespace achievement_test
