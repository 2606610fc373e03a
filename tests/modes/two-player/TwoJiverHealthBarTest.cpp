// The score-share bar of a two-player match, in the battle scene and on its
// own: its share, faces and texts follow the scores, its turn for the
// bottom first player, and the base's health operations leave it alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "TwoJiverGameFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/Character.h"
#include "modes/two-player/BattlePlayer.h"

namespace {

using two_player_test::TwoJiverGame;

// Starts a two-player game through the game fixture, sets scores on its running match and reads
// the bar's fill, slider, faces and texts once the redraw has settled. Faces are compared by
// sprite identity, so each state of each character has its own sprite, made here. Two tests start
// a separate game for each side, since the turn of the bar depends on an option given at the
// start, and one of them compares the pixels drawn. Another builds a bar by hand, with no game
// behind it.
std::shared_ptr<engine::Sprite> Face(int width, int height) {
  return engine::Sprite::Create(std::make_shared<engine::Texture2D>(width, height));
}

// StartGame must have run before bar() or Show() is used, since both go through the fixture's game
// pointer, which is null until then.
class TwoJiverHealthBarTest : public ::testing::Test {
 protected:
  void StartGame(bool selectPlayer1 = true) {
    ASSERT_TRUE(battle_.Start({{20, 0, 0, true}, {21, 0, 1, false}}, {.selectPlayer1 = selectPlayer1}));
    Character* hero = battle_.game->mapData->myPlayer.get();
    Character* rival = battle_.game->mapData->opPlayer.get();
    // The faces are put on the stage's characters after the game has started, so a test that
    // checks them calls Show afterwards to have the bar redrawn.
    hero->icon = heroNormal_;
    hero->iconDie = heroDie_;
    rival->icon = rivalNormal_;
    rival->iconDie = rivalDie_;
  }
  TwoJiverHealthBar& bar() { return battle_.Bar(); }
  // Scores set on the running match, then a redraw that has finished.
  void Show(int first, int second) {
    auto& match = *battle_.game->match;
    // The cast is unchecked and relies on the running match holding BattlePlayer objects, the type
    // through which SetScore is reached.
    static_cast<BattlePlayer&>(*match.FirstPlayer()).SetScore(first);
    static_cast<BattlePlayer&>(*match.SecondPlayer()).SetScore(second);
    bar().UpdateBar(match);
    // The fill and slider move by a tween, so they are read only after 0.6 s, when they have
    // reached their final values.
    battle_.app.RunFor(0.6);
  }

  TwoJiverGame battle_;
  std::shared_ptr<engine::Sprite> heroNormal_ = Face(4, 4), heroDie_ = Face(4, 8);
  std::shared_ptr<engine::Sprite> rivalNormal_ = Face(8, 4), rivalDie_ = Face(8, 8);
};

TEST_F(TwoJiverHealthBarTest, BeforeAnyPointTheBarStandsAtHalfWithZeroScores) {
  StartGame();
  battle_.app.RunFor(0.6);
  // With both scores at 0 there is no total to divide by, so the share has a fixed value of one
  // half.
  EXPECT_FLOAT_EQ(bar().fillImage->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(bar().iconSlider->value(), 0.5f);
  EXPECT_EQ(bar().txtPlayerHealth->text, "0");
  EXPECT_EQ(bar().txtOpponentHealth->text, "0");
  EXPECT_FALSE(bar().txtHealth) << "the bar shows no health number";
}

TEST_F(TwoJiverHealthBarTest, TheShareAndTheFacesFollowTheScores) {
  StartGame();
  struct Case {
    int first, second;
    float fill, slider;
    std::shared_ptr<engine::Sprite> my, op;
  };
  // The fill is the second player's part of the total and the slider the first player's: 30 to 10
  // gives 10/40 = 0.25 and 30/40 = 0.75. A side whose part is down to 0.25 shows its die sprite,
  // with the limit itself included, while at 0.5 both sides keep the normal one.
  const Case cases[] = {
      {30, 10, 0.25f, 0.75f, heroNormal_, rivalDie_},
      {10, 30, 0.75f, 0.25f, heroDie_, rivalNormal_},  // exactly 0.25
      {20, 20, 0.5f, 0.5f, heroNormal_, rivalNormal_},
      {0, 0, 0.5f, 0.5f, heroNormal_, rivalNormal_},
  };
  // All rows run on one game, so each starts from the state the row before left. The 20 to 20 row
  // therefore also checks that a die sprite changes back to the normal one.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " to " + std::to_string(c.second));
    Show(c.first, c.second);
    EXPECT_FLOAT_EQ(bar().fillImage->fillAmount(), c.fill);
    EXPECT_FLOAT_EQ(bar().iconSlider->value(), c.slider);
    EXPECT_EQ(bar().myIcon->sprite, c.my);
    EXPECT_EQ(bar().opIcon->sprite, c.op);
    EXPECT_EQ(bar().txtPlayerHealth->text, std::to_string(c.first));
    EXPECT_EQ(bar().txtOpponentHealth->text, std::to_string(c.second));
  }
}

// A miss (here a wrong press on each half) scores nothing: the bar is
// drawn again from the match, at the same share and faces.
TEST_F(TwoJiverHealthBarTest, AMissRedrawsTheBarWithoutMovingIt) {
  StartGame();
  Show(30, 10);
  for (const bool top : {false, true}) {
    SCOPED_TRACE(top ? "top" : "bottom");
    // The scores do not change, so the texts are spoiled first; only a real redraw can bring 30
    // and 10 back.
    bar().txtPlayerHealth->text = "stale";
    bar().txtOpponentHealth->text = "stale";
    battle_.app.TouchBegin(0, battle_.LaneScreen(1, top));
    battle_.app.RunFrame();
    battle_.app.TouchEnd(0, battle_.LaneScreen(1, top));
    battle_.app.RunFor(0.6);
    // The misses of both players are added up, so the check does not depend on which player has
    // which half. The match runs on through the loop, giving 1 after the bottom press and 2 after
    // the top one.
    EXPECT_EQ(battle_.game->match->FirstPlayer()->MissCount() + battle_.game->match->SecondPlayer()->MissCount(),
              top ? 2 : 1);
    EXPECT_EQ(bar().txtPlayerHealth->text, "30");
    EXPECT_EQ(bar().txtOpponentHealth->text, "10");
    EXPECT_FLOAT_EQ(bar().fillImage->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(bar().iconSlider->value(), 0.75f);
    EXPECT_EQ(bar().opIcon->sprite, rivalDie_);
  }
}

TEST_F(TwoJiverHealthBarTest, TheBaseHealthOperationsLeaveTheDisplayAloneAndNeverDie) {
  StartGame();
  Show(30, 10);
  int died = 0;
  const engine::Subscription listening = bar().onDie.Add([&died] { ++died; });
  bar().Reset(battle_.game->mapData.get());
  bar().SetPlayerHealth(1);
  bar().Copy(bar());
  // Health was set to 1 above, so a bar that still kept health would be far below zero after these
  // two losses and would report a death.
  bar().Decrease(1000.0f);
  bar().Decrease(1000.0f, -5);
  bar().Increase(3);
  battle_.app.RunFor(0.6);
  EXPECT_FLOAT_EQ(bar().fillImage->fillAmount(), 0.25f);
  EXPECT_EQ(bar().txtPlayerHealth->text, "30");
  EXPECT_EQ(died, 0);
}

TEST_F(TwoJiverHealthBarTest, TheBarTurnsOverOnlyForTheBottomFirstPlayer) {
  for (bool selectPlayer1 : {true, false}) {
    SCOPED_TRACE(selectPlayer1);
    // Each side needs a game of its own, and the fixture's battle_ is not started in this test.
    TwoJiverGame battle;
    ASSERT_TRUE(battle.Start({{20, 0, 0, true}}, {.selectPlayer1 = selectPlayer1}));
    TwoJiverHealthBar& bar = battle.Bar();
    EXPECT_EQ(bar.transform()->localEulerAngles().x, selectPlayer1 ? 180.0f : 0.0f);
    // The half-turn about y on the texts adds to the bar's half-turn about x. Together they map
    // (x, y) to (-x, -y), which is a plain upside-down text; with the turn about x alone the
    // letters would be mirrored.
    for (const auto* text : {&bar.txtOpponentHealth, &bar.txtPlayerHealth, &bar.txtOpponentScoreRatio,
                             &bar.txtPlayerScoreRatio})
      EXPECT_EQ((*text)->transform()->localEulerAngles().y, selectPlayer1 ? 180.0f : 0.0f);
  }
}

// What the player across the phone sees: with side 1 the bar is drawn
// turned over, its fill upside down and its texts on the other side of it,
// each reading upside down, against side 2's upright bar.
TEST_F(TwoJiverHealthBarTest, SideOneDrawsTheBarAndItsTextsTurnedOverAgainstSideTwo) {
  // Holds plain copies, because the game they are measured from ends before the two sides are
  // compared.
  struct Drawn {
    engine::Quad fill, bar;
    std::vector<engine::Quad> texts;
    std::vector<float> inkLean;  // ratio texts: their ink's centre above (+) or below (-) its middle, in pixels
  };
  auto draw = [](bool selectPlayer1) {
    Drawn drawn;
    TwoJiverGame battle;
    // EXPECT is used because a failing ASSERT returns without a value, which does not compile in a
    // lambda that returns Drawn.
    EXPECT_TRUE(battle.Start({{20, 0, 0, true}}, {.selectPlayer1 = selectPlayer1}));
    battle.app.RunFrame();
    TwoJiverHealthBar& bar = battle.Bar();
    const engine::DrawList& list = engine::Renderer::Get().lastFrame();
    // Finds the first record drawn by the component's object. If there is none, the test is marked
    // as failed and an empty quad lets the measuring go on.
    auto quadOf = [&list](const engine::Component* drawer) {
      for (const engine::DrawRecord& record : list.items)
        if (record.source == drawer->gameObject()->handle()) return record.quad;
      ADD_FAILURE() << drawer->gameObject()->name() << " was not drawn";
      return engine::Quad{};
    };
    drawn.fill = quadOf(bar.fillImage.get());
    drawn.bar = quadOf(bar.opHealthImage.get());
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(engine::Renderer::Get().ReadPixelsInto(rgba));
    const int width = 540, height = 960;  // the headless screen
    EXPECT_EQ(rgba.size(), size_t(width) * height * 4);
    for (const auto* text : {&bar.txtPlayerHealth, &bar.txtOpponentHealth, &bar.txtPlayerScoreRatio,
                             &bar.txtOpponentScoreRatio}) {
      const engine::Quad quad = quadOf(text->get());
      drawn.texts.push_back(quad);
      // The loop variable is the address of the bar's own member, so comparing addresses picks out
      // the two multiplier texts.
      if (text != &bar.txtPlayerScoreRatio && text != &bar.txtOpponentScoreRatio) continue;
      // "Score x1": lower-case letters sit on the baseline, so upright ink
      // leans to the bottom of its extent, and upside down to the top.
      const engine::Rect box = quad.bounds();
      float top = -1, bottom = 1e9f, sum = 0, count = 0;
      for (int y = int(box.y); y < int(box.yMax()); ++y)
        for (int x = int(box.x); x < int(box.xMax()); ++x) {
          if (x < 0 || y < 0 || x >= width || y >= height) continue;
          // World-up y counts from the bottom while the pixel rows start at the top, so y = 0 is
          // row 959. Only the red byte is tested, and pixels below 200 do not count as ink.
          if (rgba[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4] < 200) continue;
          top = std::max(top, float(y));
          bottom = std::min(bottom, float(y));
          sum += float(y);
          ++count;
        }
      EXPECT_GT(count, 20) << (*text)->text << " shows";
      // The mean row of the ink minus the middle of its extent: ink from row 10 to row 20 with a
      // mean of 13 gives 13 - 15 = -2, a lean to the bottom. With no ink the value is 0, which
      // fails both of the strict comparisons at the end.
      drawn.inkLean.push_back(count > 0 ? sum / count - (top + bottom) / 2 : 0);
    }
    return drawn;
  };
  const Drawn side2 = draw(false), side1 = draw(true);
  const float barY = side2.bar.bounds().center().y;
  EXPECT_NEAR(side1.bar.bounds().center().y, barY, 0.5f) << "turned over in place";

  EXPECT_GT(side2.fill.tl.y, side2.fill.bl.y) << "side 2's fill upright";
  EXPECT_LT(side1.fill.tl.y, side1.fill.bl.y) << "side 1's fill upside down";
  for (size_t i = 0; i < side2.texts.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::Quad& upright = side2.texts[i];
    const engine::Quad& turned = side1.texts[i];
    EXPECT_GT(upright.tl.y, upright.bl.y);
    EXPECT_GT(upright.br.x, upright.bl.x);
    EXPECT_LT(turned.tl.y, turned.bl.y) << "read upside down";
    EXPECT_LT(turned.br.x, turned.bl.x) << "and right to left";
    // The centres must mirror each other about the bar's middle: with the bar at 480, a text at
    // 500 on side 2 has to be at 460 on side 1.
    EXPECT_NEAR(turned.bounds().center().y - barY, barY - upright.bounds().center().y, 0.5f)
        << "on the other side of the bar";
  }
  for (size_t i = 0; i < side2.inkLean.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(side2.inkLean[i], 0) << "upright ink leans down";
    EXPECT_GT(side1.inkLean[i], 0) << "upside-down ink leans up";
  }
}

TEST_F(TwoJiverHealthBarTest, WithoutStageDataTheBarTweensButKeepsFacesAndTexts) {
  engine::testing::HeadlessEngine app;
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  // Only the parts set below exist on this bar. The multiplier texts and opHealthImage stay unset,
  // so UpdateBar has to work without them.
  auto* bar = engine::NewUIObject("Bar", canvas->transform(), {460, 28})->AddComponent<TwoJiverHealthBar>();
  bar->fillImage = engine::NewUIObject("Fill", bar->transform(), {460, 28})->AddComponent<engine::Image>();
  bar->iconSlider = engine::NewUIObject("Slider", bar->transform(), {460, 28})->AddComponent<engine::Slider>();
  bar->myIcon = engine::NewUIObject("My", bar->transform(), {56, 56})->AddComponent<engine::Image>();
  bar->opIcon = engine::NewUIObject("Op", bar->transform(), {56, 56})->AddComponent<engine::Image>();
  bar->txtPlayerHealth = engine::NewLabel("P", bar->transform(), {80, 28}, {}, "", 20);
  bar->txtOpponentHealth = engine::NewLabel("O", bar->transform(), {80, 28}, {}, "", 20);
  app.RunFrame();
  auto first = std::make_shared<BattlePlayer>("Player 1", "P1", 4, 4, nullptr, 1);
  auto second = std::make_shared<BattlePlayer>("Player 2", "P2", 4, 4, nullptr, 1);
  first->SetScore(30);
  second->SetScore(10);
  bar->myIcon->sprite = heroNormal_;
  // The match is a temporary that is gone after this statement, so the tween that runs on for 0.6
  // s cannot depend on it.
  bar->UpdateBar(TwoPlayerMatch(first, second));
  app.RunFor(0.6);
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(bar->iconSlider->value(), 0.75f);
  EXPECT_EQ(bar->myIcon->sprite, heroNormal_);
  // The label was created empty, so the bar itself wrote this 0; a redraw of the texts from the
  // match would have shown 30.
  EXPECT_EQ(bar->txtPlayerHealth->text, "0") << "the texts keep what they showed";
}

TEST_F(TwoJiverHealthBarTest, TheMultipliersReadInTheirShortestForm) {
  StartGame();
  // A whole multiplier drops its decimals, so 1.0 reads x1, and 0.72 shows no trace of its inexact
  // float value.
  for (auto [first, second, a, b] : {std::tuple{0.72f, 1.28f, "Score x0.72", "Score x1.28"},
                                     std::tuple{1.0f, 1.0f, "Score x1", "Score x1"}}) {
    bar().UpdateScoreRatioText(first, second);
    EXPECT_EQ(bar().txtPlayerScoreRatio->text, a);
    EXPECT_EQ(bar().txtOpponentScoreRatio->text, b);
  }
}

}  // namespace
