// Custom objects: the item's load routes, the collection, the health-bar
// cell's live copy and the shipped health-bar content.
#include <gtest/gtest.h>

#include "CosmeticsFixture.h"
#include "app/GameConstants.h"
#include "cosmetics/CustomObjectCollection.h"
#include "cosmetics/CustomObjectResource.h"
#include "cosmetics/EmptyCharacterResource.h"
#include "cosmetics/HealthBarSelectCell.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "hud/HealthBar.h"
#include "ui/ShowAnimation.h"

using namespace cosmetics_test;

namespace {

// Bar makes an item whose template is "healthbars/<id>" and which has no icon. MakeCell puts such
// an item into a select cell under its own canvas, so one test can hold several independent cells.
class CustomObjectTest : public CosmeticsWorld {
 protected:
  static std::shared_ptr<CustomObjectResource> Bar(const std::string& id) {
    return CustomObjectResource::Create(id, nullptr, "healthbars");
  }
  // A cell under a canvas filled from `resource`, after its first frame.
  HealthBarSelectCell* MakeCell(std::shared_ptr<CharacterResource> resource) {
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    engine::GameObject* root = engine::NewUIObject("Cell", canvas->transform(), {150, 170});
    auto* cell = root->AddComponent<HealthBarSelectCell>();
    // The image is assigned before Show because the cell hides it once the live copy is there.
    cell->image = engine::NewUIObject("Icon", root->transform(), {100, 100})->AddComponent<engine::Image>();
    // With a null resource Show is never called, which leaves the cell in its initial state with
    // its icon visible.
    if (resource) cell->Show(std::move(resource));
    app_.RunFrames(3);
    return cell;
  }
};

TEST_F(CustomObjectTest, ItemsLoadFromTheFolderNeverFromTheCloudAndShareNothing) {
  auto item = engine::Resources::Load<CustomObjectResource>("healthbars/items/bar-red");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->id, "bar-red");
  EXPECT_EQ(item->prefabFolder, "healthbars");
  EXPECT_NE(item->Icon(), nullptr);
  item->cloudAssetUrl = BundleServer::Url("bar-red");
  // The server is shared by the whole process and may have answered earlier tests, so the count is
  // compared with this starting value and not with 0.
  const int requestsBefore = BundleServer::Get().requestCount();
  auto first = Run(item->Load(host_));
  auto second = Run(item->Load(host_));
  ASSERT_EQ(first->Count<ObjectLoadResult>(), 1);
  ASSERT_EQ(second->Count<ObjectLoadResult>(), 1);
  EXPECT_EQ(BundleServer::Get().requestCount(), requestsBefore) << "the cloud address is never contacted";
  auto* bar = first->First<ObjectLoadResult>()->LoadedAs<engine::GameObject>();
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(bar->GetComponent<HealthBar>(), nullptr) << "a plain object, no Character needed";
}

// A pack is requested only if both the filter and the id are set. With an empty filter the load
// goes on to the folder and finds bar-red; with an empty id there is no template to find either,
// so it ends without a result.
TEST_F(CustomObjectTest, AnEmptyPackFilterOrIdSkipsThePackAtOnce) {
  GameConstants::EGABL = 1;  // asset delivery on: only the empty names skip it
  struct Case {
    const char* name;
    std::string filter, id;
    int results;
  } cases[] = {{"empty filter", "", "bar-red", 1}, {"empty id", "bar-red", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = Bar(c.id);
    item->assetBundleFilePath = c.filter;
    // Start is used in place of Run so that the test controls the frames: the routine must be
    // finished after a single one.
    auto recording = Start(item->Load(host_));
    app_.RunFrame();
    EXPECT_TRUE(recording->ended) << "no pack request to wait for";
    EXPECT_EQ(recording->Count<ObjectLoadResult>(), c.results);
  }
}

// The same item fails first and loads later, so a failure isn't remembered. Failure is reported in
// both forms of Load: the routine yields a marker, and the callback form calls its second function
// once and its first not at all.
TEST_F(CustomObjectTest, CreateLoadsOnceTheTemplateExistsAndBothFailuresAreReported) {
  auto item = Bar("x");
  engine::testing::LogCapture log;
  auto missing = Run(item->Load(host_));
  EXPECT_EQ(missing->Count<LoadYieldMarker>(), 1);
  EXPECT_EQ(missing->Count<ObjectLoadResult>(), 0);
  EXPECT_TRUE(log.Contains("LOAD OBJECT FAILED"));
  int failed = 0, loaded = 0;
  // The callbacks hold references to the local counters, so the frames that complete the load are
  // run here, before the test returns.
  item->Load(host_, [&](engine::GameObject*) { ++loaded; }, [&] { ++failed; });
  app_.RunFrames(5);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(loaded, 0);

  engine::Template::Register("healthbars/x", [](engine::Transform* parent) {
    return engine::NewUIObject("x", parent, {100, 20});
  });
  EXPECT_EQ(Run(item->Load(host_))->Count<ObjectLoadResult>(), 1);
  // Templates are registered globally, so this one is removed to keep later tests from finding it.
  engine::Template::Unregister("healthbars/x");
}

TEST_F(CustomObjectTest, TheCollectionListsTheFourBarsAndTheEventOneIsNotForAds) {
  auto collection = engine::Resources::Load<CustomObjectCollection>("healthbars/HealthBarCollection");
  ASSERT_NE(collection, nullptr);
  std::vector<std::string> ids;
  // An asterisk marks an item that can't be unlocked by ads, so one comparison checks both order
  // and flag: "bar-event*" is the event bar.
  for (const auto& item : collection->collection) ids.push_back(item->id + (item->canUnlockByAds ? "" : "*"));
  EXPECT_EQ(ids, (std::vector<std::string>{"default-health-bar", "bar-red", "bar-gold", "bar-event*"}));
  EXPECT_EQ(engine::Resources::Load<CustomObjectCollection>("healthbars/nothing"), nullptr);
  EXPECT_EQ(CustomObjectResource::LoadHealthBarItem("../config/x"), nullptr) << "an unsafe id names no item";
}

// The cell loads the item's real prefab as its own child, scales it to 0.35 and moves it up by 15.
// ShowAnimation is taken off so that no entrance plays in the cell.
TEST_F(CustomObjectTest, TheCellShowsASmallLiveCopyWithoutItsEntranceAndHidesTheIcon) {
  HealthBarSelectCell* cell = MakeCell(Bar("bar-gold"));
  engine::GameObject* copy = cell->copy.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform()->parent(), cell->transform());
  EXPECT_EQ(copy->transform()->localScale().x, 0.35f);
  EXPECT_EQ(copy->transform()->localScale().z, 0.35f);
  EXPECT_EQ(copy->transform()->localPosition().y, 15);
  EXPECT_EQ(copy->transform()->localPosition().x, 0);
  EXPECT_EQ(copy->GetComponent<ShowAnimation>(), nullptr);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_FALSE(cell->image->gameObject()->activeSelf());
  auto* bar = copy->GetComponent<HealthBar>();
  ASSERT_NE(bar, nullptr);
  // Health is at half of MAX_HEALTH straight away, while the fill image is given a second to reach
  // 0.5 and is compared with a small tolerance.
  EXPECT_FLOAT_EQ(bar->currentHealth, bar->MAX_HEALTH * 0.5f) << "Init ran";
  app_.RunFor(1);
  EXPECT_NEAR(bar->fillImage->fillAmount(), 0.5f, 1e-3f);
  EXPECT_EQ(cell->transform()->childCount(), 2) << "one copy, beside the icon";
}

// Covers the two ways in which the half fill doesn't happen. Without a resource there is no copy
// and the icon stays; with a template that has no HealthBar the copy still replaces the icon, and
// only the health step is left out.
TEST_F(CustomObjectTest, TheEmptyResourceOrATemplateWithoutABarKeepsOrSkipsTheHalfFill) {
  HealthBarSelectCell* empty = MakeCell(nullptr);
  EXPECT_EQ(empty->copy.get(), nullptr);
  EXPECT_TRUE(empty->image->gameObject()->activeSelf());

  engine::Template::Register("healthbars/plain", [](engine::Transform* parent) {
    return engine::NewUIObject("plain", parent, {100, 20});
  });
  HealthBarSelectCell* plain = MakeCell(Bar("plain"));
  ASSERT_NE(plain->copy.get(), nullptr);
  EXPECT_EQ(plain->copy->GetComponent<HealthBar>(), nullptr);
  EXPECT_FALSE(plain->image->gameObject()->activeSelf());
  engine::Template::Unregister("healthbars/plain");
}

}  // namespace
