// The toast manager: toasts under the newest live holder, recycled through
// the pool, the template loaded only when the pool has nothing to copy, and
// the failures that show nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PopupToastTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneRegistry.h"
#include "ui/Toast.h"
#include "ui/ToastHolder.h"
#include "ui/ToastManager.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;

namespace {

// Creates a holder under the given parent. When several exist the manager uses the newest, so the
// order in which a test calls this decides where toasts appear.
ToastHolder* NewHolder(engine::Transform* parent, const std::string& name = "Toasts") {
  return engine::NewUIObject(name, parent, {540, 200})->AddComponent<ToastHolder>();
}

// Registers three scenes that each build their own canvas and holder when loaded, and a bare one
// with a canvas but no holder. Loading another scene destroys the earlier holder along with its
// toasts.
void RegisterScenesWithHolders() {
  for (const char* name : {"ToastSceneA", "ToastSceneB", "ToastSceneC"})
    engine::SceneRegistry::Register(name, [] { NewHolder(engine::NewCanvas("Canvas")->transform()); });
  engine::SceneRegistry::Register("ToastSceneBare", [] { engine::NewCanvas("Canvas"); });
}

class ToastManagerTest : public popup_toast_test::PopupToastTest {
 protected:
  // Counts template loads, so a test can tell a fresh load from a reused or copied toast.
  std::shared_ptr<int> loads;
  ToastManager* manager = nullptr;

  void SetUp() override {
    PopupToastTest::SetUp();
    loads = popup_toast_test::CountToastLoads();
    RegisterScenesWithHolders();
    manager = ToastManager::Instance();
    ASSERT_NE(manager, nullptr);
  }
  GameObjectPool& pool() { return *manager->pool; }
  // Expects an object with a Toast and a bound label; neither is checked for null.
  static std::string LabelOf(const GameObject* toast) { return toast->GetComponent<Toast>()->label->text; }
  std::vector<std::string> Children(ToastHolder* holder) {
    std::vector<std::string> out;
    for (int i = 0; i < holder->transform()->childCount(); ++i)
      out.push_back(LabelOf(holder->transform()->GetChild(i)->gameObject()));
    return out;
  }
  // Expects a call that fails: one error line `error`, and nothing else.
  void ExpectShowsNothing(std::string_view error) {
    // Everything is compared with its value before the call, because a test may already have
    // logged errors or left toasts in the pool.
    const size_t freeBefore = pool().freeObjects.size(), inUseBefore = pool().inUseObjects.size();
    const int loadsBefore = *loads, errorsBefore = app.logs().Count(LogLevel::Error);
    const int sameBefore = app.logs().Count(LogLevel::Error, error);
    bool done = false;
    manager->showToast("Nothing to see", false, [&done] { done = true; });
    // Longer than a toast stays up, so a callback that came late would still be noticed.
    RunSeconds(3);
    EXPECT_EQ(app.logs().Count(LogLevel::Error), errorsBefore + 1);
    // Together with the total above, this proves that the one new error is the expected one.
    EXPECT_EQ(app.logs().Count(LogLevel::Error, error), sameBefore + 1);
    EXPECT_FALSE(done);
    EXPECT_EQ(pool().freeObjects.size(), freeBefore);
    EXPECT_EQ(pool().inUseObjects.size(), inUseBefore);
    EXPECT_EQ(*loads, loadsBefore) << "no template load";
  }
};

TEST_F(ToastManagerTest, ThreeToastsInOneFrameShareOneLoadAndAreAllFreeTwoAndAHalfSecondsLater) {
  ToastHolder* holder = NewHolder(root());
  int done = 0;
  auto onDone = [&] {
    // After the toast has gone: every one of this frame's toasts that has
    // ended is inactive and free.
    ++done;
    // done is raised first, so for the first toast to end this expects exactly one free object. It
    // holds only if a toast is returned to the pool before its callback runs.
    EXPECT_EQ(pool().freeObjects.size(), static_cast<size_t>(done));
    for (auto& g : pool().freeObjects) EXPECT_FALSE(g->activeSelf());
  };
  manager->showToast("one", false, onDone);
  EXPECT_EQ(*loads, 1);
  // Kept to recognise the same object when it is reused at the end of the test.
  GameObject* first = pool().inUseObjects.at(0).get();
  EXPECT_EQ(first->transform()->parent(), holder->transform());
  EXPECT_EQ(first->rectTransform()->anchoredPosition(), (engine::Vec2{0, -400}));
  manager->showToast("two", true, onDone);  // the flag changes nothing
  manager->showToast("three", false, onDone);

  EXPECT_EQ(*loads, 1) << "the second and third are copies of the oldest toast in use";
  ASSERT_EQ(pool().inUseObjects.size(), 3u);
  // The name gains a suffix with each copy: the first toast is a clone of the template, and this
  // one is a clone of that toast.
  EXPECT_EQ(pool().inUseObjects[1]->name(), "Toast(Clone)(Clone)");
  EXPECT_EQ(Children(holder), (std::vector<std::string>{"one", "two", "three"}));
  // lastFrame holds the toasts only after a frame has been drawn.
  app.RunFrame();
  const engine::DrawList& drawn = engine::Renderer::Get().lastFrame();
  auto textIndex = [&](std::string_view text) {
    for (size_t i = 0; i < drawn.items.size(); ++i)
      if (drawn.items[i].kind == engine::DrawKind::Text && drawn.items[i].text == text) return static_cast<int>(i);
    // A missing text gives -1. The checks below chain upward from an index of at least 0 for the
    // first toast, so they also prove that the other two were drawn.
    return -1;
  };
  ASSERT_GE(textIndex("one"), 0);
  // Later items are drawn over earlier ones, so the newest toast lies on top.
  EXPECT_GT(textIndex("three"), textIndex("two"));
  EXPECT_GT(textIndex("two"), textIndex("one"));

  RunSeconds(2.5);
  EXPECT_EQ(done, 3);
  EXPECT_EQ(pool().freeObjects.size(), 3u);
  EXPECT_TRUE(pool().inUseObjects.empty());

  manager->showToast("four", false, {});
  EXPECT_EQ(*loads, 1) << "a free toast is reused";
  EXPECT_EQ(pool().freeObjects.size(), 2u);
  EXPECT_EQ(pool().inUseObjects.size(), 1u);
  // The pool hands out free toasts in the order they came back.
  EXPECT_EQ(pool().inUseObjects[0].get(), first) << "the first given back is the first taken";
}

TEST_F(ToastManagerTest, WithoutALiveHolderNothingShows) {
  SCOPED_TRACE("no holder loaded");
  ExpectShowsNothing(ToastManager::kNoHolderError);

  ASSERT_TRUE(app.LoadScene("ToastSceneA"));
  // Leaves one toast in the free list, so the second failure below shows that a missing holder
  // stops a toast even when the pool is not empty.
  manager->showToast("shown", false, {});
  RunSeconds(3);
  ASSERT_EQ(pool().freeObjects.size(), 1u);
  ASSERT_TRUE(app.LoadScene("ToastSceneBare"));
  SCOPED_TRACE("the holder's scene unloaded");
  ExpectShowsNothing(ToastManager::kNoHolderError);
}

TEST_F(ToastManagerTest, TheLaterOfTwoHoldersWinsAndOnceItIsGoneToastsFail) {
  ToastHolder* earlier = NewHolder(root(), "Earlier");
  ToastHolder* later = NewHolder(root(), "Later");
  manager->showToast("where", false, {});
  EXPECT_EQ(pool().inUseObjects.at(0)->transform()->parent(), later->transform());

  // Destroy takes effect by the end of the following frame, which is why one is run before the
  // check.
  engine::Destroy(later->gameObject());
  app.RunFrame();
  // The manager does not fall back to the earlier holder, although that one is still alive.
  ExpectShowsNothing(ToastManager::kNoHolderError);
  EXPECT_TRUE(Ref<ToastHolder>(earlier)) << "the earlier holder still lives";
}

TEST_F(ToastManagerTest, ToastsDestroyedWithTheirSceneAreNeverHandedOutAgain) {
  ASSERT_TRUE(app.LoadScene("ToastSceneA"));
  manager->showToast("a", false, {});
  RunSeconds(3);  // free again
  // Takes the toast that a has given back, so a single object is in use when the scene changes.
  manager->showToast("b", false, {});
  app.RunFrame();  // in use
  ASSERT_TRUE(app.LoadScene("ToastSceneB"));

  bool done = false;
  manager->showToast("c", false, [&] { done = true; });
  EXPECT_EQ(*loads, 2) << "nothing live to reuse or copy: a fresh load";
  ASSERT_TRUE(ToastHolder::Instance);
  GameObject* shown = ToastHolder::Instance->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(LabelOf(shown), "c");
  // One entry is the dead toast of b and the other is the new toast of c. Code that walks this
  // list must test each reference before using it.
  ASSERT_EQ(pool().inUseObjects.size(), 2u);
  EXPECT_FALSE(pool().inUseObjects.front()) << "the toast destroyed in use stays listed, dead";
  EXPECT_EQ(pool().inUseObjects.back().get(), shown);
  RunSeconds(3);
  EXPECT_TRUE(done);

  ASSERT_TRUE(app.LoadScene("ToastSceneC"));
  manager->showToast("d", false, {});
  // The toast of c died with its scene, so again there is nothing to reuse or copy and the count
  // rises from 2 to 3.
  EXPECT_EQ(*loads, 3);
  for (auto& g : pool().inUseObjects) {
    if (g) {
      EXPECT_EQ(g->transform()->parent(), ToastHolder::Instance->transform());
    }
  }
}

TEST_F(ToastManagerTest, WithoutATemplateNothingShows) {
  NewHolder(root());
  // The pool is still empty in this test, so the manager needs the template, and its removal makes
  // the call fail even with a live holder.
  engine::Template::Unregister(std::string(ToastManager::kTemplatePath));
  ExpectShowsNothing(ToastManager::kNoTemplateError);
  EXPECT_EQ(ToastHolder::Instance->transform()->childCount(), 0);
}

}  // namespace
