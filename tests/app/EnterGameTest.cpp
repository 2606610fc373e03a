// The enter-game routines: a song in the build goes straight into the game
// scene; a song whose download fails ends in the shared popup (or, without
// one, back home, with a toast from the next-level routine), with one
// analytics event and the chosen difficulty kept.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayStateFixture.h"
#include "SceneFlowFixture.h"
#include "app/GameConstants.h"
#include "main/GameContent.h"
#include "catalogue/CatalogueContent.h"
#include "engine/core/Objects.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "online/ApplicationClient.h"
#include "save/PlayerDataPrefs.h"
#include "ui/CommonPopup.h"
#include "ui/ToastHolder.h"
#include "ui/ToastManager.h"

using namespace scene_flow_test;
using engine::GameObject;
using engine::LogLevel;

namespace {

// Takes a flow screen through the enter-game and next-level routines, with one song that is in the
// build and one whose download always fails. Set-up fakes the web, records opened links, installs
// both songs and enters LevelSelect2; a test then starts a routine on that screen and runs frames
// until a scene or the popup appears. A test that wants the shared popup or a toast holder builds
// it first, and that decides how a failed download ends. The results are read from the play state,
// the overlay, the analytics events and the ad counter.
constexpr const char* kRemoteUrl = "https://cdn.test/bundles/remote";

// A popup kept across scenes, with its four buttons and an icon.
CommonPopup* MakeKeptPopup() {
  // The whole tree is wired inside one held build, so the popup's fields are filled by the time
  // its hooks run.
  return engine::World::Current()->BuildWithHooksHeld([] {
    engine::Canvas* canvas = engine::NewCanvas("PopupCanvas");
    // The popup has to survive the move to Home, where the second failed attempt opens it again.
    engine::DontDestroyOnLoad(canvas->gameObject());
    GameObject* root = engine::NewUIObject("CommonPopup", canvas->transform(), {540, 960});
    auto* popup = root->AddComponent<CommonPopup>();
    GameObject* container = engine::NewUIObject("Container", root->transform(), {540, 960});
    popup->container = container;
    popup->titleText = engine::NewUIObject("Title", container->transform(), {400, 40})->AddComponent<engine::Text>("x");
    popup->messageText = engine::NewUIObject("Message", container->transform(), {400, 200})->AddComponent<engine::Text>();
    // Both arrays point at the popup's own fields, so the loop below fills them directly. They
    // must list the buttons in the same order, or a caption would land on the wrong button.
    engine::Ref<engine::Text>* captions[] = {&popup->button1Text, &popup->button2Text, &popup->button3Text,
                                             &popup->button4Text};
    engine::Ref<engine::Button>* buttons[] = {&popup->button1, &popup->button2, &popup->button3, &popup->button4};
    for (int i = 0; i < 4; ++i) {
      // The buttons stand 130 apart, at x of -200, -70, 60 and 190.
      GameObject* b = engine::NewUIObject("Button" + std::to_string(i + 1), container->transform(), {100, 60},
                                          {-200.0f + 130 * i, -200});
      b->AddComponent<engine::Image>();
      *buttons[i] = b->AddComponent<engine::Button>();
      *captions[i] = engine::NewUIObject("Caption", b->transform(), {100, 60})->AddComponent<engine::Text>();
    }
    popup->icon = engine::NewUIObject("Icon", container->transform(), {80, 80})->AddComponent<engine::Image>();
    popup->iconNoWifi = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8));
    // Only the container is hidden. The root stays active, and PopupOpen reads the container's
    // state.
    container->SetActive(false);
    return popup;
  });
}

class EnterGame : public SceneFlowWorld {
 protected:
  void SetUp() override {
    SceneFlowWorld::SetUp();
    RegisterGameTemplates();
    CatalogueContent::RegisterForWorld();
    for (const char* name : {"LevelSelect2", "Game", "Home"}) RegisterFlowScene(name);
    fake = &app.UseFakeHttp();
    fake->Route("GET", kRemoteUrl).Fail();
    // Set after the base set-up, as a new world resets the constants. The popup test expects
    // exactly this link to be opened.
    GameConstants::CSDISU = "https://chat.example.com/invite";
    // Records the link and reports success, so no browser is started.
    engine::LinkOpener::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });

    built = play_state_test::MakeSong("built", 0);
    remote = play_state_test::MakeSong("remote", 1, "w-nowhere");
    // This flag sends the song down the download path, and the address saved next leads to the
    // route that fails.
    remote->isIncludeInBuild = false;
    remote->SaveAssetUrl(kRemoteUrl, Difficulty::hard);
    level = play_state_test::MakePlayState(play_state_test::MakeCatalogue({built, remote}));
    app.world().BuildWithHooksHeld(
        [] { return GameObject::New("Application client")->AddComponent<ApplicationClient>(); });
    screen = Enter("LevelSelect2");
    app.RunFrame();
  }

  // Each step is checked before the next is read, so a test without a popup gets false and no null
  // is followed.
  bool PopupOpen() {
    CommonPopup* popup = CommonPopup::ins.get();
    return popup && popup->container && popup->container->activeSelf();
  }
  int Count(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

  engine::FakeWebTransport* fake = nullptr;
  std::vector<std::string> opened;
  std::shared_ptr<Song> built, remote;
  // Unlike the screen, the play state is still read after the scene has changed.
  LevelController* level = nullptr;
  // Belongs to LevelSelect2, so the tests stop using it once another scene is active.
  FlowController* screen = nullptr;
};

TEST_F(EnterGame, ASongInTheBuildStartsTheGameAndLoadsItsSceneDirectly) {
  // The score and the mode start out different from what is expected below, so the test sees the
  // routine change them.
  level->currentScore = 70;
  level->gameMode = GameMode::StoryMode;
  // The fifth argument asks for the scene change and the last is the callback, left empty here.
  screen->StartCoroutine(screen->EnterGameCor(built, GameMode::FreePlay, Difficulty::hard, false, true, {}));
  ASSERT_TRUE(RunUntilActive("Game"));
  EXPECT_TRUE(fake->requests().empty()) << "nothing is downloaded";
  EXPECT_EQ(OneShotNames(app), (std::vector<std::string>{"confirmMenu"}));
  EXPECT_EQ(level->gameMode, GameMode::FreePlay);
  ASSERT_NE(level->GetCurrentSong(), nullptr);
  EXPECT_EQ(level->GetCurrentSong()->id, "built");
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hard);
  EXPECT_FALSE(level->isTryWeek);
  EXPECT_EQ(level->currentScore, 0) << "StartGame clears the running score";
  EXPECT_EQ(ads->interstitialLoads, 0) << "the direct load has no ad gate";
  EXPECT_TRUE(Overlay().isLoading()) << "the game scene ends the overlay";
}

TEST_F(EnterGame, WithoutTheSceneChangeTheCallbackRunsAndTheOverlayStaysUp) {
  int callbacks = 0;
  screen->StartCoroutine(
      screen->EnterGameCor(built, GameMode::FreePlay, Difficulty::easy, false, false, [&callbacks] { ++callbacks; }));
  app.RunFor(3);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "LevelSelect2");
  EXPECT_TRUE(Overlay().isLoading());
  EXPECT_TRUE(OverlayShown());
  // The flag and the overlay both stay set, so a caller that declines the scene change has to
  // finish the transition itself.
  EXPECT_TRUE(screen->isChangingScene);
}

TEST_F(EnterGame, AFailedDownloadShowsThePopupWhoseOkGoesHomeAndAllowsASecondAttempt) {
  MakeKeptPopup();
  // Kept so the test can show that a failed entry leaves the current song as it was.
  const int songIndex = level->currentSongId;
  screen->StartCoroutine(screen->EnterGameCor(remote, GameMode::StoryMode, Difficulty::hard, false, true, {}));
  ASSERT_TRUE(app.RunUntil([&] { return PopupOpen(); }, 2000));
  CommonPopup* popup = CommonPopup::ins.get();
  EXPECT_EQ(popup->messageText->text,
            "Download song fail, Please turn internet connection.\n\nIf bug still occur, contact us via discord to "
            "report bug");
  EXPECT_EQ(popup->titleText->text, "");
  EXPECT_EQ(popup->button1Text->text, "OK");
  EXPECT_EQ(popup->button2Text->text, "Contact Us");
  EXPECT_TRUE(popup->button2->gameObject()->activeSelf());
  EXPECT_FALSE(popup->button3->gameObject()->activeSelf());
  EXPECT_FALSE(popup->closeWhenTouchOut);
  EXPECT_EQ(popup->icon->sprite, popup->iconNoWifi);
  EXPECT_FALSE(Overlay().isLoading()) << "the overlay was ended";
  EXPECT_EQ(Count(DesignEvents(), "DownloadSongFail:remote"), 1);
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hard) << "the difficulty stays";
  // The routine was asked for story mode, yet the mode from set-up remains: of the requested play
  // state, only the difficulty is kept after a failed download.
  EXPECT_EQ(level->gameMode, GameMode::FreePlay) << "the mode is untouched";
  EXPECT_EQ(level->currentSongId, songIndex);
  // The confirm sound belongs to a successful entry, so none has played.
  EXPECT_TRUE(OneShotNames(app).empty());

  app.RunFor(1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "LevelSelect2") << "the player stays until OK";
  EXPECT_TRUE(screen->isChangingScene) << "no second attempt before OK";

  // Contact Us is pressed before OK because OK closes the popup.
  popup->OnClickButton2();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://chat.example.com/invite"}));
  EXPECT_TRUE(PopupOpen()) << "Contact Us only opens the link";

  popup->OnClickButton1();
  EXPECT_FALSE(PopupOpen());
  // OK clears the flag at once, before Home has loaded.
  EXPECT_FALSE(screen->isChangingScene);
  ASSERT_TRUE(RunUntilActive("Home", 3));

  // The first screen's scene is gone, so the second attempt runs on the controller of the scene
  // now active.
  auto* home = dynamic_cast<FlowController*>(SceneController::ins.get());
  home->StartCoroutine(home->EnterGameCor(remote, GameMode::StoryMode, Difficulty::hard, false, true, {}));
  ASSERT_TRUE(app.RunUntil([&] { return PopupOpen(); }, 2000)) << "a second attempt runs";
  // One event for each failed attempt, two in total.
  EXPECT_EQ(Count(DesignEvents(), "DownloadSongFail:remote"), 2);
}

TEST_F(EnterGame, WithoutAPopupTheNextLevelRoutineToastsAndGoesHome) {
  app.world().BuildWithHooksHeld([] {
    engine::Canvas* canvas = engine::NewCanvas("ToastCanvas");
    // Kept across scenes so that the toast can still be found once Home is active.
    engine::DontDestroyOnLoad(canvas->gameObject());
    return GameObject::New("Toasts", canvas->transform())->AddComponent<ToastHolder>();
  });
  screen->StartCoroutine(screen->EnterNextLevelCor(remote, GameMode::StoryMode, Difficulty::hell, false));
  ASSERT_TRUE(RunUntilActive("Home", 2000));
  bool toastShown = false;
  // The test holds no reference to the toast, so it looks for the message among the texts in the
  // world.
  for (engine::Text* text : engine::FindObjectsOfType<engine::Text>())
    toastShown = toastShown || text->text == "Load asset fail, please try again!";
  EXPECT_TRUE(toastShown);
  EXPECT_EQ(Count(DesignEvents(), "DownloadSongFail:remote"), 1);
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hell);
  // A failed download goes home without passing the ad gate.
  EXPECT_EQ(ads->interstitialLoads, 0);
  app.RunFrames(12);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(EnterGame, EnterGameWithoutAPopupGoesHomeWithoutAToast) {
  screen->StartCoroutine(screen->EnterGameCor(remote, GameMode::FreePlay, Difficulty::hard, false, true, {}));
  ASSERT_TRUE(RunUntilActive("Home", 2000));
  // No toast holder exists in this test, so a request for a toast would have logged this error.
  EXPECT_EQ(app.logs().Count(LogLevel::Error, ToastManager::kNoHolderError), 0) << "no toast was asked for";
  EXPECT_EQ(Count(DesignEvents(), "DownloadSongFail:remote"), 1);
}

TEST_F(EnterGame, TheNextLevelOfAModeWithoutAGameSceneLeavesTheScreenUsable) {
  level->gameMode = GameMode::EventMode;  // "GameEventMode" is not a scene
  screen->StartCoroutine(screen->EnterNextLevelCor(built, GameMode::EventMode, Difficulty::normal, false));
  app.RunFor(2);
  EXPECT_EQ(app.logs().Count(LogLevel::Error, "scene 'GameEventMode' could not be loaded"), 1);
  // A scene that cannot be loaded has to release the flag and the overlay, or the screen would
  // stay blocked. The load of "Game" below shows that it still works.
  EXPECT_FALSE(screen->isChangingScene);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "LevelSelect2");
  screen->LoadScene("Game");
  EXPECT_TRUE(RunUntilActive("Game"));
}

TEST_F(EnterGame, TheNextLevelOfAStoryWeekKeepsTheWeekScoreAndPassesTheGate) {
  PlayerDataPrefs::SetPlayGameCount(3);
  MakeAdsManager();
  level->gameMode = GameMode::StoryMode;
  // A value other than zero, so a reset of the week score would be noticed.
  level->weekScore = 40;
  screen->StartCoroutine(screen->EnterNextLevelCor(built, GameMode::StoryMode, Difficulty::normal, false));
  ASSERT_TRUE(RunUntilActive("Game"));
  EXPECT_EQ(level->weekScore, 40) << "PrepareStartGame keeps the running week score";
  EXPECT_EQ(level->GetCurrentSong()->id, "built");
  // The next-level routine goes through the ad gate, which asks for one interstitial; the direct
  // entry of the first test asks for none.
  EXPECT_EQ(ads->interstitialLoads, 1);
  EXPECT_EQ(OneShotNames(app), (std::vector<std::string>{"confirmMenu"}));
}

}  // namespace
