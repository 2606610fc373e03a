// The toast view: its timeline sampled at fixed frames against OutQuad, the
// delayed fit on real time, a show over a running one, where it finds its
// label, and objects that cannot show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PopupToastTestSupport.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "ui/Toast.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

namespace {

using Events = std::vector<std::string>;

// Writes what it is handed, with the toast's active state at that moment.
class RecordingCache : public IToastCache {
 public:
  explicit RecordingCache(std::shared_ptr<Events> events, std::string name = "cache")
      : events_(std::move(events)), name_(std::move(name)) {}
  void backToCache(Ref<GameObject> toast) override {
    // The active state is read at the moment of the call, so each entry tells whether the toast
    // was already hidden when it was handed over. A null toast is logged as inactive too.
    events_->push_back(name_ + (toast && toast->activeSelf() ? ": active" : ": inactive"));
  }

 private:
  // Shared with the callbacks made by Done, so that one list keeps the order in which the
  // hand-back and the report happen.
  std::shared_ptr<Events> events_;
  std::string name_;
};

class ToastTest : public popup_toast_test::PopupToastTest {
 protected:
  // Must stay above cache: members are initialised in declaration order, and the cache copies this
  // pointer when it is built.
  std::shared_ptr<Events> events = std::make_shared<Events>();
  RecordingCache cache{events};

  Toast* NewToast() {
    auto tmpl = engine::Resources::Load<engine::Template>("Toast");
    EXPECT_NE(tmpl, nullptr);
    return engine::Instantiate(*tmpl, root())->GetComponent<Toast>();
  }
  std::function<void()> Done(std::string name, Toast* toast) {
    // Capturing the shared pointer by value keeps the list alive as long as the callback is. An
    // empty Ref is recorded as inactive instead of being dereferenced.
    return [events = events, name = std::move(name), ref = Ref<Toast>(toast)] {
      events->push_back(name + (ref && ref->gameObject()->activeSelf() ? ": active" : ": inactive"));
    };
  }
  static Vec2 At(Toast* toast) { return toast->gameObject()->rectTransform()->anchoredPosition(); }
  static Vec2 Size(Toast* toast) { return toast->gameObject()->rectTransform()->sizeDelta(); }
  static Vec2 LabelSize(Toast* toast) { return toast->label->rectTransform()->sizeDelta(); }
};

TEST_F(ToastTest, RisesFiftyUnitsOverTwoAndAHalfSecondsThenHidesHandsBackAndReports) {
  Toast* toast = NewToast();
  toast->showToast(&cache, "No ads! Please try again later!", Done("done", toast));
  EXPECT_EQ(At(toast), (Vec2{0, -400}));
  EXPECT_EQ(toast->label->text, "No ads! Please try again later!");
  EXPECT_EQ(toast->infoText, "No ads! Please try again later!");

  // At half the time OutQuad gives 1 - (1 - 0.5)^2 = 0.75, so the toast has risen 0.75 * 50 = 37.5
  // units, from -400 to -362.5.
  app.RunFrames(40);  // 1.25 s: OutQuad has covered three quarters
  EXPECT_FLOAT_EQ(At(toast).x, 0);
  EXPECT_NEAR(At(toast).y, -362.5f, 1e-3);
  // 79 frames of 1/32 s make 2.469 s, one frame short of the end, so nothing may have been hidden
  // or reported yet.
  app.RunFrames(39);
  EXPECT_TRUE(events->empty());
  EXPECT_TRUE(toast->gameObject()->activeSelf());

  app.RunFrame();  // 2.5 s
  EXPECT_NEAR(At(toast).y, -350, 1e-4);
  // The order is part of the contract: the toast hides first, then goes back to the cache, then
  // the callback runs. Both entries therefore read inactive.
  EXPECT_EQ(*events, (Events{"cache: inactive", "done: inactive"}));
  app.RunFrames(40);
  EXPECT_EQ(events->size(), 2u) << "each end runs once";
}

TEST_F(ToastTest, TwiceTheFixedStepOfRealTimeAfterAShowItFitsItsLabelAtAnyTimeScale) {
  // At scale 0 game time stands still, so a fit that waited on scaled time would never happen in
  // the second pass.
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    engine::Time::set_timeScale(1);
    Toast* toast = NewToast();
    toast->showToast(&cache, "A rather long first message for the toast", {});
    // Longer than the 2.5 s move, so the first show is over and the long message's size has
    // settled before it is read.
    RunSeconds(2.6);
    const Vec2 longSize = Size(toast);
    EXPECT_EQ(longSize, (LabelSize(toast) + Vec2{10, 10}));

    // The finished show left the toast inactive, so it is switched on again before reuse.
    toast->gameObject()->SetActive(true);
    engine::Time::set_timeScale(scale);
    toast->showToast(&cache, "Short", {});
    app.RunFrame();  // 1/32 s: not yet
    EXPECT_EQ(Size(toast), longSize) << "a reused toast keeps its old size until the fit";
    app.RunFrame();  // 2/32 s > 0.04 s
    EXPECT_EQ(Size(toast), (LabelSize(toast) + Vec2{10, 10}));
    // The equality above would also hold if toast and label had both kept their old sizes; the
    // smaller width proves that the fit took the new text.
    EXPECT_LT(Size(toast).x, longSize.x);
    engine::DestroyImmediate(toast->gameObject());
  }
}

TEST_F(ToastTest, ASecondShowStopsTheFirstMoveWithoutItsEndSteps) {
  Toast* toast = NewToast();
  toast->showToast(&cache, "first", Done("first done", toast));
  app.RunFrames(40);
  // It writes to the same list under another name, so the log shows which of the two caches
  // received the toast.
  RecordingCache second(events, "second cache");
  toast->showToast(&second, "second", Done("second done", toast));
  EXPECT_EQ(At(toast), (Vec2{0, -400})) << "back to the start";

  // The first move would have ended 40 frames into this run, at its 80th frame. An empty list
  // after 79 frames shows that its end steps were dropped and that the second move started from
  // zero.
  app.RunFrames(79);
  EXPECT_TRUE(events->empty()) << "the first move never completes; the second runs its full 2.5 s";
  app.RunFrame();
  EXPECT_EQ(*events, (Events{"second cache: inactive", "second done: inactive"}));
  app.RunFrames(40);
  EXPECT_EQ(events->size(), 2u);
}

struct LabelCase {
  const char* what;
  // Whether the toast's own object carries a text, next to the ones on its descendants.
  bool ownText;
  bool firstChildActive;
  // The path built in the test: "Own", or the label object's name, with "First/" in front when its
  // parent is First.
  const char* expectedLabel;
};

TEST_F(ToastTest, TheLabelIsItsOwnTextElseTheFirstOnAnActiveDescendant) {
  const LabelCase cases[] = {
      {"own text first", true, true, "Own"},
      {"depth first below", false, true, "First/Deep"},
      {"inactive children are passed over", false, false, "Second"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pass builds Custom with the children First and Second. First holds Deep, and both Deep
    // and Second carry a text, so the search has a deeper and a shallower candidate.
    GameObject* go = UiObject("Custom", root(), {100, 40});
    if (c.ownText) go->AddComponent<engine::Text>()->set_name("Own");
    GameObject* first = UiObject("First", go->transform());
    UiObject("Deep", first->transform())->AddComponent<engine::Text>();
    // Only First is switched off. Deep keeps its own active flag, so the search has to take the
    // parent's state into account to pass it over.
    first->SetActive(c.firstChildActive);
    UiObject("Second", go->transform())->AddComponent<engine::Text>();
    auto* toast = go->AddComponent<Toast>();

    toast->showToast(&cache, "hello", {});
    ASSERT_TRUE(toast->label);
    const engine::Transform* at = toast->label->transform();
    std::string path = at == go->transform() ? "Own" : at->gameObject()->name();
    if (at->parent() == first->transform()) path = "First/" + path;
    EXPECT_EQ(path, c.expectedLabel);
    EXPECT_EQ(toast->label->text, "hello");
    engine::DestroyImmediate(go);
  }
}

TEST_F(ToastTest, AnObjectWithoutLabelOrRectangleEndsItsShowAtOnceWithOneError) {
  GameObject* noLabel = UiObject("NoLabel");
  // Made without UiObject, so it has a text but no rectangle, while NoLabel has a rectangle but no
  // text.
  GameObject* noRect = GameObject::New("NoRect", root());
  noRect->AddComponent<engine::Text>();
  for (GameObject* go : {noLabel, noRect}) {
    SCOPED_TRACE(go->name());
    events->clear();
    auto* toast = go->AddComponent<Toast>();
    // The log runs on through both passes, so the total is compared with its value before the
    // show. The count by object name can be absolute, since each object shows only once.
    const int errors = app.logs().Count(engine::LogLevel::Error);
    toast->showToast(&cache, "message", Done("done", toast));
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), errors + 1);
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, go->name()), 1);
    // No frame has run since the call: the end steps happen inside showToast, in the same order as
    // after a full move.
    EXPECT_EQ(*events, (Events{"cache: inactive", "done: inactive"}));
    // Outlasts a normal 2.5 s move, so a move that had been started anyway would add entries here.
    RunSeconds(3);
    EXPECT_EQ(events->size(), 2u);
  }
}

}  // namespace
