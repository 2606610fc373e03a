// The hub's delivery rules that the achievement flow relies on, as one
// table of scenarios.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AchievementFixture.h"
#include "achievements/ActivityHandlerId.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/IGameActivityHandler.h"
#include "engine/core/Objects.h"

using namespace achievement_test;

namespace {

class RecordingHandler : public engine::Component, public IGameActivityHandler {
 public:
  const std::string& Id() const override { return id.value(); }
  void Handle(const std::shared_ptr<GameActivityBase>& activity) override {
    if (log) log->push_back(label + ":" + activity->Id());
    if (onHandle) onHandle(activity);
  }
  void Dispose() override { GameActivityCenter::Instance()->Unregister(*this); }

  std::vector<std::string>* log = nullptr;
  std::string label;
  std::function<void(const std::shared_ptr<GameActivityBase>&)> onHandle;
  ActivityHandlerId id;
};

class FinishedHandler : public RecordingHandler {
  ENGINE_COMPONENT(FinishedHandler)
  ACTIVITY_HANDLER(FinishedHandler, SongFinishedActivity)
};

// Declares nothing of its own, so it takes nothing.
class SubFinishedHandler : public FinishedHandler {
  ENGINE_COMPONENT(SubFinishedHandler)
};

class ActionHandler : public RecordingHandler {
  ENGINE_COMPONENT(ActionHandler)
  ACTIVITY_HANDLER(ActionHandler, ActionEventActivity)
};

struct Hub {
  engine::testing::HeadlessEngine app;
  std::vector<std::string> log;
  GameActivityCenter* center = GameActivityCenter::Instance();

  template <class Handler>
  Handler* Add(const std::string& label, bool registered = true) {
    auto* handler = engine::GameObject::New(label)->AddComponent<Handler>();
    handler->log = &log;
    handler->label = label;
    if (registered) center->Register(*handler);
    return handler;
  }
  void Frame() { app.RunFrames(1); }
};

struct Scenario {
  const char* name;
  std::function<void(Hub&)> run;
};

}  // namespace

TEST(GameActivityCenter, DeliveryScenarios) {
  const Scenario scenarios[] = {
      {"no handler: everything waits",
       [](Hub& h) {
         h.center->PushActivity(Finished());
         h.center->PushActivity(Lost());
         for (int i = 0; i < 5; ++i) h.Frame();
         EXPECT_EQ(h.center->pendingCount(), 2u);
       }},
      {"a handler of another type: the one-shot goes undelivered, the other stays",
       [](Hub& h) {
         h.Add<ActionHandler>("action");
         h.center->PushActivity(Lost());
         h.center->PushActivity(Finished());
         h.Frame();
         h.Frame();
         EXPECT_TRUE(h.log.empty());
         EXPECT_EQ(h.center->pendingCount(), 1u) << "the finished song waits";
       }},
      {"pushed inside Handle: arrives on the next frame",
       [](Hub& h) {
         auto* finished = h.Add<FinishedHandler>("finished");
         auto reaction = Finished();
         bool pushed = false;
         finished->onHandle = [&](const std::shared_ptr<GameActivityBase>&) {
           if (!pushed) h.center->PushActivity(reaction);
           pushed = true;
         };
         h.center->PushActivity(Finished());
         h.Frame();
         ASSERT_EQ(h.log.size(), 1u);
         EXPECT_EQ(h.center->pendingCount(), 1u);
         h.Frame();
         ASSERT_EQ(h.log.size(), 2u);
         EXPECT_EQ(h.log[1], "finished:" + reaction->Id());
       }},
      {"one object pushed twice, one handler registered twice: delivered once",
       [](Hub& h) {
         auto* finished = h.Add<FinishedHandler>("finished");
         h.center->Register(*finished);
         auto activity = Finished();
         h.center->PushActivity(activity);
         h.center->PushActivity(activity);
         h.Frame();
         h.Frame();
         EXPECT_EQ(h.log, std::vector<std::string>{"finished:" + activity->Id()});
       }},
      {"two handlers of one type: registration order",
       [](Hub& h) {
         h.Add<FinishedHandler>("b");
         h.Add<FinishedHandler>("a");
         auto activity = Finished();
         h.center->PushActivity(activity);
         h.Frame();
         EXPECT_EQ(h.log, (std::vector<std::string>{"b:" + activity->Id(), "a:" + activity->Id()}));
       }},
      {"a subclass without its own declaration receives nothing",
       [](Hub& h) {
         h.Add<SubFinishedHandler>("sub");
         h.center->PushActivity(Finished());
         h.Frame();
         EXPECT_TRUE(h.log.empty());
         EXPECT_EQ(h.center->pendingCount(), 1u);
       }},
      {"after Unregister the type waits again",
       [](Hub& h) {
         auto* finished = h.Add<FinishedHandler>("finished");
         h.Add<ActionHandler>("action");
         h.center->Unregister(*finished);
         h.center->PushActivity(Finished());
         h.Frame();
         h.Frame();
         EXPECT_TRUE(h.log.empty());
         EXPECT_EQ(h.center->pendingCount(), 1u);
         h.center->Register(*finished);
         h.Frame();
         EXPECT_EQ(h.log.size(), 1u);
         EXPECT_EQ(h.center->pendingCount(), 0u);
       }},
      {"a destroyed handler is skipped",
       [](Hub& h) {
         auto* finished = h.Add<FinishedHandler>("finished");
         engine::DestroyImmediate(finished->gameObject());
         h.Add<ActionHandler>("action");
         h.center->PushActivity(Finished());
         h.Frame();
         EXPECT_TRUE(h.log.empty());
         EXPECT_EQ(h.center->pendingCount(), 1u);
       }},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    Hub hub;
    s.run(hub);
  }
}

TEST(GameActivityCenter, ActivityIdsAreGuidsAndNewPerObject) {
  engine::testing::HeadlessEngine app;
  auto a = Finished(), b = Finished();
  EXPECT_NE(a->Id(), b->Id());
  ASSERT_EQ(a->Id().size(), 36u);
  for (size_t at : {8u, 13u, 18u, 23u}) EXPECT_EQ(a->Id()[at], '-');
}
