// The hub's delivery rules that the achievement flow relies on, as one
// table of scenarios.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "AchievementFixture.h"
#include "achievements/ActivityHandlerId.h"
#include "achievements/ActivityStore.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/IGameActivityHandler.h"
#include "achievements/SongProgressActivity.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneRegistry.h"

using namespace achievement_test;

namespace {

// Common base of the handlers below. It declares no activity type itself; each subclass states
// what it takes through ACTIVITY_HANDLER, while recording and the per-test hook stay here.
class RecordingHandler : public engine::Component, public IGameActivityHandler {
 public:
  const std::string& Id() const override { return id.value(); }
  void Handle(const std::shared_ptr<GameActivityBase>& activity) override {
    // The line is written before the hook runs, so the log shows the true order of delivery even
    // when the hook pushes, registers or unregisters something. An entry looks like "a:" followed
    // by the activity id.
    if (log) log->push_back(label + ":" + activity->Id());
    if (onHandle) onHandle(activity);
  }
  // Takes the handler off the bus when it is disposed, so that the bus does not go on delivering
  // to it.
  void Dispose() override { GameActivityCenter::Instance()->Unregister(*this); }

  // Not owned: it points at the log of the Hub, which all handlers of one test share, so the order
  // between handlers can be read from one list. Null means nothing is recorded.
  std::vector<std::string>* log = nullptr;
  std::string label;
  // Runs inside the delivery, which lets a scenario change the bus while the bus is in the middle
  // of its turn. Empty by default.
  std::function<void(const std::shared_ptr<GameActivityBase>&)> onHandle;
  ActivityHandlerId id;
};

class FinishedHandler : public RecordingHandler {
  ENGINE_COMPONENT(FinishedHandler)
  ACTIVITY_HANDLER(FinishedHandler, SongFinishedActivity)
};

// Declares nothing of its own, so it takes nothing.
class SubFinishedHandler : public FinishedHandler {
  // Registers as a component type of its own but leaves out ACTIVITY_HANDLER. The declaration is
  // not inherited, so deriving from a working handler is not enough to receive anything.
  ENGINE_COMPONENT(SubFinishedHandler)
};

class ActionHandler : public RecordingHandler {
  ENGINE_COMPONENT(ActionHandler)
  ACTIVITY_HANDLER(ActionHandler, ActionEventActivity)
};

class ProgressHandler : public RecordingHandler {
  ENGINE_COMPONENT(ProgressHandler)
  ACTIVITY_HANDLER(ProgressHandler, SongProgressActivity)
};

// Raises on every activity it takes.
class RaisingHandler : public RecordingHandler {
  ENGINE_COMPONENT(RaisingHandler)
  ACTIVITY_HANDLER(RaisingHandler, SongFinishedActivity, ActionEventActivity)

 public:
  void Handle(const std::shared_ptr<GameActivityBase>& activity) override {
    // Records first and raises afterwards, so the attempt still shows in the log under the
    // handler's own label.
    RecordingHandler::Handle(activity);
    throw std::runtime_error("broken handler");
  }
};

// Takes what RaisingHandler takes and counts it in the store.
class CountingHandler : public RecordingHandler {
  ENGINE_COMPONENT(CountingHandler)
  ACTIVITY_HANDLER(CountingHandler, SongFinishedActivity, ActionEventActivity)

 public:
  void Handle(const std::shared_ptr<GameActivityBase>& activity) override {
    RecordingHandler::Handle(activity);
    // A second tally beside the log: it shows that the work of a healthy handler reaches the store
    // even when the handler before it raised.
    Store().IncrementCounter("bus_counter");
  }
};

// Everything one scenario needs. Members are initialised in the order they are declared, so the
// engine must stay first: the bus is fetched only once the engine is up.
struct Hub {
  engine::testing::HeadlessEngine app;
  std::vector<std::string> log;
  GameActivityCenter* center = GameActivityCenter::Instance();

  template <class Handler>
  Handler* Add(const std::string& label, bool registered = true) {
    auto* handler = engine::GameObject::New(label)->AddComponent<Handler>();
    // The log and the label are set before the handler is registered, so no delivery can reach a
    // half-prepared handler.
    handler->log = &log;
    handler->label = label;
    // Passing false leaves registration to the scenario, which is how a handler can join in the
    // middle of a turn or stay a stranger to the bus.
    if (registered) center->Register(*handler);
    return handler;
  }
  void Frame() { app.RunFrames(1); }
};

// Version 4, variant 10.
const char* const kGuidV4 = "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}";

struct Scenario {
  const char* name;
  // Returns nothing, so a failed ASSERT inside a scenario ends that scenario only and the loop
  // goes on with the next.
  std::function<void(Hub&)> run;
};

}  // namespace

TEST(GameActivityCenter, DeliveryScenarios) {
  const Scenario scenarios[] = {
      {"no handler: everything waits",
       [](Hub& h) {
         h.center->PushActivity(Finished());
         h.center->PushActivity(Lost());
         // Several frames show that waiting has no short time limit. The lost game waits as well,
         // although it is one-shot: with no handler registered at all, nothing is dropped.
         for (int i = 0; i < 5; ++i) h.Frame();
         EXPECT_EQ(h.center->pendingCount(), 2u);
       }},
      {"a handler of another type: the one-shot goes undelivered, the other stays",
       [](Hub& h) {
         h.Add<ActionHandler>("action");
         // One registered handler is enough to change the fate of the one-shot: the bus now has
         // someone to serve, nobody takes the lost game, and it is gone. The finished song is not
         // one-shot and keeps waiting.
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
         // Made before the turn so its id is known to the last check, which must tell the reaction
         // from the activity that caused it.
         auto reaction = Finished();
         bool pushed = false;
         finished->onHandle = [&](const std::shared_ptr<GameActivityBase>&) {
           // The flag is needed because the same handler also receives the reaction and would
           // otherwise push again from within that delivery.
           if (!pushed) h.center->PushActivity(reaction);
           pushed = true;
         };
         h.center->PushActivity(Finished());
         h.Frame();
         // One entry after the first frame shows that the push did not extend the running turn.
         // Without this rule a handler that answers each activity with another could keep a frame
         // from ending.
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
         // The second frame rules out that the duplicate was merely put off to a later turn.
         h.Frame();
         EXPECT_EQ(h.log, std::vector<std::string>{"finished:" + activity->Id()});
       }},
      {"two handlers of one type: registration order",
       [](Hub& h) {
         // The labels are against the alphabet, so an order by name would not pass for the order
         // of registration.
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
         // Keeps one handler on the bus after the other leaves. The finished song then waits for
         // want of a matching handler and not because the bus has no handlers at all.
         h.Add<ActionHandler>("action");
         h.center->Unregister(*finished);
         h.center->PushActivity(Finished());
         h.Frame();
         h.Frame();
         EXPECT_TRUE(h.log.empty());
         EXPECT_EQ(h.center->pendingCount(), 1u);
         // Registering again is all it takes: the waiting activity is delivered on the next frame
         // without a new push.
         h.center->Register(*finished);
         h.Frame();
         EXPECT_EQ(h.log.size(), 1u);
         EXPECT_EQ(h.center->pendingCount(), 0u);
       }},
      {"unregistered by an earlier handler in the same turn: still served this turn, not the next",
       [](Hub& h) {
         auto* a = h.Add<FinishedHandler>("a");
         auto* b = h.Add<FinishedHandler>("b");
         // Runs while x is being delivered, before b has had its turn. The receivers are settled
         // for each activity when its delivery starts, so b still gets x, and y, delivered later
         // in the same frame, goes to a alone.
         a->onHandle = [&](const std::shared_ptr<GameActivityBase>&) { h.center->Unregister(*b); };
         auto x = Finished(), y = Finished();
         h.center->PushActivity(x);
         h.center->PushActivity(y);
         h.Frame();
         EXPECT_EQ(h.log, (std::vector<std::string>{"a:" + x->Id(), "b:" + x->Id(), "a:" + y->Id()}));
         EXPECT_EQ(h.center->pendingCount(), 0u);
       }},
      {"registered inside Handle: served from the next activity on, nothing skipped or doubled",
       [](Hub& h) {
         auto* a = h.Add<FinishedHandler>("a");
         auto* c = h.Add<FinishedHandler>("c", false);
         // Called for x and again for y, so the second call meets a handler that is already
         // registered. The count of 2 at the end shows that it was not added twice.
         a->onHandle = [&](const std::shared_ptr<GameActivityBase>&) { h.center->Register(*c); };
         auto x = Finished(), y = Finished();
         h.center->PushActivity(x);
         h.center->PushActivity(y);
         h.Frame();
         h.Frame();
         // c is missing for x because it joined during that delivery, and present for y in the
         // same frame. The extra frame before this check would reveal a late or repeated delivery.
         EXPECT_EQ(h.log, (std::vector<std::string>{"a:" + x->Id(), "a:" + y->Id(), "c:" + y->Id()}));
         EXPECT_EQ(h.center->handlerCount(), 2u);
       }},
      {"Unregister of a handler never registered changes nothing",
       [](Hub& h) {
         h.Add<FinishedHandler>("a");
         auto* stranger = h.Add<FinishedHandler>("stranger", false);
         // The bus has to find the exact handler. Matching by type would remove the registered
         // one, as both are of the same class.
         h.center->Unregister(*stranger);
         EXPECT_EQ(h.center->handlerCount(), 1u);
         auto x = Finished();
         h.center->PushActivity(x);
         h.Frame();
         EXPECT_EQ(h.log, std::vector<std::string>{"a:" + x->Id()});
       }},
      {"taken off the bus and pushed again: pending anew, delivered once more",
       [](Hub& h) {
         h.Add<FinishedHandler>("a");
         auto x = Finished();
         h.center->PushActivity(x);
         h.Frame();
         EXPECT_EQ(h.center->pendingCount(), 0u);
         // The duplicate rule covers only what is still pending. Once delivered, the same object
         // counts as a new push and keeps its id, which is why the expected log holds the same
         // line twice.
         h.center->PushActivity(x);
         EXPECT_EQ(h.center->pendingCount(), 1u);
         h.Frame();
         h.Frame();
         EXPECT_EQ(h.log, (std::vector<std::string>{"a:" + x->Id(), "a:" + x->Id()}));
       }},
      {"waiting with no handler of its type: served in a later scene once one registers there",
       [](Hub& h) {
         h.Add<ActionHandler>("action");
         auto x = Finished();
         h.center->PushActivity(x);
         h.Frame();
         h.Frame();
         // A scene with nothing in it, so no handler can come from the scene itself.
         engine::SceneRegistry::Register("BusLaterScene", [] {});
         ASSERT_TRUE(h.app.LoadScene("BusLaterScene"));
         h.Frame();
         // Loading a scene must not empty the bus; otherwise a song finished in one scene could
         // never reach a handler that exists only in the next.
         EXPECT_EQ(h.center->pendingCount(), 1u);
         h.Add<FinishedHandler>("later");
         h.Frame();
         h.Frame();
         EXPECT_EQ(h.log, std::vector<std::string>{"later:" + x->Id()});
         EXPECT_EQ(h.center->pendingCount(), 0u);
       }},
      {"no limit: 1,000 activities pushed in one frame are all served on the next",
       [](Hub& h) {
         h.Add<FinishedHandler>("a");
         // All are pushed before a single frame runs. The bus does not spread the work, so a
         // handler's cost is multiplied by everything pending in that frame.
         for (int i = 0; i < 1000; ++i) h.center->PushActivity(Finished());
         h.Frame();
         EXPECT_EQ(h.log.size(), 1000u);
         EXPECT_EQ(h.center->pendingCount(), 0u);
       }},
      {"a destroyed handler is skipped",
       [](Hub& h) {
         auto* finished = h.Add<FinishedHandler>("finished");
         // The scenario does not call Unregister itself. A destroyed handler must neither be
         // called nor make the activity count as delivered, so the finished song is still pending
         // at the end.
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
    // A new hub for each scenario, so no handler, pending activity or log line is left from the
    // one before and the counts can be exact.
    Hub hub;
    s.run(hub);
  }
}

TEST(GameActivityCenter, ActivityIdsAreGuidsAndNewPerObject) {
  engine::testing::HeadlessEngine app;
  const std::regex guid(kGuidV4);
  std::set<std::string> ids;
  for (int i = 0; i < 10000; ++i) {
    // Each activity is released before the next is made, so its memory can be used again. An id
    // derived from the address could therefore repeat.
    auto activity = Finished();
    // The form is checked on the first 20 only, while the set below proves all 10,000 ids
    // distinct.
    if (i < 20) { EXPECT_TRUE(std::regex_match(activity->Id(), guid)) << activity->Id(); }
    ids.insert(activity->Id());
  }
  EXPECT_EQ(ids.size(), 10000u);
}

// One handler raises on every activity; the bus logs that once per pair of
// types, still counts the activities as delivered, and serves the next
// handler each activity once.
TEST(GameActivityCenter, AHandlerThatRaisesIsLoggedOnceAndStallsNothing) {
  Hub h;
  // The raising handler is registered first and so is served first, which means the counting one
  // is reached only if the bus catches the exception and carries on.
  h.Add<RaisingHandler>("raising");
  h.Add<CountingHandler>("counting");
  // Two types, each twice and interleaved, so that logging once per type can be told from logging
  // once per activity or once per handler.
  const std::vector<std::shared_ptr<GameActivityBase>> pushed = {Finished(), Action("a"), Finished(), Action("b")};
  for (const auto& activity : pushed) h.center->PushActivity(activity);
  h.Frame();
  EXPECT_EQ(h.center->pendingCount(), 0u) << "nothing pending after the first frame";
  // Nine more frames would expose an activity that was kept for another try because one of its
  // handlers had raised.
  for (int i = 0; i < 9; ++i) h.Frame();

  std::vector<std::string> counted;
  // The log also holds the lines of the raising handler, which records before it throws, so only
  // the lines of the counting handler are compared.
  for (const std::string& line : h.log)
    if (line.starts_with("counting:")) counted.push_back(line);
  std::vector<std::string> expected;
  for (const auto& activity : pushed) expected.push_back("counting:" + activity->Id());
  EXPECT_EQ(counted, expected) << "each activity once";
  EXPECT_EQ(Store().GetCounter("bus_counter"), 4);

  int failures = 0;
  for (const auto& line : h.app.logs().lines())
    if (line.text.starts_with("GameActivityCenter: RaisingHandler failed on ")) ++failures;
  // Four exceptions leave two lines: the third and fourth activities repeat types that have
  // already been logged for this handler.
  EXPECT_EQ(failures, 2) << "one line per handler type and activity type";
  EXPECT_TRUE(h.app.logs().Contains("GameActivityCenter: RaisingHandler failed on SongFinishedActivity: broken handler"));
  EXPECT_TRUE(h.app.logs().Contains("GameActivityCenter: RaisingHandler failed on ActionEventActivity: broken handler"));
}

// A stored activity is delivered as one made on its own would be, comes
// back once delivered, and goes out again over the new record with a new
// id; one that a handler kept past its turn is never handed out again.
TEST(GameActivityCenter, AStoredActivityComesBackAfterDeliveryAndGoesOutAgainWithANewId) {
  const std::regex guid(kGuidV4);
  for (const bool handlerKeepsIt : {false, true}) {
    SCOPED_TRACE(handlerKeepsIt ? "a handler keeps it" : "nobody keeps it");
    Hub h;
    auto* handler = h.Add<ProgressHandler>("p");
    std::vector<std::shared_ptr<GameActivityBase>> kept;
    std::vector<const GameResultRecord*> seen;
    // Captures locals by reference, which holds because frames run only inside this loop body
    // while they are alive.
    handler->onHandle = [&](const std::shared_ptr<GameActivityBase>& activity) {
      // The unchecked cast is valid because this handler declares SongProgressActivity as the only
      // type it takes. Adding a type to the handler would break it.
      seen.push_back(static_cast<const SongProgressActivity&>(*activity).MatchRecorder().get());
      // Holding the shared pointer is what keeps the object out of the store, since somebody can
      // still read it after the turn.
      if (handlerKeepsIt) kept.push_back(activity);
    };
    const auto store = ActivityStore<SongProgressActivity>::Make();
    const auto first = std::make_shared<GameResultRecord>(), second = std::make_shared<GameResultRecord>();
    std::string firstId, secondId;
    // Plain addresses, used only to recognise the objects later. Shared pointers here would
    // themselves keep the activities from returning to the store.
    const SongProgressActivity *firstObject = nullptr, *secondObject = nullptr;
    {
      // The inner block ends the test's own references. If a and b lived on, the store would not
      // get the objects back after delivery and the count of 2 below would fail.
      auto a = store->Take(first);
      auto b = store->Take(second);
      firstId = a->Id();
      secondId = b->Id();
      firstObject = a.get();
      secondObject = b.get();
      h.center->PushActivity(a);
      h.center->PushActivity(b);
    }
    h.Frame();
    h.Frame();
    EXPECT_EQ(h.log, (std::vector<std::string>{"p:" + firstId, "p:" + secondId})) << "in push order";
    EXPECT_EQ(seen, (std::vector<const GameResultRecord*>{first.get(), second.get()}));
    // Both objects are back when nobody holds them, and neither when the handler kept them.
    EXPECT_EQ(store->storedCount(), handlerKeepsIt ? 0u : 2u);

    const auto third = std::make_shared<GameResultRecord>();
    auto again = store->Take(third);
    EXPECT_TRUE(std::regex_match(again->Id(), guid)) << again->Id();
    EXPECT_NE(again->Id(), firstId);
    EXPECT_NE(again->Id(), secondId);
    EXPECT_EQ(again->MatchRecorder().get(), third.get());
    if (!handlerKeepsIt) {
      // Either of the two will do, because the order in which the store hands out its objects is
      // not part of the contract.
      EXPECT_TRUE(again.get() == firstObject || again.get() == secondObject) << "a delivered one went out again";
    } else {
      EXPECT_NE(again.get(), kept[0].get());
      EXPECT_NE(again.get(), kept[1].get());
      // Reusing a kept object would change its id and record under the handler that holds it, so
      // its old id is checked after the new Take.
      EXPECT_EQ(kept[0]->Id(), firstId) << "what a handler kept stays as it was";
    }
    h.log.clear();
    // Copied before the move below, which leaves the pointer empty, so the id could not be read
    // from it afterwards.
    const std::string againId = again->Id();
    h.center->PushActivity(std::move(again));
    h.Frame();
    h.Frame();
    EXPECT_EQ(h.log, std::vector<std::string>{"p:" + againId});
    EXPECT_EQ(seen.back(), third.get());
  }
}

// However often one stored object goes round, every push is a new activity
// with an id of its own.
TEST(GameActivityCenter, IdsStayNewAcrossReuse) {
  Hub h;
  h.Add<ProgressHandler>("p");
  const auto store = ActivityStore<SongProgressActivity>::Make();
  const auto record = std::make_shared<GameResultRecord>();
  std::set<std::string> ids;
  // Addresses only, so that the set holds no reference and does not stop the object from returning
  // to the store.
  std::set<const void*> objects;
  constexpr int kPushes = 500;
  for (int i = 0; i < kPushes; ++i) {
    auto activity = store->Take(record);
    ids.insert(activity->Id());
    objects.insert(activity.get());
    // Moving gives up the test's reference, so nothing here still holds the activity when the bus
    // is done with it. Keeping a copy would force the store to make a second object.
    h.center->PushActivity(std::move(activity));
    h.Frame();
    h.Frame();
  }
  EXPECT_EQ(ids.size(), static_cast<size_t>(kPushes));
  // 500 pushes with 500 ids come from a single object. Code that remembers an activity must
  // therefore go by its id and not by its address.
  EXPECT_EQ(objects.size(), 1u) << "the delivered one went out again";
  EXPECT_EQ(h.log.size(), static_cast<size_t>(kPushes));
}
