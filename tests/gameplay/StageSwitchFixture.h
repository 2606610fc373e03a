#pragma once
// A base stage with an AllModLoader over test sub-stages, in a running game
// whose music time the test sets. Each sub-stage template counts how often
// it is built and keeps the built roots, so a test sees double builds and
// leaks.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TriggerFixture.h"
#include "GameplayTestSupport.h"
#include "catalogue/TimingMap.h"
#include "engine/core/Template.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/AllModLoader.h"
#include "gameplay/MapData.h"
#include "ui/UiTemplates.h"

namespace gameplay_test {

struct SubStageCast {
  bool opponent = true;
  bool companion = false;
};

class StageSwitchFixture {
 public:
  explicit StageSwitchFixture(int poolSize = 5, double frameStep = 1.0 / 60.0) : app(frameStep) {
    UiTemplates::Register();
    engine::Resources::AddUnusedAssetRelease([unloads = unloads] { ++*unloads; });
    game.game->background = engine::Ref<engine::GameObject>(engine::GameObject::New("Background"));
    base = NewStage();
    base->companionPlayer = engine::Ref<Character>(NewCharacter("BaseCompanion", false, base->transform()));
    game.game->mapData = engine::Ref<MapData>(base);
    loader = base->gameObject()->AddComponent<AllModLoader>();
    loader->mapPoolSize = poolSize;
  }

  // Registers "maps/" + id with a hero and, as asked, an opponent and a companion.
  void AddSubStage(const std::string& id, SubStageCast cast = {}) {
    auto builds = builds_;
    engine::Template::Register("maps/" + id, [id, cast, builds](engine::Transform* parent) {
      engine::GameObject* root = engine::GameObject::New(id, parent);
      auto* stage = root->AddComponent<MapData>();
      stage->myPlayer = engine::Ref<Character>(NewCharacter(id + "-hero", true, root->transform()));
      if (cast.opponent) stage->opPlayer = engine::Ref<Character>(NewCharacter(id + "-rival", false, root->transform()));
      if (cast.companion)
        stage->companionPlayer = engine::Ref<Character>(NewCharacter(id + "-companion", false, root->transform()));
      (*builds)[id].emplace_back(root);
      return root;
    });
  }

  void Entry(float time, const std::string& id) { loader->listMapId.push_back(TimingMap{time, id, {}}); }

  // Frames until the first pool is in, then shows entry 0 as set-up does.
  void LoadAndShow() {
    app.RunUntil([this] { return loader->isLoadMapDone; }, 600);
    loader->SetCurrentMap();
  }

  // Sets the music time and runs until no switch or pool load is running.
  void PlayAt(float time) {
    game.clock->time = time;
    app.RunFrame();
    app.RunUntil([this] { return !loader->isChangingMap && loader->isLoadMapDone; }, 600);
  }

  int Builds(const std::string& id) const { return builds_->count(id) ? static_cast<int>(builds_->at(id).size()) : 0; }
  int LiveSubStages() const {
    int live = 0;
    for (const auto& [id, roots] : *builds_)
      for (const auto& root : roots) live += root ? 1 : 0;
    return live;
  }
  std::string ShownId() {
    TimingMap* current = loader->GetCurrentMap();
    return current && current->map && current->map->activeSelf() ? current->mapId : "";
  }
  bool Ticks(const engine::Ref<Character>& character) const {
    for (const auto& object : game.clock->listTick)
      if (character && object.get() == character->gameObject()) return true;
    return false;
  }

  engine::testing::HeadlessEngine app;
  SetTimeGame game;
  MapData* base = nullptr;
  AllModLoader* loader = nullptr;
  std::shared_ptr<int> unloads = std::make_shared<int>(0);

 private:
  std::shared_ptr<std::map<std::string, std::vector<engine::Ref<engine::GameObject>>>> builds_ =
      std::make_shared<std::map<std::string, std::vector<engine::Ref<engine::GameObject>>>>();
};

}  // namespace gameplay_test
