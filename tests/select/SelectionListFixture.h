#pragma once
// A selection list on a small screen for the list-base tests: three cells
// "a", "b", "c" under one parent (the first named in listSpriteDefault), the
// use, ad, coin and voice buttons, the three texts, a preview holder, a
// scene controller, a toast holder and the ads manager over the local
// provider. Preview templates are registered by each test as it needs
// them, under the list's folder "chars".
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SongCellFixture.h"
#include "cosmetics/CharacterResource.h"
#include "cosmetics/CharacterVoiceButton.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/store/AppPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "save/PlayerDataPrefs.h"
#include "select/CharacterSelect.h"
#include "select/CharacterSelectCell.h"
#include "ui/ToastHolder.h"

namespace select_test {

// Counts the bundle releases asked of it.
class CountingResource : public CharacterResource {
 public:
  using CharacterResource::CharacterResource;
  int unloads = 0;
  void UnloadBundle() override { ++unloads; }
};

// The analytics lines of one category.
inline std::vector<nlohmann::json> AnalyticsLines(const std::string& category) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(engine::AppPaths::persistentDataPath() / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    auto event = nlohmann::json::parse(line);
    if (event.value("category", "") == category) lines.push_back(event);
  }
  return lines;
}

class SelectionListWorld : public scene_flow_test::SceneFlowWorld {
 protected:
  static constexpr const char* kSelectId = "TEST-";

  void SetUp() override {
    SceneFlowWorld::SetUp();
    ads->set_deliverFromWorkerThread(false);
    scene_flow_test::RegisterFlowScene("EventScene");
    engine::SceneRegistry::Register("Select", [this] { BuildScene(); });
  }

  // Loads the scene with the list built inactive, so the test sets it up
  // before its first enabling (Open).
  void Load() {
    ASSERT_TRUE(app.LoadScene("Select"));
    app.RunFrame();
  }
  // The ads manager with its preloads done.
  void StartAds() {
    MakeAdsManager();
    // The ads load once the provider has initialised; no interstitial shows
    // in the first 5 s of real time.
    app.RunFor(6);
    interstitialLoadsAtStart = ads->interstitialLoads;
  }
  int interstitialLoadsAtStart = 0;
  void AdsBehave(const engine::LocalAdBehaviour& behaviour) {
    for (engine::AdKind kind :
         {engine::AdKind::Rewarded, engine::AdKind::RewardedInterstitial, engine::AdKind::Interstitial})
      ads->Configure(kind, behaviour);
  }
  // Registers "chars/<name>": a root named `name` that `dress` fills.
  static void RegisterPreview(const std::string& name,
                              std::function<void(engine::GameObject&)> dress = [](engine::GameObject&) {}) {
    engine::Template::Register("chars/" + name, [name, dress](engine::Transform* parent) {
      engine::GameObject* root = engine::GameObject::New(name, parent);
      dress(*root);
      return root;
    });
  }
  // The objects in the preview holder (destroyed ones go at the end of
  // the frame that destroyed them).
  std::vector<engine::GameObject*> Previews() const {
    std::vector<engine::GameObject*> shown;
    engine::Transform* holder = list->tCharacterShow.get();
    for (int i = 0; i < holder->childCount(); ++i) shown.push_back(holder->GetChild(i)->gameObject());
    return shown;
  }
  // Runs until the preview holder shows one object; that object or nullptr.
  engine::GameObject* PreviewAfterLoad(int frames = 10) {
    app.RunFrames(frames);
    return OnlyPreview();
  }
  engine::GameObject* OnlyPreview() const {
    auto shown = Previews();
    return shown.size() == 1 ? shown.front() : nullptr;
  }
  std::string AdsButtonText() const { return list->gButtonUnlockAds->GetComponentInChildren<engine::Text>(true)->text; }
  bool AdsButtonInUseShown() const { return list->gButtonUnlockAds->transform()->Find("InUse")->gameObject()->activeSelf(); }
  static std::string Marks(const CharacterSelectCell& cell) {
    return std::string(cell.isLock ? "L" : "-") + (cell.isSelect ? "S" : "-") + (cell.isInUse ? "U" : "-");
  }

  bool withSceneController = true;
  CharacterSelect* list = nullptr;
  std::vector<CharacterSelectCell*> cells;
  std::vector<std::shared_ptr<CountingResource>> resources;

 private:
  void BuildScene() {
    if (withSceneController) engine::GameObject::New("Controller")->AddComponent<scene_flow_test::FlowController>();
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    engine::Transform* root = canvas->transform();
    engine::NewUIObject("Toasts", root, {540, 200})->AddComponent<ToastHolder>();
    engine::GameObject* box = engine::NewUIObject("ListIconTest", root, {540, 900});
    box->SetActive(false);
    list = box->AddComponent<CharacterSelect>();
    list->selectId = kSelectId;
    list->listSpriteDefault = {"a"};
    engine::GameObject* icons = engine::NewUIObject("Icons", box->transform(), {540, 200});
    list->tParentIcon = icons->transform();
    list->tCharacterShow = engine::GameObject::New("Show", box->transform())->transform();
    auto button = [&](const char* name) {
      return engine::Ref<engine::GameObject>(
          engine::NewButton(name, box->transform(), {100, 50}, {}, engine::Color::White(), "", 20)->gameObject());
    };
    list->gButtonUse = button("Use");
    list->gButtonUnlockAds = button("Ads");
    engine::NewUIObject("InUse", list->gButtonUnlockAds->transform(), {20, 20});
    list->gButtonUnlockCoin = button("Coin");
    list->gButtonVoice = button("Voice");
    list->gButtonVoice->AddComponent<CharacterVoiceButton>();
    list->tCoinNumber = engine::NewLabel("CoinNumber", box->transform(), {100, 40}, {}, "", 20);
    list->tName = engine::NewLabel("Name", box->transform(), {100, 40}, {}, "", 20);
    list->tDescription = engine::NewLabel("Description", box->transform(), {100, 40}, {}, "", 20);
    cells.clear();
    resources.clear();
    for (const char* name : {"a", "b", "c"}) {
      engine::GameObject* go = engine::NewUIObject(std::string("Cell-") + name, icons->transform(), {60, 60});
      auto* cell = go->AddComponent<CharacterSelectCell>();
      cell->image = go->AddComponent<engine::Image>();
      for (auto [mark, field] : {std::pair{"Lock", &cell->gLock}, {"Select", &cell->gSelect}, {"InUseMark", &cell->gInUse}})
        *field = engine::NewUIObject(mark, go->transform(), {10, 10});
      cell->characterModel = name;
      cell->characterName = std::string("Name ") + name;
      cell->characterDescription = std::string("About ") + name;
      auto resource = std::make_shared<CountingResource>(name, nullptr);
      cell->SetCharacterResource(resource);
      resources.push_back(resource);
      cells.push_back(cell);
    }
  }
};

}  // namespace select_test
