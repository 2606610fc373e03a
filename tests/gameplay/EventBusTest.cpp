// The event bus: which note event a question fits, what fires and what the
// answer is, delayed firings on scaled time, and the moments a mode turns off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventBusFixture.h"
#include "MusicFixture.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"
#include "engine/time/Time.h"
#include "gameplay/GameController.h"

namespace {

using engine::testing::HeadlessEngine;
using gameplay_test::EventBusFixture;
using Point = GameEventPoint;

// The virtual clock's step in these tests. The delay test below states its margins as multiples of
// it.
constexpr double kFrame = 1.0 / 60;

// One small list, in lookup order.
void AddList(EventBusFixture& f) {
  // The order of these calls is the lookup order. This item and the next fit the same question, so
  // "veto" takes it and "veto-shadowed" stays silent behind it.
  f.Add(Point::GENERATE_NOTE, 1, "alt", true, "veto")->ignoreGenerateNote = true;
  f.Add(Point::GENERATE_NOTE, 1, "alt", true, "veto-shadowed");
  // The id here matches any note id, but tag and side still have to fit: id 7 with tag "x" on the
  // player's side matches, while id 7 with an empty tag or on the opponent's side does not.
  f.Add(Point::TOUCHED_NOTE, Kovra::EventHandler::ID_FOR_ALL_NOTE, "x", true, "every-x");
  f.Add(Point::MISS_NOTE, 3, "", true, "miss3");
  f.Add(Point::TOUCHED_NOTE, 3, "", false, "opponent3");
  f.Add(Point::GENERATE_NOTE, 2, "", true, "spawn2");
  f.Add(Point::DATA_MUSIC_TRIGGER, 5, "", true, "data5");
}

struct Question {
  Point point;
  int id;
  const char* tag;
  bool playerSide;
  // The answer is separate from the firing. "spawn2" fires and yet answers false because its
  // ignoreGenerateNote is not set, while the DATA_MUSIC_TRIGGER question answers true with nothing
  // recorded.
  bool answer;
  const char* fires;  // empty: nothing fires
};

TEST(EventBus, AQuestionFiresOnlyTheFirstFittingItemAndGetsItsAnswer) {
  const Question cases[] = {
      {Point::GENERATE_NOTE, 1, "alt", true, true, "veto"},
      {Point::GENERATE_NOTE, 1, "Alt", true, false, ""},
      {Point::GENERATE_NOTE, 1, "alt", false, false, ""},
      {Point::GENERATE_NOTE, 2, "", true, false, "spawn2"},
      {Point::TOUCHED_NOTE, 0, "x", true, true, "every-x"},
      {Point::TOUCHED_NOTE, 7, "x", true, true, "every-x"},
      {Point::TOUCHED_NOTE, 7, "x", false, false, ""},
      {Point::TOUCHED_NOTE, 7, "", true, false, ""},
      {Point::MISS_NOTE, 3, "", true, true, "miss3"},
      {Point::MISS_NOTE, 3, "", false, false, ""},
      {Point::TOUCHED_NOTE, 3, "", false, true, "opponent3"},
      {Point::TOUCHED_NOTE, 3, "", true, false, ""},
      {Point::NONE, 1, "alt", true, false, ""},
      {static_cast<Point>(7), 1, "alt", true, false, ""},
      // Handed on to a game controller, and there is none.
      {Point::DATA_MUSIC_TRIGGER, 5, "", true, true, ""},
  };
  for (const Question& c : cases) {
    // Each question gets a fresh engine and bus, so `fired` holds the outcome of that question
    // alone.
    HeadlessEngine app(kFrame);
    EventBusFixture f;
    AddList(f);
    const std::string what = std::to_string(static_cast<int>(c.point)) + " " + std::to_string(c.id) + " '" + c.tag +
                             "' " + (c.playerSide ? "player" : "opponent");
    EXPECT_EQ(f.Ask(c.point, c.id, c.tag, c.playerSide), c.answer) << what;
    // The first character is tested, so an empty string becomes an empty list and not a list
    // holding one empty label.
    const std::vector<std::string> expected = *c.fires ? std::vector<std::string>{c.fires} : std::vector<std::string>{};
    EXPECT_EQ(f.fired, expected) << what;
  }
}

TEST(EventBus, TheLookupGivesTheFirstFittingItemAndReadsNoPlainEvent) {
  HeadlessEngine app(kFrame);
  EventBusFixture f;
  AddList(f);
  auto plain = std::make_shared<Kovra::NoteEventItem>(9, "", "None", "", "", "", true, Point::MISS_NOTE, -1);
  // A plain event goes into `events`, which GetEvent does not search. The question below matches
  // this item's id, tag, side and point and still gets null.
  f.bus->AppendEventListener({plain});
  EXPECT_EQ(f.bus->events.size(), 1u);
  EXPECT_EQ(f.bus->GetEvent(Point::MISS_NOTE, Kovra::EventHandler::NoteData(9, "", true)), nullptr);
  // This compares pointers, so it tells the first item from the second, whose point, id, tag and
  // side are the same.
  EXPECT_EQ(f.bus->GetEvent(Point::GENERATE_NOTE, Kovra::EventHandler::NoteData(1, "alt", true)), f.bus->noteEvents[0]);
  // Appended lists share their items: a change shows through both.
  auto appended = std::make_shared<Kovra::NoteEventItem>(4, "", "None", "", "", "", true, Point::MISS_NOTE, -1);
  f.bus->AppendNoteEventListener({appended});
  appended->noteTag = "late";
  EXPECT_EQ(f.bus->GetEvent(Point::MISS_NOTE, Kovra::EventHandler::NoteData(4, "late", true)), appended);
}

struct DelayCase {
  float timeScale;
  // The 1 s delay divided by the time scale: 1 s at scale 1, 0.5 s at scale 2. At scale 0 scaled
  // time stands still, which 0 marks here.
  double fireAfter;  // seconds of unscaled time; 0: never within 3 s
};

TEST(EventBus, ADelayedTriggerFiresOnScaledTimeWhileTheAnswerComesAtOnce) {
  const DelayCase cases[] = {{1, 1}, {2, 0.5}, {0, 0}};
  for (const DelayCase& c : cases) {
    HeadlessEngine app(kFrame);
    EventBusFixture f;
    auto veto = f.Add(Point::GENERATE_NOTE, 1, "alt", true, "veto");
    // This flag is what makes the answer true for a spawn question. The delay holds back the
    // callbacks and not the answer.
    veto->ignoreGenerateNote = true;
    veto->delayTime = 1;
    engine::Time::set_timeScale(c.timeScale);
    EXPECT_TRUE(f.Ask(Point::GENERATE_NOTE, 1, "alt", true)) << "the note is dropped at once";
    EXPECT_TRUE(f.fired.empty());
    if (c.fireAfter == 0) {
      app.RunFor(3);
      EXPECT_TRUE(f.fired.empty()) << "frozen at time scale 0";
      // The scale is set through a static call, so both ways out of the loop body put it back to
      // 1.
      engine::Time::set_timeScale(1);
      continue;
    }
    // The firing is bracketed: silent three frames before it is due, done two frames after. At
    // scale 2 that means nothing at 0.45 s and one firing by about 0.533 s.
    app.RunFor(c.fireAfter - 3 * kFrame);
    EXPECT_TRUE(f.fired.empty()) << "scale " << c.timeScale;
    app.RunFor(5 * kFrame);
    EXPECT_EQ(f.fired, std::vector<std::string>{"veto"}) << "scale " << c.timeScale;
    engine::Time::set_timeScale(1);
  }
}

TEST(EventBus, ADestroyedBusDropsItsPendingTriggersAndCountsAsAbsent) {
  HeadlessEngine app(kFrame);
  EventBusFixture f;
  f.Add(Point::MISS_NOTE, 3, "", true, "miss3")->delayTime = 0.5f;
  EXPECT_TRUE(f.Ask(Point::MISS_NOTE, 3, "", true));
  engine::Destroy(f.bus->gameObject());
  // One second is twice the 0.5 s delay, so a trigger that outlived its bus would have fired by
  // now.
  app.RunFor(1);
  EXPECT_TRUE(f.fired.empty());
  EXPECT_FALSE(Kovra::EventHandler::ins);
}

TEST(EventBus, TheTouchAndMissItemsTurnedOffByAModeNeverFire) {
  HeadlessEngine app(kFrame);
  gameplay_test::MusicFixture music(app);
  EventBusFixture f;
  AddList(f);
  // The call comes after AddList, so the touch and miss items are already on the bus when the mode
  // turns them off.
  music.game->IgnoreEventTouchNote();
  EXPECT_FALSE(f.Ask(Point::MISS_NOTE, 3, "", true));
  // This item matches any id, so the wildcard is covered too, and the next question covers the
  // opponent's side.
  EXPECT_FALSE(f.Ask(Point::TOUCHED_NOTE, 7, "x", true));
  EXPECT_FALSE(f.Ask(Point::TOUCHED_NOTE, 3, "", false));
  EXPECT_TRUE(f.Ask(Point::GENERATE_NOTE, 1, "alt", true)) << "the spawn items stay";
  EXPECT_EQ(f.fired, std::vector<std::string>{"veto"});
}

TEST(EventBus, TheSampleEventWritesItsLine) {
  HeadlessEngine app(kFrame);
  engine::testing::LogCapture log;
  EventBusFixture f;
  f.bus->SampleEvent();
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Trigger Sample Event"), 1);
}

}  // namespace
