// Chart events as the bus hands them to the game controller: zooms, scroll
// speed, lyrics, character animations and changes, and the flash rule; and
// the way a stage's timed events reach the controller.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ChartEventsTestSupport.h"
#include "GameplayTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/DataEventHandler.h"
#include "gameplay/EventHandler.h"
#include "save/SettingController.h"
#include "ui/TextAnimation.h"

namespace {

using engine::testing::HeadlessEngine;
using engine::testing::LogCapture;
using gameplay_test::ChartEventStage;
using gameplay_test::Plays;

constexpr double kFrame = 1.0 / 60;
// A beat lasts 60 / 120 = 0.5 s, which is also how long a zoom takes.
constexpr float kBeat = 0.5f;  // 120 bpm

// The two texts are the event's first and second values, and scale is the background's x scale
// once the zoom is over.
struct ZoomCase {
  const char* name;
  const char* a;
  const char* b;
  float scale;
};

TEST(ChartEvents, ZoomEventsScaleTheStageOverOneBeat) {
  // For a set zoom the first value is the target, and empty or unreadable text counts as 0. An add
  // zoom starts from 1, adds the first value (0.015 if empty) and takes off an amount ruled by the
  // second: "0" takes off nothing, while empty or unreadable text takes off 0.03 / 1.03. So two
  // empty values end near 0.986, and "1,000" is read as a thousand.
  const ZoomCase cases[] = {
      {"Set Cam Zoom", "1.2", "", 1.2f},
      {"Set Cam Zoom", "", "", 0},
      {"Set Cam Zoom", "abc", "", 0},
      {"Add Camera Zoom", "", "", 1 + 0.015f - 0.03f / 1.03f},
      {"Add Map Zoom", "", "", 1 + 0.015f - 0.03f / 1.03f},
      {"Add Camera Zoom", "0.1", "0", 1.1f},
      {"Add Map Zoom", "1,000", "abc", 1001 - 0.03f / 1.03f},
  };
  for (const ZoomCase& c : cases) {
    HeadlessEngine app(kFrame);
    ChartEventStage f(app);
    LogCapture log;
    f.Run(c.name, c.a, c.b);
    app.RunFor(kBeat / 2);
    // The exact easing curve is left open. Halfway, the scale must have covered more than a fifth
    // of the change but not all of it; for a target of 1.2 the offset lies between 0.04 and 0.2.
    const float halfway = f.background()->localScale().x;
    EXPECT_GT(std::fabs(halfway - 1), 0.2f * std::fabs(c.scale - 1)) << c.name << " '" << c.a << "'";
    EXPECT_LT(std::fabs(halfway - 1), std::fabs(c.scale - 1)) << c.name << " '" << c.a << "'";
    app.RunFor(kBeat / 2 + kFrame);
    EXPECT_NEAR(f.background()->localScale().x, c.scale, 1e-4) << c.name << " '" << c.a << "'";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains("Chart event " + std::string(ChartEventTypeName(ChartEventTypeFromName(c.name))) +
                             " note 7"));
    for (Character* character : {f.hero, f.rival, f.gf}) {
      const engine::Vec3 at = character->transform()->position();
      EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << "a stage scaled to 0 keeps finite children";
    }
  }
}

// The game's travel at its start speed, which it answers.
float AtStartSpeed(ChartEventStage& f) {
  // The scroll tests rely on timeMoving * boxSpeed staying equal to this distance, so it is set
  // before the speed is reset and is not touched again.
  f.game->distanceMoving = 8.8f;
  f.game->resetSpeed();
  return f.game->GetStartSpeed();
}

TEST(ChartEvents, AScrollSpeedChangeWithoutDurationIsImmediateAndAFactorOfZeroOrLessChangesNothing) {
  HeadlessEngine app(kFrame);
  ChartEventStage f(app);
  const float start = AtStartSpeed(f);
  LogCapture log;
  // "(3)" is refused with the same log line as zero and a negative number, and the speed stays
  // where it was.
  for (const char* ignored : {"0", "-1", "(3)"}) {
    f.Run("Change Scroll Speed", ignored);
    EXPECT_FLOAT_EQ(f.game->boxSpeed, start) << ignored;
    EXPECT_TRUE(log.Contains(std::string("Change_Scroll_Speed ignored: ") + ignored)) << ignored;
  }
  f.Run("Change Scroll Speed", "1.5");
  EXPECT_FLOAT_EQ(f.game->boxSpeed, 1.5f * start);
  // The distance is fixed, so a faster scroll must shorten the travel time: at 1.5 times the speed
  // it drops to two thirds.
  EXPECT_NEAR(f.game->timeMoving * f.game->boxSpeed, f.game->distanceMoving, 1e-4);
  // Factors apply to the start speed, not to the current one. After the change to 1.5, an empty
  // value therefore goes back to the start speed instead of keeping the faster one.
  f.Run("Change Scroll Speed", "");
  EXPECT_FLOAT_EQ(f.game->boxSpeed, start) << "no factor is the start speed";
}

TEST(ChartEvents, AScrollSpeedChangeOverTimeIsLinearAndANewChangeStopsIt) {
  HeadlessEngine app(kFrame);
  ChartEventStage f(app);
  const float start = AtStartSpeed(f);
  f.Run("Change Scroll Speed", "1.5", "2");
  for (int frame = 1; frame <= 120; ++frame) {
    app.RunFrame();
    // The factor climbs from 1 to 1.5 over 120 frames, so frame 60 expects 1.25 times the start
    // speed. Travel time has to follow on each of these frames, not just at the end.
    const float expected = start * (1 + 0.5f * std::min(1.0f, static_cast<float>(frame * kFrame / 2)));
    ASSERT_NEAR(f.game->boxSpeed, expected, 0.02f) << "frame " << frame;
    ASSERT_NEAR(f.game->timeMoving * f.game->boxSpeed, f.game->distanceMoving, 1e-4) << "frame " << frame;
  }
  app.RunFrames(3);
  EXPECT_FLOAT_EQ(f.game->boxSpeed, 1.5f * start);
  f.Run("Change Scroll Speed", "3", "2");
  // The change to 3 is stopped after one of its two seconds. The two seconds run afterwards
  // outlast the remaining one, so a change that was still alive would have moved the speed away
  // from the start value.
  app.RunFor(1);
  f.Run("Change Scroll Speed", "1");
  app.RunFor(2);
  EXPECT_FLOAT_EQ(f.game->boxSpeed, start) << "the running change stopped";
}

// Typing animation and auto-hide are switched off so that the whole text can be read from the
// label right after the event, without running a frame.
TextAnimation* NewLyric(const std::string& name, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::New(name, parent);
  auto* lyric = object->AddComponent<TextAnimation>();
  lyric->isPlayAnimation = false;
  lyric->autoHideWhenFinish = false;
  lyric->textUI = engine::NewLabel("Label", object->transform(), {300, 40}, {}, "", 20);
  return lyric;
}

TEST(ChartEvents, ALyricPlaysOnTheStagesTextAnimationInItsColour) {
  HeadlessEngine app(kFrame);
  ChartEventStage f(app);
  LogCapture log;
  // The stage has no lyric object yet, so the event only leaves a log line.
  f.Run("Lyric", "", "Hello");
  EXPECT_TRUE(log.Contains("Can not find TextAnimation component InGameShowText"));

  TextAnimation* first = NewLyric("Lyrics", f.stage->transform());
  engine::GameObject* box = engine::GameObject::New("Box", f.stage->transform());
  TextAnimation* second = NewLyric("Second", box->transform());
  // The lyric meant as the default is inactive on purpose, to show that the search includes
  // inactive objects. It was added to the stage before Box, so it comes first.
  first->gameObject()->SetActive(false);
  // The third value is the colour. Its surrounding quotes are removed before it goes into the tag;
  // the later lyrics give no colour and stay untagged.
  f.Run("Lyric", "", "Hello", "\"FF0000\"");
  EXPECT_EQ(first->textUI->text, "<color=#FF0000>Hello</color>") << "inactive ones count";
  // The first value is a path below the stage, and the lyric found there is the only one that
  // changes.
  f.Run("Lyric", "Box/Second", "Two");
  EXPECT_EQ(second->textUI->text, "Two");
  EXPECT_EQ(first->textUI->text, "<color=#FF0000>Hello</color>");
  f.Run("Lyric", "Nowhere", "Back");
  EXPECT_EQ(first->textUI->text, "Back") << "a path that finds nothing takes the first";
}

struct AnimationCase {
  const char* who;
  bool swapped;
  const char* target;  // "hero", "rival" or "gf"
};

TEST(ChartEvents, PlayAnimationPicksTheCharacterByItsRoleText) {
  // Role text ignores case and outer spaces. Numbers count too: 0 is the hero, while 1 and 7 are
  // the opponent, and empty text means the hero. Swapping exchanges hero and rival but leaves the
  // companion alone.
  const AnimationCase cases[] = {
      {"gf", false, "gf"},      {"Companion ", false, "gf"}, {"opp", false, "rival"}, {"opponent", false, "rival"},
      {"7", false, "rival"},    {"1", false, "rival"},       {"bf", false, "hero"},   {"0", false, "hero"},
      {"", false, "hero"},      {"bf", true, "rival"},       {"opp", true, "hero"},   {"gf", true, "gf"},
  };
  for (const AnimationCase& c : cases) {
    HeadlessEngine app(kFrame);
    gameplay_test::MakePlayState()->isSwapCharacter = c.swapped;
    ChartEventStage f(app);
    f.Run("Play Animation", "sing2", c.who);
    const std::string target = c.target;
    // All three characters are checked, so the animation must reach the intended one and no other.
    EXPECT_EQ(Plays(f.hero, "sing2"), target == "hero") << "'" << c.who << "' swapped " << c.swapped;
    EXPECT_EQ(Plays(f.rival, "sing2"), target == "rival") << "'" << c.who << "' swapped " << c.swapped;
    EXPECT_EQ(Plays(f.gf, "sing2"), target == "gf") << "'" << c.who << "' swapped " << c.swapped;
  }
  HeadlessEngine app(kFrame);
  ChartEventStage f(app);
  // An empty reference clears the companion slot. The event must then log the missing character
  // instead of using another one.
  f.stage->companionPlayer = engine::Ref<Character>();
  LogCapture log;
  f.Run("Play Animation", "sing2", "gf");
  EXPECT_TRUE(log.Contains("Can not find character to play animation"));
}

struct ChangeCase {
  const char* role;
  const char* name;
  bool swapped;
  const char* slot;     // "my", "op" or "gf": the stage slot that changes
  const char* oldOne;   // its character before
  const char* newOne;   // its character after, or nullptr for no change
};

TEST(ChartEvents, ChangeCharacterBringsInTheNamedMemberOfTheRole) {
  // Names ignore case and outer spaces, so " hero2 " finds Hero2. With characters swapped, the
  // opponent role changes the "my" slot and the hero role the "op" slot. An unknown name, or the
  // name of the character already in place, changes nothing. The role "5" leaves the opponent in
  // place too, although Play Animation accepts numbers for it.
  const ChangeCase cases[] = {
      {"gf", "Gf2", false, "gf", "Gf", "Gf2"},
      {"opp", "Rival2", false, "op", "Rival", "Rival2"},
      {"bf", " hero2 ", false, "my", "Hero", "Hero2"},
      {"opp", "Hero2", true, "my", "Hero", "Hero2"},
      {"bf", "rival2", true, "op", "Rival", "Rival2"},
      {"opp", "Nobody", false, "op", "Rival", nullptr},
      {"opp", "Rival", false, "op", "Rival", nullptr},
      {"bf", "Hero", false, "my", "Hero", nullptr},
      {"gf", "Gf", false, "gf", "Gf", nullptr},
      {"5", "Rival2", false, "op", "Rival", nullptr},
  };
  for (const ChangeCase& c : cases) {
    HeadlessEngine app(kFrame);
    gameplay_test::MakePlayState()->isSwapCharacter = c.swapped;
    ChartEventStage f(app);
    // Reads the slot afresh on each call, because the event may put a different character there; a
    // pointer taken earlier would still lead to the old one.
    auto slot = [&]() -> Character* {
      const std::string s = c.slot;
      return (s == "my" ? f.stage->myPlayer : s == "op" ? f.stage->opPlayer : f.stage->companionPlayer).get();
    };
    Character* before = slot();
    ASSERT_EQ(before->gameObject()->name(), c.oldOne);
    // An alpha that is neither 0 nor 1 shows that the newcomer takes over the old character's
    // value rather than a default.
    before->SetAlpha(0.8f);
    f.Run("Change Character", c.role, c.name);
    Character* after = slot();
    const std::string label = std::string(c.role) + " '" + c.name + "'";
    if (!c.newOne) {
      EXPECT_EQ(after, before) << label;
      EXPECT_TRUE(before->gameObject()->activeSelf()) << label;
      EXPECT_FLOAT_EQ(before->GetAlpha(), 0.8f) << label;
      continue;
    }
    ASSERT_NE(after, nullptr) << label;
    EXPECT_EQ(after->gameObject()->name(), c.newOne) << label;
    EXPECT_TRUE(after->gameObject()->activeSelf()) << label;
    EXPECT_FLOAT_EQ(after->GetAlpha(), 0.8f) << label;
    // The replaced character is not destroyed: it is made transparent and inactive, so the pointer
    // taken before the change can still be read.
    EXPECT_FLOAT_EQ(before->GetAlpha(), 0) << label;
    EXPECT_FALSE(before->gameObject()->activeSelf()) << label;
  }
}

struct FlashCase {
  const char* tag;
  bool splashes;
  bool callbacks;
};

TEST(ChartEvents, AFlashTagWithSplashesOffRunsTheEffectWithoutTheCallbacks) {
  // With splashes off, "Flash" and a tag containing "flash" withhold the callbacks, but "FLASH"
  // does not, so the match is not fully case-blind. With splashes on, the tag makes no difference.
  const FlashCase cases[] = {
      {"Flash", false, false}, {"bigflash", false, false}, {"Flash", true, true},
      {"FLASH", false, true},  {"", false, true},          {"", true, true},
  };
  for (const FlashCase& c : cases) {
    HeadlessEngine app(kFrame);
    SettingController::set_IsShowNoteSplash(c.splashes);
    ChartEventStage f(app);
    Kovra::NoteEventItem item(3, c.tag, "Set Cam Zoom", "2", "", "", true, GameEventPoint::DATA_MUSIC_TRIGGER, 1);
    int fired = 0;
    item.onTrigger.AddListener([&fired] { ++fired; });
    // The item goes straight to the controller with no bus or runner involved, so the rule under
    // test belongs to the controller. The zoom to 2 shows that the effect ran even when the
    // callbacks did not.
    f.game->HandleEvent(item);
    app.RunFor(kBeat + kFrame);
    EXPECT_EQ(fired, c.callbacks ? 1 : 0) << "'" << c.tag << "' splashes " << c.splashes;
    EXPECT_NEAR(f.background()->localScale().x, 2, 1e-4) << "'" << c.tag << "' splashes " << c.splashes;
  }
}

// --- routing: the stage's runner, the bus, the controller -------------------------

struct Routing {
  // Bus and runner sit on objects of their own, so a test can destroy the bus and leave the runner
  // and its records alive.
  explicit Routing(HeadlessEngine& engine) : stage(engine) {
    bus = engine::GameObject::New("Bus")->AddComponent<Kovra::EventHandler>();
    runner = engine::GameObject::New("Runner")->AddComponent<DataEventHandler>();
  }
  // The same shared item goes into the runner's list, which is expanded into records, and into the
  // bus's list, through which it is delivered. The first time is given to the constructor and
  // added again in the loop, which makes no second record. The callback keeps the pointer to
  // fired, so that vector must outlive any firing.
  std::shared_ptr<Kovra::NoteEventItem> Add(int id, std::vector<float> times, const std::string& label,
                                            std::vector<std::string>* fired) {
    auto item = std::make_shared<Kovra::NoteEventItem>(id, "", "None", "", "", "", false,
                                                       GameEventPoint::DATA_MUSIC_TRIGGER, times.front());
    for (float t : times) item->AddTime(t);
    item->onTrigger.AddListener([fired, label] { fired->push_back(label); });
    runner->listNoteEvents.push_back(item);
    bus->noteEvents.push_back(item);
    return item;
  }
  ChartEventStage stage;
  Kovra::EventHandler* bus = nullptr;
  DataEventHandler* runner = nullptr;
};

TEST(ChartEventRouting, DueRecordsFireOnceInListOrderThroughTheBus) {
  HeadlessEngine app(kFrame);
  Routing r(app);
  std::vector<std::string> fired;
  r.Add(1, {20, 5, 5}, "A", &fired);
  r.Add(2, {7}, "B", &fired);
  r.Add(3, {0}, "never", &fired);
  app.RunFrame();
  // A gives two records, since the repeated 5 is dropped, and B gives one. The time of 0 also gets
  // a record, although it never becomes due.
  ASSERT_EQ(r.runner->listNoteEventsDataRuntime.size(), 4u);
  r.runner->TriggerEvent(4);
  r.runner->TriggerEvent(5);
  EXPECT_TRUE(fired.empty()) << "a record fires once the time is past it";
  r.runner->TriggerEvent(21);
  EXPECT_EQ(fired, (std::vector<std::string>{"A", "A", "B"})) << "list order, not time order";
  r.runner->TriggerEvent(100);
  EXPECT_EQ(fired.size(), 3u) << "each record fires once; a start time of 0 never";
}

TEST(ChartEventRouting, WithoutABusRecordsWaitAndADelayedEventComesLater) {
  HeadlessEngine app(kFrame);
  Routing r(app);
  std::vector<std::string> fired;
  r.Add(1, {2}, "A", &fired)->delayTime = 1;
  app.RunFrame();
  engine::Destroy(r.bus->gameObject());
  app.RunFrame();
  // The record is due but there is no bus to take it. It must not be used up, or the later call
  // with the new bus would find nothing left to fire.
  r.runner->TriggerEvent(3);
  EXPECT_TRUE(fired.empty());
  auto* bus = engine::GameObject::New("Bus2")->AddComponent<Kovra::EventHandler>();
  bus->noteEvents = r.runner->listNoteEvents;
  r.runner->TriggerEvent(3);
  EXPECT_TRUE(fired.empty()) << "after its delay";
  // The one-second delay runs from the moment the bus receives the event. After 0.9 s it is still
  // pending, and after 1.1 s in total it has fired.
  app.RunFor(0.9);
  EXPECT_TRUE(fired.empty());
  app.RunFor(0.2);
  EXPECT_EQ(fired, (std::vector<std::string>{"A"}));
}

TEST(ChartEventRouting, TheRunnerAsksEveryFrameInPlayOnly) {
  HeadlessEngine app(kFrame);
  Routing r(app);
  std::vector<std::string> fired;
  r.Add(1, {0.5f}, "A", &fired);
  r.stage.Load(gameplay_test::Chart(120, {{1}}), 20);
  r.stage.music.clock->PlayMusic();
  // A second of music passes the 0.5 s moment, so only the state keeps the event back; one frame
  // of play is then enough to fire it.
  app.RunFor(1);
  EXPECT_TRUE(fired.empty()) << "not in PREPARING";
  r.stage.game->SetGameState(GameController::GameState::PLAYING);
  app.RunFrame();
  EXPECT_EQ(fired, (std::vector<std::string>{"A"}));
}

// A scene callback bound on a stage template points into each copy.
class Lamp : public engine::Component {
  ENGINE_COMPONENT(Lamp)

 public:
  int lit = 0;
  void Light() { ++lit; }
};

TEST(ChartEventRouting, ACopiedStageOwnsItsEventsAndTheirCallbacksPointIntoTheCopy) {
  HeadlessEngine app(kFrame);
  engine::GameObject* original = engine::GameObject::New("Stage");
  Lamp* lamp = engine::GameObject::New("Lamp", original->transform())->AddComponent<Lamp>();
  auto* runner = original->AddComponent<DataEventHandler>();
  auto item = std::make_shared<Kovra::NoteEventItem>(1, "", "None", "", "", "", false,
                                                     GameEventPoint::DATA_MUSIC_TRIGGER, 1);
  // A persistent listener names a component and one of its methods, so copying the stage can point
  // it at the matching component in the copy.
  item->onTrigger.AddPersistentListener("Lamp.Light", lamp, &Lamp::Light);
  runner->listNoteEvents.push_back(item);
  engine::GameObject* copy = engine::Instantiate(*original);
  auto* copiedRunner = copy->GetComponent<DataEventHandler>();
  ASSERT_EQ(copiedRunner->listNoteEvents.size(), 1u);
  EXPECT_NE(copiedRunner->listNoteEvents[0], item);
  // Invoked directly, without runner or bus, so the two counters show only where the copied
  // callback points: the template's lamp stays dark and the copy's lights once.
  copiedRunner->listNoteEvents[0]->onTrigger.Invoke();
  EXPECT_EQ(lamp->lit, 0);
  EXPECT_EQ(copy->GetComponentInChildren<Lamp>()->lit, 1);
}

}  // namespace
