// The health-bar avatar tool in its developer scene: the files it writes,
// their size and centre, the HUD, replaced files, failures and odd sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CosmeticsFixture.h"
#include "cosmetics/CustomObjectCollectionManagerTool.h"
#include "devtools/HealthBarAvatarsScene.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/LogCapture.h"

using namespace cosmetics_test;

namespace {

// Runs the avatar tool inside its scene and inspects the picture files it leaves behind. A test
// calls Enter first, which finds the tool and lets one frame pass, and then starts a run that
// spreads over later frames, so results are read only after RunFor has let enough time go by.
// While a run lasts, the HUD is hidden and the bar being pictured is a child of the tool. The
// output folder is removed before each test, so a file found there comes from that test.
class AvatarToolTest : public CosmeticsWorld {
 protected:
  void SetUp() override {
    CosmeticsWorld::SetUp();
    HealthBarAvatarsScene::Register();
    out = Data() / "avatars";
    std::filesystem::remove_all(out);
  }
  // Loads the scene; its own run is switched off before the first frame, so
  // nothing is written in the working folder, and each test starts one.
  void Enter() {
    ASSERT_TRUE(app_.LoadScene(HealthBarAvatarsScene::kName));
    tool = engine::FindObjectOfType<CustomObjectCollectionManagerTool>();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->makeOnStart);
    tool->makeOnStart = false;
    app_.RunFrame();
  }
  void MakeAll() {
    // The folder value carries its own closing slash; the file name follows directly after it.
    tool->outputFolder = out.string() + "/";
    tool->MakeListHealthBarAvatar();
  }
  std::filesystem::path File(const std::string& id) const { return out / (id + ".png"); }

  std::filesystem::path out;
  CustomObjectCollectionManagerTool* tool = nullptr;
};

// The checks follow the clock: nothing at 0.3 s, one bar at 1.2 s, and by 13.2 s all four bars are
// done, the last copy is gone and the HUD is back.
TEST_F(AvatarToolTest, EveryBarGetsA900By300PictureCentredOnItsCopyWithTheHudHidden) {
  Enter();
  engine::testing::LogCapture log;
  MakeAll();
  EXPECT_FALSE(tool->hudContainer->activeSelf());
  app_.RunFor(0.3);
  EXPECT_EQ(tool->transform()->childCount(), 0) << "the first bar comes after 0.5 s";
  app_.RunFor(0.9);
  ASSERT_EQ(tool->transform()->childCount(), 1) << "one bar at a time";
  EXPECT_FALSE(tool->hudContainer->activeSelf());
  app_.RunFor(12);
  EXPECT_TRUE(tool->hudContainer->activeSelf());
  EXPECT_EQ(tool->transform()->childCount(), 0);
  for (const char* id : {"default-health-bar", "bar-red", "bar-gold", "bar-event"}) {
    SCOPED_TRACE(id);
    auto picture = engine::Texture2D::LoadFromFile(File(id).string());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 900);
    EXPECT_EQ(picture->height(), 300);
    // The bar's middle at the centre, the empty screen at the corners.
    EXPECT_GT(picture->GetPixel(450, 150).a, 0.9f);
    EXPECT_LT(picture->GetPixel(5, 5).r + picture->GetPixel(5, 5).g + picture->GetPixel(5, 5).b, 0.05f);
  }
  EXPECT_TRUE(log.Contains("Start make avatar for object :: bar-red"));
  EXPECT_TRUE(log.Contains("Make avatar for bar-red COMPLETED!"));
}

TEST_F(AvatarToolTest, ASecondRunReplacesAMissingTemplateIsSkippedAndAnOddWidthRoundsDown) {
  std::filesystem::create_directories(out);
  { std::ofstream(File("bar-red")) << "old"; }
  // Done before the run, so bar-gold has no template when its turn comes and gets no file, while
  // bar-event is still made.
  engine::Template::Unregister("healthbars/bar-gold");
  Enter();
  // Odd sizes go down to the next even number: 901 by 301 gives a picture of 900 by 300.
  tool->width = 901;
  tool->height = 301;
  MakeAll();
  app_.RunFor(14);
  // The text "old" is not an image, so a picture that loads proves the file was overwritten.
  auto red = engine::Texture2D::LoadFromFile(File("bar-red").string());
  ASSERT_NE(red, nullptr) << "the old file was replaced by a picture";
  EXPECT_EQ(red->width(), 900);
  EXPECT_EQ(red->height(), 300);
  EXPECT_FALSE(std::filesystem::exists(File("bar-gold")));
  EXPECT_TRUE(std::filesystem::exists(File("bar-event"))) << "the run went on";
}

TEST_F(AvatarToolTest, AnUnsafeIdOrAnUnwritableFolderWritesNothingAndTheRunGoesOn) {
  Enter();
  auto collection = std::make_shared<CustomObjectCollection>();
  // The first id would lead out of the output folder. The second is ordinary, so its failure comes
  // from the folder alone.
  collection->collection = {CustomObjectResource::Create("../escape", nullptr, "healthbars"),
                            CustomObjectResource::Create("bar-red", nullptr, "healthbars")};
  tool->listHealthBars = collection;
  std::filesystem::create_directories(out);
  { std::ofstream(out / "blocked") << "a file, not a folder"; }
  engine::testing::LogCapture log;
  // A plain file stands where the folder should be, so nothing can be created below it.
  tool->outputFolder = (out / "blocked").string() + "/";
  tool->MakeListHealthBarAvatar();
  app_.RunFor(6);
  EXPECT_FALSE(std::filesystem::exists(out.parent_path() / "escape.png"));
  EXPECT_TRUE(log.Contains("Could not write avatar " + (out / "blocked").string() + "/bar-red.png"));
  // The HUD comes back even when no bar could be written.
  EXPECT_TRUE(tool->hudContainer->activeSelf());
}

}  // namespace
