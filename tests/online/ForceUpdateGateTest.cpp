// The force-update gate: its overlay built from a banner, the tap on it,
// and its REST call against the loopback server's callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingAnalytics.h"
#include "RestFixture.h"
#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/services/LinkOpener.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "online/FrcUpdt.h"

namespace {

using online_test::RecordingAnalytics;

// Fills four fields and leaves the others at their defaults, which is why imageUrl, bgUrl and week
// appear as empty strings in the logged banner.
BannerData Banner(std::string url) {
  BannerData banner;
  banner.gameId = "com.example.rhythmbattle.Android";
  banner.adsId = "FrcUpdt";
  banner.url = std::move(url);
  banner.text = "update";
  return banner;
}

// Puts a recording analytics and a recording link opener in place before the gate is created.
// SetUp does not call SetData, so each test chooses its banner and can look at the gate before the
// overlay exists.
class ForceUpdateGate : public ::testing::Test {
 protected:
  void SetUp() override {
    analytics = &RecordingAnalytics::Install();
    // Only addresses that LinkOpener lets through reach this function, so `opened` stays empty for
    // a refused one.
    engine::LinkOpener::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    gate = engine::GameObject::NewUI("FrcUpdt")->AddComponent<FrcUpdt>();
  }

  // Declared first, so the engine exists before SetUp creates objects in it and is destroyed after
  // the other members.
  engine::testing::HeadlessEngine app;
  RecordingAnalytics* analytics = nullptr;
  std::vector<std::string> opened;
  FrcUpdt* gate = nullptr;
};

TEST_F(ForceUpdateGate, SetDataLogsTheBannerAndCoversTheScreen) {
  EXPECT_EQ(gate->adsId, "FrcUpdt");
  EXPECT_EQ(gate->stage, ServerStage::LIVE);
  EXPECT_FALSE(gate->useBackupServer);
  EXPECT_FALSE(gate->gameId.has_value());
  gate->SetData(Banner("https://store.example.com/app"));
  // The whole banner is logged as one JSON text. The comparison fixes the order of the fields and
  // requires the empty ones to be written as well.
  EXPECT_TRUE(app.logs().Contains(
      R"(Force update {"gameId":"com.example.rhythmbattle.Android","adsId":"FrcUpdt","url":"https://store.example.com/app","imageUrl":"","bgUrl":"","text":"update","week":""})"));

  auto* canvas = gate->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);
  // A high order keeps the overlay above canvases with a lower one, such as the backdrop in the
  // drawing test below.
  EXPECT_EQ(canvas->sortingOrder, 100);
  ASSERT_NE(gate->GetComponent<engine::CanvasScaler>(), nullptr);
  EXPECT_EQ(gate->GetComponent<engine::CanvasScaler>()->uiScaleMode,
            engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  EXPECT_NE(gate->GetComponent<engine::GraphicRaycaster>(), nullptr);

  ASSERT_EQ(gate->transform()->childCount(), 1);
  engine::GameObject* cover = gate->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(cover->rectTransform()->sizeDelta(), (engine::Vec2{2000, 2000}));
  EXPECT_EQ(cover->rectTransform()->anchoredPosition(), (engine::Vec2{0, 0}));
  // The image and the button sit on the same object: the image is what a tap can hit, and the
  // button there takes the click.
  ASSERT_NE(cover->GetComponent<engine::Image>(), nullptr);
  EXPECT_EQ(cover->GetComponent<engine::Image>()->color, (engine::Color{0, 0, 0, 1}));
  ASSERT_NE(cover->GetComponent<engine::Button>(), nullptr);

  ASSERT_EQ(cover->transform()->childCount(), 1);
  engine::GameObject* label = cover->transform()->GetChild(0)->gameObject();
  auto* text = label->GetComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(label->rectTransform()->sizeDelta(), (engine::Vec2{500, 100}));
  EXPECT_EQ(text->text, "Please download new version!!!");
  EXPECT_TRUE(text->resizeTextForBestFit);
  EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_FALSE(text->raycastTarget);
  EXPECT_EQ(text->font, engine::Font::Default());

  // A second banner on the same gate adds nothing.
  gate->SetData(Banner("https://store.example.com/other"));
  EXPECT_EQ(gate->transform()->childCount(), 1);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "FrcUpdt: the overlay is already shown"), 1);
  // Showing the overlay counts nothing and opens nothing; both wait for a tap.
  EXPECT_TRUE(analytics->designs.empty());
  EXPECT_TRUE(opened.empty());
}

// `name` becomes the end of the test's name, so it may hold only letters, digits and underscores
// and must differ between the cases.
struct TapCase {
  const char* name;
  const char* url;
  bool opens;
};

// Joins the gate fixture with a parameter, so SetUp runs anew for each case and the counts start
// at zero.
class ForceUpdateTap : public ForceUpdateGate, public ::testing::WithParamInterface<TapCase> {};

// The text lets the tap through to the button; the link opener decides
// whether the address opens, and the click is counted either way.
TEST_P(ForceUpdateTap, ATapOnTheTextOpensTheLinkThenCountsTheClick) {
  gate->SetData(Banner(GetParam().url));
  // The text enters the draw list only when a frame is drawn, and the tap below takes its position
  // from there.
  app.RunFrame();
  const engine::DrawRecord* drawn = app.drawList().FindText("Please download");
  ASSERT_NE(drawn, nullptr);
  // Copied by value, so the position does not depend on the draw record once further frames are
  // drawn.
  const engine::Rect at = drawn->screenRect;
  // The middle of the drawn text: a rectangle at 100, 50 that is 200 wide and 40 high is tapped at
  // 200, 70.
  app.Tap({at.x + at.width / 2, at.y + at.height / 2});
  app.RunFrames(3);
  EXPECT_EQ(opened.size(), GetParam().opens ? 1u : 0u);
  if (GetParam().opens) { EXPECT_EQ(opened[0], GetParam().url); }
  // One click is counted in both cases. A refused address differs only in that nothing opens and a
  // warning is logged.
  ASSERT_EQ(analytics->designs.size(), 1u);
  EXPECT_EQ(analytics->designs[0], "BannerAds:Click-FrcUpdt");
  if (!GetParam().opens) { EXPECT_GE(app.logs().Count(engine::LogLevel::Warning), 1); }
}

INSTANTIATE_TEST_SUITE_P(Links, ForceUpdateTap,
                         ::testing::Values(TapCase{"Https", "https://store.example.com/app", true},
                                           TapCase{"Script", "javascript:alert(1)", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForceUpdateGate, TheOverlayDrawsBlackOverTheWholeScreen) {
  // A white canvas far larger than the overlay's cover lies behind it, so any gap in the black
  // would show as bright pixels.
  auto* backdrop = engine::GameObject::NewUI("Backdrop")->AddComponent<engine::Canvas>();
  engine::NewUIObject("White", backdrop->transform(), {4000, 4000})->AddComponent<engine::Image>();
  gate->SetData(Banner("https://store.example.com/app"));
  app.RunFrame();
  const std::string png = (app.dataFolder() / "force-update.png").string();
  ASSERT_TRUE(app.Screenshot(png));
  std::string error;
  auto frame = engine::Texture2D::LoadFromFile(png, &error);
  ASSERT_NE(frame, nullptr) << error;
  // Two points lie two pixels in from opposite corners, where a cover that is too small would fail
  // first. In a frame 800 wide the last column is 799, so width minus 3 gives 797. The third point
  // lies near the left edge.
  for (auto [x, y] : {std::pair{2, 2}, std::pair{frame->width() - 3, frame->height() - 3}, std::pair{10, 200}}) {
    const engine::Color pixel = frame->GetPixel(x, y);
    // The three channels add up to 0 for black and 3 for white, so the limit leaves room only for
    // rounding.
    EXPECT_LT(pixel.r + pixel.g + pixel.b, 0.05f) << x << "," << y;
  }
}

}  // namespace

namespace online_test {
namespace {

// Builds the path in the order key, credential, secret. For "banners" the credential is the third
// segment, after "callback" and the key.
std::string CallbackPath(const std::string& credential) {
  return std::string("/callback/") + backend::BackendServer::kRestKey + "/" + credential + "/" +
         backend::BackendServer::kRestSecret;
}

// The gate posts the REST form with the deployment's credentials and its own
// stage; its backup switch is its own, so the endpoint's and the remote
// switch leave it posting even with a backup object named.
TEST(ForceUpdateGateRequest, PostsTheRestFormWithItsOwnStageAndNeverTheBackupServer) {
  RestFixture fixture("banners");
  GSRestAPI* endpoint = fixture.MakeEndpoint();
  // Both outside switches are turned on while the gate's own useBackupServer keeps its default of
  // false, which is the one that must decide.
  endpoint->isUseBackupServer = true;
  GameConstants::ISUSEBSER = 1;
  FrcUpdt* gate = engine::GameObject::NewUI("FrcUpdt")->AddComponent<FrcUpdt>();
  // Differs from the default LIVE, so the host name below shows that the gate's own stage was
  // used.
  gate->stage = ServerStage::PREVIEW;
  int answers = 0;
  // Both callbacks raise the same counter, so the wait ends on success and on failure alike. The
  // test is about the request, not the answer.
  gate->GetRequest(R"({"x":1})", [&](const std::string&) { ++answers; }, [&] { ++answers; },
                   std::string(FrcUpdt::kBackupObject));
  ASSERT_TRUE(fixture.RunUntil([&] { return answers > 0; }));
  const auto records = fixture.server().Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["method"], "POST");
  EXPECT_EQ(records[0]["path"], CallbackPath("banners"));
  // The stage is part of the host name, and the port is asked from the running server because it
  // is not fixed in the test.
  EXPECT_EQ(records[0]["headers"]["host"],
            "testkey00001.PREVIEW.localhost:" + std::to_string(fixture.server().port()));
  EXPECT_EQ(records[0]["body"], R"({"x":1})");
  EXPECT_EQ(FrcUpdt::GetRequestBaseData().dump(), "{}");
}

}  // namespace
}  // namespace online_test
