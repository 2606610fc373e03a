// How early or late a press may come, in the real game scene at 1/120 s: a
// stage of single taps in lane 1 every 2.5 s from 3.0 s (each earlier box has
// left the screen when the next is pressed), pressed at the lane's x and the
// line's height in the first frame whose music time reaches the note's
// start + 0.225 + delta, at half, normal and double song speed (hit areas
// 0.5, 1 and 2). The rating depends only on the box's distance to the line,
// so the hit time error (that distance over the box speed) must be the
// press's lateness in music time, quantised by one frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "EndingFixture.h"
#include "TapStageGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "save/SettingController.h"

namespace {

using gameplay_test::HitLineDelay;
using gameplay_test::TapStageGame;
using gameplay_test::Taps;

constexpr double kFrame = 1.0 / 120;
constexpr int kLane = 1;
constexpr float kFirst = 3.0f;
constexpr float kEvery = 2.5f;

enum class Outcome { PERFECT, GOOD, COOL, BAD, Miss, WrongTap };

const char* Name(Outcome o) {
  switch (o) {
    case Outcome::PERFECT: return "PERFECT";
    case Outcome::GOOD: return "GOOD";
    case Outcome::COOL: return "COOL";
    case Outcome::BAD: return "BAD";
    case Outcome::Miss: return "miss";
    case Outcome::WrongTap: return "wrong tap";
  }
  return "?";
}

Outcome FromRating(HitRating rating) {
  switch (rating) {
    case HitRating::PERFECT: return Outcome::PERFECT;
    case HitRating::GOOD: return Outcome::GOOD;
    case HitRating::COOL: return Outcome::COOL;
    default: return Outcome::BAD;
  }
}

struct Row {
  float delta;
  Outcome atHalf, atNormal, atDouble;
};

const std::vector<Row> kTable = {
    {0, Outcome::PERFECT, Outcome::PERFECT, Outcome::PERFECT},
    {+0.05f, Outcome::PERFECT, Outcome::PERFECT, Outcome::PERFECT},
    {-0.05f, Outcome::PERFECT, Outcome::PERFECT, Outcome::PERFECT},
    {+0.09f, Outcome::GOOD, Outcome::GOOD, Outcome::GOOD},
    {-0.11f, Outcome::GOOD, Outcome::GOOD, Outcome::GOOD},
    {+0.125f, Outcome::COOL, Outcome::COOL, Outcome::COOL},
    {-0.14f, Outcome::COOL, Outcome::COOL, Outcome::COOL},
    {+0.20f, Outcome::BAD, Outcome::BAD, Outcome::BAD},
    {-0.20f, Outcome::BAD, Outcome::BAD, Outcome::BAD},
    {+0.28f, Outcome::BAD, Outcome::BAD, Outcome::BAD},
    {+0.33f, Outcome::BAD, Outcome::BAD, Outcome::Miss},
    {+0.42f, Outcome::BAD, Outcome::Miss, Outcome::Miss},
    {+0.52f, Outcome::Miss, Outcome::Miss, Outcome::Miss},
    {-0.30f, Outcome::WrongTap, Outcome::WrongTap, Outcome::WrongTap},
};

struct Counters {
  int misses;
  float health;
  int combo;
};

Counters Read(const TapStageGame& g) { return {g.game->missCount, g.Health(), g.game->combo}; }

// What one press at `delta` from note `start` did, checked as it goes; with
// `onMusicClock` the hit time error must also be the music's lateness.
Outcome PressNote(TapStageGame& g, float start, float delta, const std::string& where, bool onMusicClock = true) {
  SCOPED_TRACE(where);
  const float onLine = start + HitLineDelay();
  // Every earlier note is settled well before this one's earliest press.
  EXPECT_TRUE(g.RunToFrameBefore(onLine - 0.6f));
  const Counters before = Read(g);
  EXPECT_TRUE(g.RunToFrameBefore(onLine + delta));
  const Counters atPress = Read(g);
  g.Down(kLane);
  g.app.RunFrame();
  const Counters pressed = Read(g);
  g.Up(kLane);
  g.app.RunFrame();
  EXPECT_TRUE(g.RunToFrameBefore(onLine + 0.6f));
  const Counters after = Read(g);

  const TapStageGame::Judged* hit = g.JudgedAt(start);
  if (hit) {
    const float error = hit->pastLine / hit->boxSpeed;
    const float late = hit->musicTime - onLine;
    std::printf("note %5.2f  speed %5.3f  delta %+6.3f  error %+9.5f  offset %-10s  %s\n", start, hit->boxSpeed,
                delta, error, hit->offsetText.c_str(), Name(FromRating(hit->rating)));
    EXPECT_GE(error, delta - 1e-4f);
    EXPECT_LT(error, delta + g.dt + 1e-4f);
    if (onMusicClock) {
      EXPECT_NEAR(error, late, 1e-4f) << "the box stands where the music is";
    }
    const std::string& text = hit->offsetText;
    EXPECT_TRUE(text.size() > 2 && text.ends_with("ms")) << text;
    EXPECT_NEAR(std::strtof(text.c_str(), nullptr), late * 1000, 0.011f) << text;
    EXPECT_EQ(after.misses, before.misses) << "a hit books no miss";
    return FromRating(hit->rating);
  }

  const bool pressCostAMiss = pressed.misses == atPress.misses + 1;
  std::printf("note %5.2f  speed %5.3f  delta %+6.3f  no hit, %s\n", start, g.game->boxSpeed, delta,
              pressCostAMiss ? "the press is a wrong tap" : "the press does nothing");
  if (pressCostAMiss) {
    EXPECT_FLOAT_EQ(pressed.health, atPress.health - 1) << "a wrong tap costs 1 health";
    EXPECT_EQ(after.misses, before.misses + 2) << "the note is missed as well";
    EXPECT_FLOAT_EQ(after.health, before.health - 2);
    return Outcome::WrongTap;
  }
  // The box's own miss, before the late press, which is neither a hit nor
  // a wrong tap: an untouched box had passed the tap area.
  EXPECT_EQ(pressed.misses, atPress.misses);
  EXPECT_FLOAT_EQ(pressed.health, atPress.health);
  EXPECT_EQ(after.misses, before.misses + 1);
  EXPECT_FLOAT_EQ(after.health, before.health - 1);
  EXPECT_EQ(after.combo, 0);
  return Outcome::Miss;
}

struct Speed {
  float multiple;
  Outcome Row::*expected;
};

void PlayTable(bool mobile) {
  const Speed speeds[] = {{0.5f, &Row::atHalf}, {1, &Row::atNormal}, {2, &Row::atDouble}};
  const float last = kFirst + kEvery * static_cast<float>(kTable.size() - 1);
  for (const Speed& speed : speeds) {
    const std::string where = std::string(mobile ? "touch" : "mouse") + " at " + std::to_string(speed.multiple) + "x";
    TapStageGame g(kFrame, speed.multiple, mobile, Taps(kFirst, kEvery, last, kLane), last + 2.5f);
    ASSERT_TRUE(g.Start()) << where;
    EXPECT_FLOAT_EQ(g.game->boxSpeed, 6.25f * speed.multiple) << where;
    EXPECT_FLOAT_EQ(g.game->GetHitAreaScale(), speed.multiple) << where;
    for (size_t i = 0; i < kTable.size(); ++i) {
      const Row& row = kTable[i];
      const float start = kFirst + kEvery * static_cast<float>(i);
      const std::string note = where + ", delta " + std::to_string(row.delta);
      EXPECT_EQ(Name(PressNote(g, start, row.delta, note)), Name(row.*speed.expected)) << note;
    }
  }
}

TEST(TimingAccuracy, TouchPressesAreRatedByTheirLatenessAtEverySpeed) { PlayTable(true); }

TEST(TimingAccuracy, MousePressesGiveTheSameOutcomes) { PlayTable(false); }

struct Interruption {
  const char* name;
  std::function<void(TapStageGame&)> act;
};

TEST(TimingAccuracy, AnOnTimePressStaysPerfectAfterEveryInterruption) {
  const Interruption cases[] = {
      {"pause and resume",
       [](TapStageGame& g) {
         g.game->PauseGame();
         g.game->ResumeGame();
       }},
      {"a loss and a revival",
       [](TapStageGame& g) {
         gameplay_test::AddRevivePanels(*g.game);
         g.game->PreGameOver();
         g.app.RunFor(gameplay_test::kLossReplaySeconds);
         g.game->Revival(true);
       }},
      {"speed 12.5 in mid-song", [](TapStageGame& g) { g.game->ChangeSpeed(12.5f); }},
      {"5 s skipped", [](TapStageGame& g) { g.game->SkipTime(5); }},
      {"tap area setting 1 to 2",
       [](TapStageGame&) { engine::FindObjectOfType<SettingController>()->OnAddTapAreaPosition(); }},
  };
  for (const Interruption& c : cases) {
    SCOPED_TRACE(c.name);
    TapStageGame g(kFrame, 1, true, Taps(kFirst, kEvery, 20.5f, kLane), 23);
    SettingController::set_TapAreaPositionSetting(1);
    ASSERT_TRUE(g.Start());
    engine::GameObject::New("Settings")->AddComponent<SettingController>();
    ASSERT_TRUE(g.RunToFrameBefore(4.5f));
    g.app.RunFrame();
    c.act(g);
    ASSERT_TRUE(g.RunUntilMusicMoves());
    // The tap area moves over half a second; take the first note after it.
    float start = kFirst;
    while (start + HitLineDelay() < g.MusicTime() + 1) start += kEvery;
    ASSERT_LE(start, 20.5f);
    EXPECT_EQ(Name(PressNote(g, start, 0, c.name, false)), Name(Outcome::PERFECT));
  }
}

// A pause in the lead-in, while the notes already travel and the music has
// not started: the first one, and the one after a revival. The notes on
// their way stop with the game, the resume's countdown passes, they travel
// the rest of the lead-in before the music starts, and the next one still
// reaches the line at its chart time.
TEST(TimingAccuracy, AnOnTimePressStaysPerfectAfterAPauseInTheLeadIn) {
  struct Case {
    const char* name;
    float firstNote;  // the note on its way through the lead-in
    std::function<void(TapStageGame&)> before;  // from the first frame of play
  };
  const Case cases[] = {
      {"the first lead-in", 0.5f, [](TapStageGame&) {}},
      {"the lead-in after a revival", 4.25f,
       [](TapStageGame& g) {
         ASSERT_TRUE(g.RunToFrameBefore(4));
         gameplay_test::AddRevivePanels(*g.game);
         g.game->PreGameOver();
         g.app.RunFor(gameplay_test::kLossReplaySeconds);
         g.game->Revival(true);
         ASSERT_TRUE(g.app.RunUntil([&] { return g.game->isPlaying(); }, 60 * 10));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TapStageGame g(kFrame, 1, true, Taps(0.5f, 1.25f, 10.5f, kLane), 13);
    ASSERT_TRUE(g.Start());
    c.before(g);
    const float stood = g.MusicTime();
    g.app.RunFor(0.7);
    ASSERT_FLOAT_EQ(g.MusicTime(), stood) << "still in the lead-in";
    g.game->PauseGame();
    g.app.RunFor(0.5);
    g.game->ResumeGame();
    g.app.RunFor(3.2);
    EXPECT_FLOAT_EQ(g.MusicTime(), stood) << "the rest of the lead-in comes first";
    // A note spawned in the lead-in is placed by the scrolled time, so it
    // stands within a frame of the music, not exactly on it.
    EXPECT_EQ(Name(PressNote(g, c.firstNote, 0, c.name, false)), Name(Outcome::PERFECT));
    EXPECT_EQ(Name(PressNote(g, c.firstNote + 1.25f, 0, c.name)), Name(Outcome::PERFECT));
  }
}

}  // namespace
