// The "Leaderboard" scene, built for real in a headless world against the
// loopback cloud functions: its rows, the name popup before the first load,
// failures, the story post, the back button; the leaderboard button that
// opens it; and the name popup and name button on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "ads/AdsManager.h"
#include "app/SceneLoading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/services/Ads.h"
#include "engine/store/AppPaths.h"
#include "engine/store/PreferenceStore.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "online/leaderboards/LeaderboardButtonController.h"
#include "online/leaderboards/LeaderboardController.h"
#include "online/leaderboards/LeaderboardScene.h"
#include "online/support/PlayerNameButtonController.h"
#include "online/support/PlayerNamePopup.h"
#include "save/IProfileStore.h"
#include "save/PlayerDataPrefs.h"
#include "save/StoreRegistry.h"

namespace {

using online_test::BackendFixture;

// Builds the leaderboard scene on a BackendFixture, works its controls and reads back the widgets,
// the requests the server recorded, the log and the analytics file. Screen prepares a scene test:
// its constructor picks the server scenario and the game mode, the test then stores a name or
// leaves it empty, and Open builds the scene from that state. ButtonWorld does the same for the
// button that leads to the scene. Rows appear only once an answer has arrived, so tests wait for
// them with RunUntil, and use Settle to show that nothing further happens.
int DesignEventCount(const std::string& id) {
  int count = 0;
  std::ifstream in(engine::AppPaths::persistentDataPath() / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    // With exceptions off, a line that is not JSON parses to a discarded value. That is no object,
    // so it adds 0 to the count. A missing file gives no lines, and the result is 0.
    const auto event = nlohmann::json::parse(line, nullptr, false);
    count += event.is_object() && event.value("eventId", "") == id;
  }
  return count;
}

// Writes the name straight to the store, past the popup and its events. Call it before Open: with
// a name stored the scene loads its list at once, without one it shows the popup first.
void SetName(const std::string& name) { StoreRegistry::Instance().GetProfileStore().SetPlayerName(name); }

class Screen {
 public:
  // The game mode is a static of the controller and outlives a test, so it is set here every time.
  explicit Screen(const std::string& scenario, GameMode mode = GameMode::StoryMode) : f(scenario) {
    LeaderboardScene::Register();
    engine::SceneRegistry::Register("ModeSelect2", [] { engine::GameObject::New("ModeSelectStandIn"); });
    LeaderboardController::gameMode = mode;
  }
  // Builds the scene; `prepare` runs before its first frame.
  void Open(const std::function<void(LeaderboardController&)>& prepare = nullptr) {
    // The ASSERT macros return without a value, so Open has to be void and leaves the controller
    // in a member for the test to use.
    ASSERT_TRUE(f.app.LoadScene("Leaderboard"));
    controller = engine::FindObjectOfType<LeaderboardController>();
    ASSERT_NE(controller, nullptr);
    // Changes made here are in place before the controller's first frame, for example a removed
    // popup or rows that are already showing.
    if (prepare) prepare(*controller);
    f.app.RunFrame();
  }
  // The rows the list shows, in rank order (its spare cells are inactive).
  std::vector<engine::GameObject*> Rows() const {
    std::vector<engine::GameObject*> rows;
    engine::Transform* list = controller->leaderboardContainer.get();
    for (int i = 0; i < list->childCount(); ++i) {
      engine::GameObject* row = list->GetChild(i)->gameObject();
      if (row->activeSelf()) rows.push_back(row);
    }
    // Sorts by the number after "Row", because child order need not be rank order and as text
    // "Row10" would come before "Row2". A shown child whose name has no number there makes stoi
    // throw.
    std::ranges::sort(rows, {}, [](engine::GameObject* row) { return std::stoi(row->name().substr(3)); });
    return rows;
  }
  // The child must exist and carry a Text, as nothing on the way is checked for null.
  static std::string Text(engine::GameObject* row, const char* child) {
    return row->transform()->Find(child)->gameObject()->GetComponent<engine::Text>()->text;
  }
  static engine::Color Tint(engine::GameObject* row) {
    return row->transform()->Find("Background")->gameObject()->GetComponent<engine::Image>()->color;
  }
  // Counts by HTTP method alone: in these tests a GET is a list request and a POST is a score
  // post.
  size_t Requests(const char* method) {
    size_t n = 0;
    for (const auto& r : f.server().Records()) n += r["method"] == method;
    return n;
  }
  // Runs for the full time whatever happens, unlike RunUntil. That is what a check for "nothing
  // more was sent" needs. The result is always true.
  bool Settle(double seconds = 0.5) {
    f.RunReal(seconds);
    return true;
  }

  BackendFixture f;
  // Set by Open and not owned. It points into the loaded scene, so it must not be used once
  // another scene has replaced that one.
  LeaderboardController* controller = nullptr;
};

TEST(LeaderboardScreen, RowsShowRankNameAndScoreWithTheOwnRowGreen) {
  Screen s("lb-ok", GameMode::FreePlay);
  SetName("Me");
  // Another static, set before Open because the scene's background is expected to take this
  // colour.
  LeaderboardController::backgroundColor = engine::Color{0.2f, 0.5f, 0.3f, 1};
  s.Open();
  ASSERT_TRUE(s.f.RunUntil([&] { return s.Rows().size() == 3; }));
  s.f.app.RunFrame();
  auto rows = s.Rows();
  ASSERT_EQ(rows.size(), 3u);
  struct Row {
    const char* order;
    const char* name;
    const char* score;
    bool own;
  };
  // Only the third entry is this player's, so only that row shows the stored name and the green
  // tint. Scores are grouped by thousands: 1234 reads "1,234".
  const Row expected[] = {{"1", "Cy", "1,234", false}, {"2", "Ann", "900", false}, {"3", "Me", "0", true}};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->name(), "Row" + std::to_string(i + 1));
    EXPECT_EQ(Screen::Text(rows[i], "Order"), expected[i].order);
    EXPECT_EQ(Screen::Text(rows[i], "Name"), expected[i].name) << "the own row shows the stored name";
    EXPECT_EQ(Screen::Text(rows[i], "Score"), expected[i].score);
    const engine::Color want = expected[i].own ? engine::Color{0, 1, 0, 1} : engine::Color{1, 1, 1, 1};
    EXPECT_EQ(Screen::Tint(rows[i]), want);
  }
  EXPECT_EQ(s.controller->background->color, (engine::Color{0.2f, 0.5f, 0.3f, 1}));
  EXPECT_FALSE(SceneLoading::Instance()->isLoading()) << "the answer ends the overlay";
  EXPECT_EQ(s.Requests("POST"), 0u) << "only story mode posts";
}

TEST(LeaderboardScreen, AnAnonymousPlayerNamesThemselvesBeforeAnythingIsRequested) {
  Screen s("lb-ok");
  // With this device id the second entry is the player's own, which is why rows[1] is expected to
  // show the new name below.
  engine::Platform::Get().deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";  // "Old" of the scenario
  PlayerDataPrefs::UpdateHighScore(GameMode::StoryMode, "mode-story", 700);
  // The overlay is already up when the scene opens, so the check below proves that showing the
  // popup takes it down.
  SceneLoading::Instance()->StartLoading();
  std::vector<std::string> order;
  s.Open();
  PlayerNamePopup* popup = s.controller->playerNamePopup.get();
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_FALSE(SceneLoading::Instance()->isLoading());
  s.Settle(0.3);
  EXPECT_TRUE(s.f.server().Records().empty()) << "nothing until the popup reports";

  // The controller's own handlers are kept and called from the wrappers. The wrappers only note
  // the order; without the forwarding the popup would report to nobody and no list would load.
  auto onClose = popup->onClose;
  auto onChanged = popup->onPlayerNameChanged;
  popup->onClose = [&, onClose] { order.push_back("close"); onClose(); };
  const engine::Subscription listening = popup->ChangePlayerNameEvent.Add([&](const std::string&) { order.push_back("event"); });
  popup->onPlayerNameChanged = [&, onChanged](std::string name) { order.push_back("changed " + name); onChanged(name); };
  // Setting the text runs the filter: ë, the underscore and the exclamation mark go, and "Zo99" is
  // left.
  popup->nameField->set_text("Zoë_99!");
  EXPECT_EQ(popup->nameField->text(), "Zo99");
  popup->SaveName();
  EXPECT_EQ(order, (std::vector<std::string>{"close", "event", "changed Zo99"}));
  ASSERT_TRUE(s.f.RunUntil([&] { return s.Rows().size() == 3 && s.Requests("POST") == 1; }));
  // The wait above ends at the first POST. The extra time lets a second GET or POST show up, which
  // the exact counts would catch.
  s.Settle(0.5);
  EXPECT_EQ(s.Requests("GET"), 1u) << "the exchange (a close, then the saved name) loads once";
  EXPECT_EQ(s.Requests("POST"), 1u) << "and its answer posts the story total once";
  EXPECT_NE(s.f.server().Records().back()["body"].get<std::string>().find("\"score\":700"), std::string::npos);
  // The posted total is also kept in the preferences under this key.
  EXPECT_EQ(engine::PreferenceStore::Default().GetInt("LeaderboardStoryMode", 0), 700);
  auto rows = s.Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Screen::Text(rows[1], "Name"), "Zo99");
  // The row shows the score from the server's list, not the 700 that was just posted.
  EXPECT_EQ(Screen::Text(rows[1], "Score"), "2,500");
  EXPECT_EQ(engine::Find("Canvas/PlayerNameButton/PlayerName")->GetComponent<engine::Text>()->text, "Zo99");
}

TEST(LeaderboardScreen, NamesShowAsTypedAndOnlyTheRowsInViewAreBuilt) {
  Screen s("lb-many", GameMode::FreePlay);
  SetName("Me");
  const std::string head = R"({"success":true,"gameMode":0,"topPlayers":[)"
                           R"({"name":"<b>Bold</b>","playerId":"b","score":900},)"
                           R"({"name":"<size=90>Big</size>","playerId":"g","score":900},)";
  // The answer is put together from parts: 2 named entries in the head and 498 numbered ones make
  // 500, and the tail closes the JSON.
  s.f.server().SetRoute("lb-many", "GET /leaderboard/",
                        {{"stream", {{"head", head},
                                     {"item", R"({"name":"Player {n}","playerId":"p{n}","score":500})"},
                                     {"count", 498},
                                     {"tail", "]}"}}}});
  s.Open();
  ASSERT_TRUE(s.f.RunUntil([&] { return !s.Rows().empty(); }));
  s.f.app.RunFrame();
  EXPECT_EQ(s.f.app.logs().Count(engine::LogLevel::Warning, "Leaderboard: kept 100 of 500 entries"), 1);
  engine::RecyclingListView* list = s.controller->leaderboardList.get();
  EXPECT_EQ(list->count(), 100);
  EXPECT_LE(list->cells().size(), 11u) << "cells for the rows in view only";
  auto rows = s.Rows();
  ASSERT_GE(rows.size(), 2u);
  // The names contain markup. They must appear letter for letter, so rich text has to be off on
  // each label of the row.
  for (const auto& [row, name] : {std::pair{rows[0], "<b>Bold</b>"}, std::pair{rows[1], "<size=90>Big</size>"}}) {
    EXPECT_EQ(Screen::Text(row, "Name"), name);
    for (const char* part : {"Name", "Order", "Score"})
      EXPECT_FALSE(row->transform()->Find(part)->gameObject()->GetComponent<engine::Text>()->supportRichText) << part;
  }
  // The index counts from 0, so 99 is the last of the 100 rows kept.
  list->ScrollToIndex(99);
  s.f.app.RunFrame();
  rows = s.Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back()->name(), "Row100");
  // Two entries come before the numbered ones, so row 3 is "Player 1" and row 100 is "Player 98".
  EXPECT_EQ(Screen::Text(rows.back(), "Name"), "Player 98") << "the first 100 as sent";
  EXPECT_EQ(Screen::Text(rows.back(), "Order"), "100");
}

TEST(LeaderboardScreen, WithoutAPopupTheListIsRequestedAtOnce) {
  Screen s("lb-ok");
  // No name is stored here either. With the popup in place that would hold the request back, as
  // the anonymous player's test shows.
  s.Open([](LeaderboardController& c) { c.playerNamePopup = nullptr; });
  ASSERT_TRUE(s.f.RunUntil([&] { return s.Requests("GET") == 1; }));
  ASSERT_TRUE(s.f.RunUntil([&] { return s.Rows().size() == 3; }));
}

TEST(LeaderboardScreen, AModeWithoutABoardShowsAnEmptyListAndNoWarning) {
  Screen s("lb-ok", GameMode::Challenge);
  SetName("Me");
  s.Open();
  // There is no answer to wait for, so the test lets time pass and then finds that no request was
  // made.
  s.Settle(0.2);
  EXPECT_TRUE(s.Rows().empty());
  EXPECT_FALSE(s.controller->somethingWentWrong->gameObject()->activeSelf());
  EXPECT_TRUE(s.f.server().Records().empty());
}

TEST(LeaderboardScreen, AnEmptyListClearsTheRowsAndAFailedLoadKeepsThemWithAWarning) {
  struct Case {
    const char* scenario;
    size_t rowsAfter;
    bool warns;
  };
  for (const Case& c : {Case{"lb-empty-list", 0, false}, Case{"lb-500", 2, true}, Case{"lb-drop", 2, true},
                        Case{"lb-garbage", 2, true}}) {
    Screen s(c.scenario, GameMode::FreePlay);
    SetName("Me");
    // Two rows are put on the list before the first frame. They are there when the answer comes,
    // so an emptied list (0 rows) differs from one left as it was (2 rows).
    s.Open([](LeaderboardController& controller) {
      std::vector<LeaderboardPlayer> shown(2);
      shown[0].name = "Old1";
      shown[1].name = "Old2";
      controller.OnPlayersLoaded(shown);
    });
    // The server records the request before the client has dealt with the answer, so the time
    // after this wait is needed. Free play posts nothing, which makes the single record the list
    // request.
    ASSERT_TRUE(s.f.RunUntil([&] { return s.f.server().Records().size() == 1; })) << c.scenario;
    s.Settle(0.5);
    EXPECT_EQ(s.Rows().size(), c.rowsAfter) << c.scenario;
    SomethingWentWrong* warning = s.controller->somethingWentWrong.get();
    EXPECT_EQ(warning->gameObject()->activeSelf(), c.warns) << c.scenario;
    if (c.warns) {
      EXPECT_EQ(warning->txtContent->text, "Could not load the leaderboard, please try again later!");
    }
    EXPECT_FALSE(SceneLoading::Instance()->isLoading()) << c.scenario;
  }
}

TEST(LeaderboardScreen, AStoryVisitPostsTheBestStoryTotalOnce) {
  // With 700 the visit sends one GET and one POST. With 0 no high score is stored and the POST
  // must not happen.
  for (int total : {700, 0}) {
    Screen s("lb-ok-empty");
    SetName("Me");
    if (total) PlayerDataPrefs::UpdateHighScore(GameMode::StoryMode, "mode-story", total);
    s.Open();
    s.Settle(1.0);
    EXPECT_EQ(s.Requests("GET"), 1u);
    EXPECT_EQ(s.Requests("POST"), total ? 1u : 0u) << total;
    if (total) {
      auto rows = s.Rows();
      ASSERT_EQ(rows.size(), 1u) << "the post's answer rebuilt the rows";
      EXPECT_EQ(Screen::Text(rows[0], "Score"), "700");
      const auto records = s.f.server().Records();
      // The POST follows the list's answer, so it is the newest record.
      EXPECT_NE(records.back()["body"].get<std::string>().find("\"score\":700"), std::string::npos);
    }
  }
}

TEST(LeaderboardScreen, BackGoesToModeSelect) {
  // This mode sends no list request, so none is under way when the scene changes.
  Screen s("lb-ok", GameMode::Challenge);
  SetName("Me");
  s.Open();
  s.controller->OnBackButtonClicked();
  ASSERT_TRUE(s.f.app.RunUntil([] { return engine::SceneManager::activeSceneName() == "ModeSelect2"; }, 300));
}

// --- the leaderboard button ----------------------------------------------------------

class ButtonWorld {
 public:
  // The order matters. The provider is configured before it is moved into Ads, since the pointer
  // is empty afterwards, and it is installed before AdsManager is created. The game count is
  // stored before any click, as it decides whether an ad comes first: 1 goes straight to the
  // scene, 2 goes through the interstitial.
  explicit ButtonWorld(int gamesPlayed, bool adFails = false) : f("lb-ok") {
    LeaderboardScene::Register();
    auto provider = std::make_unique<engine::LocalAdsProvider>(f.app.world());
    engine::LocalAdBehaviour behaviour;
    behaviour.failToLoad = adFails;
    provider->Configure(engine::AdKind::Interstitial, behaviour);
    engine::Ads::Install(std::move(provider));
    f.app.world().BuildWithHooksHeld([] { return engine::GameObject::New("Ads")->AddComponent<AdsManager>(); });
    PlayerDataPrefs::SetPlayGameCount(gamesPlayed);
    SetName("Me");
    engine::Transform* root = engine::GameObject::New("Root")->transform();
    LeaderboardScene::BuildButton(root, GameMode::StoryMode, engine::Color{0.2f, 0.3f, 0.6f, 1}, {0, 0});
    button = engine::Find("Root/LeaderboardButton")->GetComponent<LeaderboardButtonController>();
    f.app.RunFrame();
  }
  bool InLeaderboard() const { return engine::SceneManager::activeSceneName() == "Leaderboard"; }

  BackendFixture f;
  LeaderboardButtonController* button = nullptr;
};

TEST(LeaderboardButton, IsShownOnlyWhileCloudCallsAreOn) {
  for (int on : {0, 1}) {
    engine::testing::HeadlessEngine app;
    // The switch is global and is set before the button is built. At 0 no button is to be found
    // under Root.
    GameConstants::ISCLLAPI = on;
    engine::Transform* root = engine::GameObject::New("Root")->transform();
    LeaderboardScene::BuildButton(root, GameMode::FreePlay, engine::Color{0.2f, 0.5f, 0.3f, 1}, {0, 0});
    app.RunFrame();
    EXPECT_EQ(engine::Find("Root/LeaderboardButton") != nullptr, on == 1) << on;
  }
}

TEST(LeaderboardButton, FewGamesPlayedOpenTheSceneAfterAboutASecondWithoutAnAd) {
  ButtonWorld w(1);
  // Two clicks in a row. Both are counted as events, but the second must not lead to a scene error
  // in the log.
  w.button->OnClicked();
  w.button->OnClicked();
  EXPECT_EQ(LeaderboardController::gameMode, GameMode::StoryMode);
  EXPECT_EQ(LeaderboardController::backgroundColor, (engine::Color{0.2f, 0.3f, 0.6f, 1}));
  w.f.app.RunFor(0.8);
  EXPECT_FALSE(w.InLeaderboard()) << "the overlay holds for a second first";
  // This makes 1.3 seconds in all, past the one second the overlay holds.
  w.f.app.RunFor(0.5);
  EXPECT_TRUE(w.InLeaderboard());
  EXPECT_FALSE(AdsManager::ins->isRequesting());
  EXPECT_EQ(w.f.app.logs().Count(engine::LogLevel::Error, "scene"), 0);
  EXPECT_EQ(DesignEventCount("INavigationMenu:click:Leaderboard_StoryMode"), 2);
}

TEST(LeaderboardButton, ManyGamesPlayedGoThroughTheInterstitialFirst) {
  for (bool adFails : {false, true}) {
    ButtonWorld w(2, adFails);
    w.button->OnClicked();
    // Just past the overlay's second. By now the ad is either still being requested or already
    // over, and both are accepted. For a failing ad nothing is checked at this moment.
    w.f.app.RunFor(1.05);
    if (!adFails) {
      EXPECT_TRUE(AdsManager::ins->isRequesting() || w.InLeaderboard());
    }
    // Either way the player ends up in the leaderboard: an ad that fails to load must not block
    // the way.
    ASSERT_TRUE(w.f.app.RunUntil([&] { return w.InLeaderboard(); }, 600)) << adFails;
  }
}

// --- the name popup and the name button -------------------------------------------------

TEST(PlayerNamePopup, TheFieldKeepsLettersDigitsAndBlanks) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // Blanks are kept wherever they stand, with no trimming or merging. A name made only of refused
  // characters becomes empty.
  for (const Case& c : {Case{"Zoë_99!", "Zo99"}, Case{" a  b ", " a  b "}, Case{"😀", ""}, Case{"Ann-Lee", "AnnLee"}})
    EXPECT_EQ(PlayerNamePopup::FilterName(c.typed), c.kept) << c.typed;
}

TEST(PlayerNamePopup, ASaveReachesEveryNameButtonAndTheFieldShowsTheStoredNameOnce) {
  engine::testing::HeadlessEngine app;
  LeaderboardScene::Register();
  SetName("First");
  ASSERT_TRUE(app.LoadScene("Leaderboard"));
  auto* popup = engine::FindObjectOfType<PlayerNamePopup>(true);
  // A second button on the same popup.
  auto* second = engine::GameObject::New("Second")->AddComponent<PlayerNameButtonController>();
  // The popup and the label are set before the first frame, so the second button is complete when
  // it starts.
  second->playerNamePopup = popup;
  second->playerName = engine::GameObject::New("SecondLabel")->AddComponent<engine::Text>();
  app.RunFrame();
  popup->Show();
  app.RunFrame();
  EXPECT_EQ(popup->nameField->text(), "First");
  popup->nameField->set_text("");
  popup->SaveName();
  EXPECT_EQ(StoreRegistry::Instance().GetProfileStore().GetPlayerName(), "") << "an empty name can be saved";
  // Both labels follow the save within the same call, as no frame has run since.
  EXPECT_EQ(second->playerName->text, "");
  EXPECT_EQ(engine::Find("Canvas/PlayerNameButton/PlayerName")->GetComponent<engine::Text>()->text, "");
  // This changes the store behind the popup's back. If a later Show filled the field again, it
  // would read "Later" and not the empty text left there.
  SetName("Later");
  popup->Show();
  app.RunFrame();
  EXPECT_EQ(popup->nameField->text(), "") << "the field is filled the first time only";
}

}  // namespace
