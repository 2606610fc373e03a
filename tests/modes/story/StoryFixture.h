#pragma once
// The story screens on a small catalogue: a play state in story mode whose
// weeks 0, 1, 2, 3 and 5 have songs (week 4 holds only a free-play song, so
// story mode has none there and its last local week is 5; the catalogue's
// weeks are renumbered without gaps, so a story gap needs such a week), the built-in week templates registered, and builders for the week
// panel and a lone week map on a canvas. Week 1 has the id "week1", so the
// built-in template "weekselect/week1" is its own; the others are "w" + the
// number. Songs are "s<week>-<n>", named "Song <week>-<n>", sung by
// "Singer <week>".
#include <memory>
#include <string>
#include <vector>

#include "../../app/PlayStateFixture.h"
#include "ads/BannerAds.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "modes/story/WeekItemTemplates.h"
#include "modes/story/WeekMapContent.h"
#include "modes/story/WeekProgressionUI.h"
#include "modes/story/WeekSelect.h"
#include "modes/story/WeekSelectPanel.h"
#include "save/PlayerDataPrefs.h"

namespace story_test {

struct WeekSpec {
  int week;
  int songs;
  bool freePlayOnly = false;
};

inline std::string WeekIdOf(int week) { return week == 1 ? "week1" : "w" + std::to_string(week); }

inline std::shared_ptr<SongData> MakeStoryCatalogue(const std::vector<WeekSpec>& weeks) {
  std::vector<std::shared_ptr<Song>> songs;
  for (const WeekSpec& spec : weeks)
    for (int n = 0; n < spec.songs; ++n) {
      const std::string tag = std::to_string(spec.week) + "-" + std::to_string(n);
      auto song = play_state_test::MakeSong("s" + tag, spec.week, WeekIdOf(spec.week));
      song->songName = "Song " + tag;
      song->singer = "Singer " + std::to_string(spec.week);
      song->isFreePlayOnly = spec.freePlayOnly;
      songs.push_back(song);
    }
  return play_state_test::MakeCatalogue(std::move(songs));
}

inline const std::vector<WeekSpec> kWeeks{{0, 1}, {1, 3}, {2, 2}, {3, 1}, {4, 1, true}, {5, 1}};

struct StoryFixture {
  explicit StoryFixture(std::shared_ptr<SongData> catalogue = MakeStoryCatalogue(kWeeks)) {
    WeekItemTemplates::Register();
    level = play_state_test::MakePlayState(std::move(catalogue));
    level->SetGameMode(GameMode::StoryMode);
    // The week tables as story mode sees its songs.
    level->PrepareListSong(level->songData);
  }

  void Unlock(int week, bool unlocked = true) const {
    level->SetWeekUnlockStatus(GameMode::StoryMode, week, unlocked ? 1 : 0);
  }
  void Banners(int count) const {
    BannerAds::listWeekBanner.clear();
    for (int i = 0; i < count; ++i)
      BannerAds::listWeekBanner.push_back(BannerData{"banner week " + std::to_string(i), "text " + std::to_string(i), "android", "", "", "", ""});
  }

  // The week panel on a canvas of its own, built as a scene builder does;
  // its hooks run at once, its first frame (Start) comes with the next frame.
  WeekSelect* BuildPanel() {
    panel = engine::World::Current()->BuildWithHooksHeld([] {
      engine::Canvas* canvas = engine::NewCanvas("Canvas");
      engine::GameObject* object = engine::NewUIObject("WeekSelect", canvas->transform(), {540, 960});
      return WeekSelectPanel::Build(*object);
    });
    return panel;
  }

  // A week map on a canvas of its own, with `nodeTemplate` or the built-in one.
  WeekProgressionUI* BuildMap(std::shared_ptr<engine::Template> nodeTemplate = nullptr) {
    map = engine::World::Current()->BuildWithHooksHeld([&] {
      engine::Canvas* canvas = engine::NewCanvas("Canvas");
      WeekProgressionUI* built = WeekMapContent::BuildMap(canvas->transform(), {520, 250}, {});
      if (nodeTemplate) built->weekItemTemplate = std::move(nodeTemplate);
      return built;
    });
    return map;
  }

  engine::GameObject* Find(const std::string& path) const {
    engine::Transform* found = panel->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
  }
  bool Shown(const std::string& path) const { return Find(path) && Find(path)->activeInHierarchy(); }
  std::string Label() const { return panel->currentWeek->text; }
  int Week() const { return level->currentWeek; }

  WeekProgressionItem* Node(int week) const {
    for (const auto& node : map->weekItems)
      if (node && node->week == week) return node.get();
    return nullptr;
  }

  engine::testing::HeadlessEngine app;
  LevelController* level = nullptr;
  WeekSelect* panel = nullptr;
  WeekProgressionUI* map = nullptr;
};

}  // namespace story_test
