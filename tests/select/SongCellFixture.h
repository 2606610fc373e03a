#pragma once
// A song list scene for the cell tests: "LevelSelect2" holds a scene
// controller, GameStatic, a toast holder and one free-play song cell built
// from the cell template; "Game", "GameDownToUp" and "Home" are empty flow
// scenes. The play state has a small catalogue; the ads manager is made by
// each test after it has set the local provider's behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "app/PlayStateFixture.h"
#include "app/SceneFlowFixture.h"
#include "main/GameContent.h"
#include "catalogue/CatalogueContent.h"
#include "catalogue/CatalogueFixture.h"
#include "engine/assets/AssetPackService.h"
#include "engine/core/Objects.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "select/SongCellTemplates.h"
#include "select/SongUI.h"
#include "ui/CommonPopup.h"
#include "ui/ToastHolder.h"

namespace select_test {

using scene_flow_test::DesignEvents;
using scene_flow_test::FlowController;

inline constexpr const char* kRemoteUrl = "https://cdn.test/bundles/remote";

inline int Count(const std::vector<std::string>& events, const std::string& event) {
  return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// Whether a toast (or any label) shows `message` now.
inline bool TextShown(const std::string& message) {
  for (engine::Text* text : engine::FindObjectsOfType<engine::Text>())
    if (text->text == message && text->gameObject()->activeInHierarchy()) return true;
  return false;
}

inline bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// The scene's common popup: a container with four buttons and an icon.
inline void BuildPopup(engine::Transform* root) {
  engine::GameObject* holder = engine::NewUIObject("CommonPopup", root, {540, 960});
  auto* popup = holder->AddComponent<CommonPopup>();
  engine::GameObject* container = engine::NewUIObject("Container", holder->transform(), {540, 960});
  popup->container = container;
  popup->titleText = engine::NewLabel("Title", container->transform(), {400, 40}, {}, "x", 20);
  popup->messageText = engine::NewLabel("Message", container->transform(), {400, 200}, {}, "", 20);
  engine::Ref<engine::Text>* captions[] = {&popup->button1Text, &popup->button2Text, &popup->button3Text,
                                           &popup->button4Text};
  engine::Ref<engine::Button>* buttons[] = {&popup->button1, &popup->button2, &popup->button3, &popup->button4};
  for (int i = 0; i < 4; ++i) {
    *buttons[i] = engine::NewButton("Button" + std::to_string(i + 1), container->transform(), {100, 60},
                                    {-200.0f + 130 * i, -200}, engine::Color::White(), "", 20);
    *captions[i] = (*buttons[i])->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
  }
  popup->icon = engine::NewUIObject("Icon", container->transform(), {80, 80})->AddComponent<engine::Image>();
  popup->iconNoWifi = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8));
  container->SetActive(false);
}

class SongCellWorld : public scene_flow_test::SceneFlowWorld {
 protected:
  void SetUp() override {
    SceneFlowWorld::SetUp();
    ads->set_deliverFromWorkerThread(false);
    RegisterGameTemplates();
    CatalogueContent::RegisterForWorld();
    for (const char* name : {"Game", "GameDownToUp", "Home"}) scene_flow_test::RegisterFlowScene(name);
    engine::SceneRegistry::Register("LevelSelect2", [this] { BuildListScene(); });
    fake = &app.UseFakeHttp();
    fake->Route("GET", kRemoteUrl).Fail();
    GameConstants::CSDISU = "https://chat.example.com/invite";
    engine::LinkOpener::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });

    built = play_state_test::MakeSong("song1", 0);
    built->songName = "First";
    built->singer = "Singer One";
    plain = play_state_test::MakeSong("plain", 0);
    plain->hasNoteUpMode = false;
    remote = play_state_test::MakeSong("remote", 1, "w-nowhere");
    remote->isIncludeInBuild = false;
    remote->SaveAssetUrl(kRemoteUrl, Difficulty::normal);
    level = play_state_test::MakePlayState(play_state_test::MakeCatalogue({built, plain, remote}));
  }

  // Loads the list scene; call after setting the ads and the switches.
  void Open() {
    screen = Enter("LevelSelect2");
    app.RunFrame();
    cell = engine::FindObjectOfType<SongUI>();
    ASSERT_NE(cell, nullptr);
  }
  // A song outside the build whose stage comes in its week's asset pack,
  // written into the data folder's packs.
  std::shared_ptr<Song> PackedSong() {
    const std::filesystem::path packs = app.dataFolder() / "store-packs";
    catalogue_test::WriteFile(packs / "w-pack",
                              catalogue_test::BundleText({{"packed", "prefab", catalogue_test::Prefab("packed")}}));
    engine::AssetPackConfig config;
    config.folder = packs;
    config.fileExtension = "";
    engine::AssetPackService::Get().Configure(config);
    auto packed = play_state_test::MakeSong("packed", 1, "w-pack");
    packed->isIncludeInBuild = false;
    return packed;
  }
  // The ads manager over the provider as the test configured it, with its
  // preloads done.
  void StartAds() {
    MakeAdsManager();
    // The ads load once the provider has initialised; no interstitial shows
    // in the first 5 s of real time.
    app.RunFor(6);
    interstitialLoadsAtStart = ads->interstitialLoads;
  }
  int interstitialLoadsAtStart = 0;
  void NoAds() {
    engine::LocalAdBehaviour none;
    none.failToLoad = true;
    for (engine::AdKind kind :
         {engine::AdKind::Rewarded, engine::AdKind::RewardedInterstitial, engine::AdKind::Interstitial})
      ads->Configure(kind, none);
  }
  void Show(const std::shared_ptr<Song>& song, bool unlocked, int adsLeft = 0, int totalAds = 0) {
    cell->SetInfo("1", song, 0, adsLeft, false, unlocked, totalAds);
  }
  bool PopupOpen() const {
    CommonPopup* popup = CommonPopup::ins.get();
    return popup && popup->container && popup->container->activeSelf();
  }
  std::string AdsText() const { return cell->numAdsRemainText->text; }

  bool withPopup = false;
  bool withOptionCell = false;
  engine::FakeWebTransport* fake = nullptr;
  std::vector<std::string> opened;
  std::shared_ptr<Song> built, plain, remote;
  LevelController* level = nullptr;
  FlowController* screen = nullptr;
  SongUI* cell = nullptr;

 private:
  void BuildListScene() {
    engine::GameObject::New("Controller")->AddComponent<FlowController>();
    engine::GameObject::New("GameStatic")->AddComponent<GameStatic>();
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    SongCellTemplates::BuildSongCell(canvas->transform(), GameMode::FreePlay, withOptionCell);
    engine::NewUIObject("Toasts", canvas->transform(), {540, 200})->AddComponent<ToastHolder>();
    if (withPopup) BuildPopup(canvas->transform());
  }
};

}  // namespace select_test
