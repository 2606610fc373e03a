// tests/scripts/game-play.txt in process (the twin of the scripted run
// game_script_play): what the stage, the popups and the score line show in
// its frames, the numbers it ends with, and the two pictures it takes.
//
// The numbers, by hand from content/Level/song1.json (normal) and the
// script. A note of 2.8 world units or more is a long note; at 6.25 units a
// second the 0.3 s note at 6.0 (1.875) is a plain one, the 0.5 s (3.125) and
// 1 s (6.25) notes are long. Every hit is PERFECT.
//   A plain hit scores combo + 4 (the PERFECT bonus combo + 3 - 1, the
//   difficulty 1, plus 1), with the combo counting this hit.
//   A long hit scores when its tail passes the line: ceil(held / 1.6) + the
//   PERFECT bonus (combo + 2, the combo of that moment) + 1.
//     2.0, 2.5, 3.0, 3.5        combos 1-4           5 + 6 + 7 + 8 = 26
//     wrong taps at 5.8, 5.9    two misses, combo 0
//     6.0 (plain)               combo 1              5          -> 31
//     6.5 (0.5 s, lane 1)       combo 2 at its end   2 + 4 + 1  -> 38
//       (its tail passes by 7.225, before the chord's taps)
//     7.0 lanes 2 and 3         combos 3, 4          7 + 8      -> 53
//     7.5 passes                a miss, combo 0
//     8.0                       combo 1              5          -> 58
//     8.4 (1 s, lane 2)         combo 2 at its end   4 + 4 + 1  -> 67
//       (its tail passes by 9.625; 9.2 counts as missed later, at 9.775)
//     9.2 passes                a miss, combo 0
//   Score 67, combo 0, 10 PERFECT and 4 misses: accuracy trunc(10 / 14 x
//   10000) / 100 = 71.42.
//   Health: 15 (half of 30), +1 per hit (10), -1 per miss and wrong tap (4),
//   and the long-note bonus: ceil(length / 1.6 x 0.5) - 1 units, 1 for the
//   1 s note (6.25 -> 2), 0 for the 0.5 s one: 15 + 10 - 4 + 1 = 22.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PictureProbe.h"
#include "PopupProbe.h"
#include "ScriptedGame.h"
#include "engine/fx/ParticleSystem.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"
#include "hud/TextScoreBonusEffect.h"
#include "hud/TouchEffect.h"

namespace {

using hud_test::ScriptedGame;
using hud_test::StateOf;

constexpr engine::Color kMissTint{0.33333334f, 0.15686275f, 0.75686276f, 1};
constexpr int kFirstPopupOrder = 121;

int Hits(const GameController& g) { return g.perfectCount + g.goodCount + g.coolCount + g.badCount; }

bool IsSinging(const std::string& state) {
  return state.rfind("Sing", 0) == 0 && state.rfind("SingLongEnd", 0) != 0;
}

// What the run saw, frame by frame.
struct PlayRecord {
  std::vector<std::string> heroSings;      // each sing or hold the hero began
  std::vector<std::string> opponentSings;  // the same for the opponent
  std::vector<std::string> hitFrameStates; // the hero's state in each frame a hit was judged
  std::vector<std::string> missFrameStates;
  std::vector<int> newestPopupOrders;      // per hit frame, the highest order of a showing popup
  int tintedFramesAfterBeat = 0;           // a beat passed since the last miss and the tint stayed
  int untintedFramesAfterMiss = 0;         // the tint left before a beat or a hit
  int missesThenBeat = 0;                  // misses whose tint a beat cleared
};

class Recorder {
 public:
  explicit Recorder(ScriptedGame& run) : run_(run) {}

  void Frame() {
    GameController& g = *run_.game();
    Character& hero = *run_.hero();
    const std::string heroState = StateOf(hero);
    const std::string opponentState = StateOf(*run_.opponent());
    if (heroState != heroState_ && IsSinging(heroState)) record.heroSings.push_back(heroState);
    if (opponentState != opponentState_ && IsSinging(opponentState)) record.opponentSings.push_back(opponentState);
    heroState_ = heroState;
    opponentState_ = opponentState;

    const int hits = Hits(g);
    const bool hit = hits > hits_;
    const bool miss = g.missCount > misses_;
    const bool beat = run_.beats() > beats_;
    if (hit) {
      record.hitFrameStates.push_back(heroState);
      int newest = -1;
      for (TextScoreBonusEffect* popup : engine::FindObjectsOfType<TextScoreBonusEffect>())
        if (hud_test::IsShowing(*popup)) newest = std::max(newest, hud_test::RatingOrder(*popup));
      record.newestPopupOrders.push_back(newest);
    }
    const engine::Color colour = hero.spriteRenderer()->color;
    const bool tinted = colour == engine::Color{kMissTint.r, kMissTint.g, kMissTint.b, baseColour_.a};
    if (miss) {
      record.missFrameStates.push_back(heroState + (tinted ? " tinted" : " untinted"));
      tintPending_ = true;
    } else if (tintPending_ && (hit || beat)) {
      tintPending_ = false;
      if (colour != baseColour_) {
        ++record.tintedFramesAfterBeat;
      } else if (!hit) {
        ++record.missesThenBeat;
      }
    } else if (tintPending_ && !tinted) {
      ++record.untintedFramesAfterMiss;
    }
    hits_ = hits;
    misses_ = g.missCount;
    beats_ = run_.beats();
  }

  void StartWith(const Character& hero) { baseColour_ = hero.spriteRenderer()->color; }

  PlayRecord record;

 private:
  ScriptedGame& run_;
  std::string heroState_, opponentState_;
  int hits_ = 0, misses_ = 0, beats_ = 0;
  bool tintPending_ = false;
  engine::Color baseColour_;
};

// Pixels of the colour of lane 0's splash around the lane's hit point.
int SplashPixels(const engine::Texture2D& picture, GameController& game, engine::Color colour) {
  const engine::Camera* camera = game.mainCamera.get();
  const engine::Vec3 at{game.defaulBoxPos[0]->position().x, game.tTapArea->position().y, 0};
  return hud_test::CountNear(picture, *camera, at, colour, 40, 0.15f);
}

class ScriptedPlay : public ::testing::Test {
 protected:
  ScriptedGame run_{"game-play.txt"};
};

TEST_F(ScriptedPlay, EndsWithTheScoreComboAndHealthOfTheChartAndTheScript) {
  ASSERT_TRUE(run_.Play(nullptr));
  GameController& g = *run_.game();
  EXPECT_EQ(g.gameState(), GameController::GameState::PLAYING);
  EXPECT_EQ(g.perfectCount, 10);
  EXPECT_EQ(g.goodCount + g.coolCount + g.badCount, 0);
  EXPECT_EQ(g.missCount, 4);
  EXPECT_EQ(g.score, 67);
  EXPECT_EQ(g.combo, 0);
  EXPECT_FLOAT_EQ(g.healthBar->currentHealth, 22);
  EXPECT_EQ(g.gameUI->textInfo->text, "First Singer | Song One | Speed:x1\nScore:67 | Misses:4 | Accuracy:71.42%");
  EXPECT_EQ(run_.level()->GetCurrentSong()->id, "song1") << "a game scene boot without a song";
  EXPECT_EQ(run_.level()->gameDifficultMode, Difficulty::normal);
  EXPECT_EQ(run_.level()->gameMode, GameMode::FreePlay);
  EXPECT_EQ(run_.app().logs().Count(engine::LogLevel::Error), 0);
  EXPECT_FALSE(run_.shotFailed());
}

TEST_F(ScriptedPlay, TheStageSingsMissesAndTintsAsTheScriptPlaysAndThePopupsStackUp) {
  Recorder recorder(run_);
  bool started = false;
  ASSERT_TRUE(run_.Play([&] {
    if (!started) recorder.StartWith(*run_.hero());
    started = true;
    recorder.Frame();
  }));
  const PlayRecord& r = recorder.record;
  EXPECT_EQ(r.heroSings, (std::vector<std::string>{"Sing0", "Sing1", "Sing2", "Sing3", "Sing0", "SingLongStart1",
                                                   "Sing2", "Sing3", "Sing0", "SingLongStart2"}));
  // The opponent's notes: lanes 0-3, 4.0 held on lane 0, 4.5 (id 5) on lane 1, 5.0 on lane 2.
  EXPECT_EQ(r.opponentSings, (std::vector<std::string>{"Sing0", "Sing1", "Sing2", "Sing3", "SingLongStart0",
                                                       "Sing1", "Sing2"}));
  // The chord's two hits are judged in one frame.
  ASSERT_EQ(r.hitFrameStates.size(), 9u);
  for (const std::string& state : r.hitFrameStates) EXPECT_TRUE(IsSinging(state)) << state;
  // Wrong taps on lanes 3 and 2, then 7.5 on lane 1 and 9.2 on lane 3 pass.
  EXPECT_EQ(r.missFrameStates, (std::vector<std::string>{"MissNote3 tinted", "MissNote2 tinted",
                                                         "MissNote1 tinted", "MissNote3 tinted"}));
  EXPECT_EQ(r.untintedFramesAfterMiss, 0) << "the tint holds until a beat or a hit";
  EXPECT_EQ(r.tintedFramesAfterBeat, 0) << "a beat or a hit brings the base colour back";
  // The taps are judged in the frame of their music time, which is also the
  // frame of that time's beat: the tints of the wrong taps and of 7.5 end
  // with the next hit, in its beat's frame; 9.2's, with no hit after it, at a beat.
  EXPECT_EQ(r.missesThenBeat, 1) << "the tint of 9.2 ends at a beat";
  // The newest popup of each hit frame: 121 for the first, one more for each
  // hit after it (the chord's frame shows 127 and 128).
  EXPECT_EQ(r.newestPopupOrders, (std::vector<int>{kFirstPopupOrder, 122, 123, 124, 125, 126, 128, 129, 130}));
}

TEST_F(ScriptedPlay, ThePicturesShowTheSingPoseWithPopupAndSplashAndTheTintedMissPose) {
  bool playSeen = false, missSeen = false;
  int playSplash = 0, missSplash = 0;
  engine::Color splashColour;
  ASSERT_TRUE(run_.Play([&] {
    GameController& g = *run_.game();
    const engine::Camera* camera = g.mainCamera.get();
    Character& hero = *run_.hero();
    if (!playSeen && run_.HasPicture("play.png")) {
      playSeen = true;
      auto picture = run_.Picture("play.png");
      ASSERT_TRUE(picture && camera);
      EXPECT_EQ(StateOf(hero), "Sing0");
      EXPECT_GT(hud_test::ShareDrawn(*picture, run_.app().drawList(), *camera, *hero.spriteRenderer()), 0.8f) << "the hero's sing pose";
      const TextScoreBonusEffect* popup = nullptr;
      for (TextScoreBonusEffect* p : engine::FindObjectsOfType<TextScoreBonusEffect>())
        if (hud_test::IsShowing(*p)) popup = p;
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(hud_test::ShownDigits(*popup), "001-") << "three places of four for a combo of 1";
      for (const auto& place : popup->numSprites) {
        if (!place->gameObject()->activeSelf()) continue;
        EXPECT_GT(hud_test::ShareDrawn(*picture, run_.app().drawList(), *camera, *place), 0.6f) << "a digit of the popup";
      }
      const TouchEffect* splash = nullptr;
      for (TouchEffect* effect : engine::FindObjectsOfType<TouchEffect>())
        if (effect->particle && effect->particle->isPlaying()) splash = effect;
      ASSERT_NE(splash, nullptr);
      splashColour = splash->particle->startColor;
      playSplash = SplashPixels(*picture, g, splashColour);
    }
    if (!missSeen && run_.HasPicture("miss.png")) {
      missSeen = true;
      auto picture = run_.Picture("miss.png");
      ASSERT_TRUE(picture && camera);
      EXPECT_EQ(StateOf(hero), "MissNote1");
      const engine::Color tint = hero.spriteRenderer()->color;
      EXPECT_TRUE(hud_test::SameColour(tint, kMissTint, 1e-6f));
      EXPECT_GT(hud_test::ShareDrawn(*picture, run_.app().drawList(), *camera, *hero.spriteRenderer()), 0.8f) << "the tinted miss pose";
      missSplash = SplashPixels(*picture, g, splashColour);
    }
  }));
  EXPECT_TRUE(playSeen && missSeen);
  EXPECT_GT(playSplash, 50) << "lane 0's splash around its hit point";
  EXPECT_GT(playSplash, 4 * missSplash) << "no splash there in the later picture";
}

}  // namespace
