/*
 * Builds a small reward setup with known contents for each test, and offers short helpers to hand
 * rewards out and read back what was stored. A RewardWorld is put together in a fixed order: note
 * list, songs, characters, the optional hook for saved data, and last the reward system, which
 * starts in the one frame that is run. Tests then call Grant and read Unlocked, which takes the
 * stored keys from the log, so the two work as a pair. While a world lives, the engine's content
 * root points into its own data folder.
 */
#pragma once
// The reward suites' world: a play state over a small catalogue, the three
// character roles, a note-theme list in a fixture content folder, and a
// RewardSystem with its popup. The shared generator is seeded per world.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "cosmetics/SelectedCharacterResource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/UIFactory.h"
#include "rewards/core/RewardData.h"
#include "rewards/core/RewardPopupView.h"
#include "save/PlayerDataPrefs.h"
#include "util/RandomUtil.h"

namespace reward_test {

// Only the size and the identity of the sprite matter: tests compare pointers to see which item is
// on screen.
inline std::shared_ptr<engine::Sprite> Picture(int width, int height) {
  auto texture = std::make_shared<engine::Texture2D>(width, height);
  return engine::Sprite::Create(texture);
}

// `special` has three cases: a name asks for that item, "" asks for `num` random ones, and nullopt
// means that no name was given at all, which the song rewards treat like a name that finds
// nothing.
inline std::shared_ptr<RewardData> Reward(RewardType type, int num, std::optional<std::string> special) {
  auto reward = std::make_shared<RewardData>();
  reward->rewardType = type;
  reward->num = num;
  reward->specialRewardId = std::move(special);
  return reward;
}

struct ContentRoot {
  // The old root is saved in the initialiser, before the body replaces it. Two worlds in one test
  // end in reverse order, so each puts back the root it found.
  explicit ContentRoot(std::filesystem::path root) : previous(engine::Resources::contentRoot()) {
    engine::Resources::set_contentRoot(std::move(root));
  }
  ~ContentRoot() { engine::Resources::set_contentRoot(previous); }
  std::filesystem::path previous;
};

struct RewardWorld {
  // `beforeRewardSystem` runs once the catalogue and the roles exist, before
  // the reward system is made (what an earlier run left in saved data).
  explicit RewardWorld(const std::function<void()>& beforeRewardSystem = {}) : content(app.dataFolder() / "content") {
    // A fixed seed makes the random picks the same on each run.
    RandomUtil::Seed(11);
    WriteNotes(R"({"listNotesThemeData": [
      {"id": "default-note"}, {"id": "neon"}, {"id": "ember"}, {"id": "event-star", "canUnlockByAds": false}]})");
    level = engine::World::Current()->BuildWithHooksHeld(
        [] { return engine::GameObject::New("Play state")->AddComponent<LevelController>(); });
    level->songData = std::make_shared<SongData>();
    AddSong("song1", "Song One", true, true);
    AddSong("song2", "Song Two", true, false);   // no background to choose
    AddSong("song3", "Song Three", false, true);  // neither in the build nor downloaded
    AddSong("default-song", "Default", true, true);

    auto* selected = engine::GameObject::New("Selected")->AddComponent<SelectedCharacterResource>();
    selected->heroes = Roles({"default-bf", "hero-azure", "hero-lime", "hero-crimson", "hero-star"});
    // `back()` is "hero-star", so the order of the ids above matters: a hero appended after it
    // would become the one kept out of random picks.
    selected->heroes->characterResources.back()->canUnlockByAds = false;
    selected->companions = Roles({"default-gf", "companion-azure"});
    selected->opponents = Roles({"default-op", "opponent-azure"});
    // The local pointer hides the member of the same name, hence `this->`.
    this->selected = selected;

    if (beforeRewardSystem) beforeRewardSystem();
    auto* canvas = engine::NewCanvas("Canvas");
    system = RewardPopupView::Build(canvas->transform());
    popup = system->rewardReceivedPopup.get();
    // The reward system starts in this frame and pays owed rewards, so the log may already hold
    // grants before a test calls Grant.
    app.RunFrames(1);
  }

  void WriteNotes(const std::string& json) {
    std::filesystem::create_directories(app.dataFolder() / "content" / "cosmetics");
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // An existing list is overwritten.
    std::ofstream(app.dataFolder() / "content" / "cosmetics" / "ListNoteResourceCollection.json") << json;
  }
  void RemoveNotes() { std::filesystem::remove(app.dataFolder() / "content" / "cosmetics" / "ListNoteResourceCollection.json"); }

  void AddSong(const std::string& id, const std::string& name, bool inBuild, bool background) {
    auto song = std::make_shared<Song>();
    song->id = id;
    song->songName = name;
    song->isIncludeInBuild = inBuild;
    song->isSelectBackground = background;
    level->songData->listSong.push_back(song);
  }

  std::shared_ptr<CharacterResourceCollection> Roles(const std::vector<std::string>& ids) {
    auto collection = std::make_shared<CharacterResourceCollection>();
    for (const std::string& id : ids) {
      auto resource = std::make_shared<CharacterResource>(id, Picture(64, 64));
      // Shares the sprite with the resource, so tests can look up the expected icon by id. The ids
      // must differ across the three roles, or a later one replaces an earlier icon.
      icons[id] = resource->iconSprite;
      collection->characterResources.push_back(resource);
    }
    return collection;
  }

  // The keys the last grants stored, in order, from their log lines.
  std::vector<std::string> Unlocked() {
    std::vector<std::string> keys;
    const std::string mark = "Reward unlocked: ";
    for (const auto& line : app.logs().lines())
      if (line.text.rfind(mark, 0) == 0) keys.push_back(line.text.substr(mark.size()));
    return keys;
  }

  void Grant(const RewardList& rewards) {
    // Cleared first, so that Unlocked reports this list only.
    app.logs().Clear();
    system->HandleReceivedRewards(rewards);
  }

  // Must stay ahead of `content`, whose initialiser asks the engine for its data folder.
  engine::testing::HeadlessEngine app;
  ContentRoot content;
  LevelController* level = nullptr;
  SelectedCharacterResource* selected = nullptr;
  RewardSystem* system = nullptr;
  RewardReceivedPopup* popup = nullptr;
  std::map<std::string, std::shared_ptr<engine::Sprite>> icons;
};

}  // namespace reward_test
