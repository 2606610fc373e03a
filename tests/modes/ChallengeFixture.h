#pragma once
// The challenge road map over the shipped sample map
// (content/challenges/ChallengeRoadMap.json) and a play state listing
// song1 ("Song One", in the build) and song2 ("Song Two", which this
// catalogue lists as not in the build and with nothing to fetch, so its
// download fails). The four challenge game scenes and mode select are empty
// flow scenes; "Challenge" is the real scene builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../app/PlayStateFixture.h"
#include "../app/SceneFlowFixture.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "modes/challenge/BaseChallenge.h"
#include "modes/challenge/ChallengeController.h"
#include "modes/challenge/ChallengeRoadMap.h"
#include "modes/challenge/ChallengeScene.h"
#include "save/IProgressStore.h"
#include "save/StoreRegistry.h"

namespace challenge_test {

inline IProgressStore& Marks() { return StoreRegistry::Instance().GetProgressStore(); }

// Every challenge reached from the map's start, by id.
inline std::map<std::string, std::shared_ptr<BaseChallenge>> ById(const ChallengeRoadMap& map) {
  std::map<std::string, std::shared_ptr<BaseChallenge>> found;
  std::vector<std::shared_ptr<BaseChallenge>> open;
  if (map.start) open.push_back(map.start);
  while (!open.empty()) {
    auto challenge = open.back();
    open.pop_back();
    if (!found.emplace(challenge->id, challenge).second) continue;
    for (const auto& next : challenge->NextChallenges()) open.push_back(next);
  }
  return found;
}

inline std::shared_ptr<ChallengeAchievement> AchievementOf(const BaseChallenge& challenge, const std::string& id) {
  for (const auto& achievement : challenge.ChallengeAchievements())
    if (achievement->id == id) return achievement;
  return nullptr;
}

inline std::shared_ptr<ChallengeRoadMap> SampleMap() {
  return engine::Resources::Load<ChallengeRoadMap>(ChallengeRoadMap::kResourcePath);
}

// Whether an active label shows exactly `message`.
inline bool TextShown(const std::string& message) {
  for (engine::Text* text : engine::FindObjectsOfType<engine::Text>())
    if (text->text == message && text->gameObject()->activeInHierarchy()) return true;
  return false;
}

inline int Count(const std::vector<std::string>& events, const std::string& event) {
  return static_cast<int>(std::count(events.begin(), events.end(), event));
}

inline std::shared_ptr<SongData> Catalogue() {
  auto one = play_state_test::MakeSong("song1", 1);
  one->songName = "Song One";
  auto two = play_state_test::MakeSong("song2", 2);
  two->songName = "Song Two";
  two->isIncludeInBuild = false;
  return play_state_test::MakeCatalogue({one, two});
}

class ChallengeWorld : public scene_flow_test::SceneFlowWorld {
 protected:
  LevelController* level = nullptr;

  void SetUp() override {
    SceneFlowWorld::SetUp();
    ads->set_deliverFromWorkerThread(false);
    ChallengeScene::Register();
    for (const char* name : {"GameChallenge", "GameChallengeDownToUp", "GameChallengeSkipstone",
                             "GameChallengeShooting", "ModeSelect2"})
      scene_flow_test::RegisterFlowScene(name);
    level = play_state_test::MakePlayState(Catalogue());
  }

  // Opens "Challenge" at once and runs its first frames.
  ChallengeController* Open() {
    EXPECT_TRUE(app.LoadScene(std::string(ChallengeScene::kName)));
    app.RunFrames(3);
    return engine::FindObjectOfType<ChallengeController>();
  }
  engine::GameObject* Find(const std::string& path) {
    return engine::Find("Canvas/" + path);
  }
};

}  // namespace challenge_test
