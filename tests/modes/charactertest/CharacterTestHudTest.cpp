// The character-test HUD and health bar as the game scene's HUD builder
// makes them: the bar keeps and changes its value and raises its death
// event but never redraws, while a stage's own bar that replaces it draws;
// the HUD's two-line score line.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../hud/HudFixture.h"
#include "engine/core/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "modes/charactertest/CharacterTestGameUI.h"
#include "modes/charactertest/CharacterTestHealthBar.h"

namespace {

// Puts a health bar and a score line on a headless engine and checks what they show against what
// the game holds. The fixture hands HudFixture two factories, so the game's HUD is built with the
// character-test types; the tests then call the bar and the HUD directly and read the widgets
// back. The bar tests let simulated time pass after a change, because a redraw may take frames to
// show. The score line is written by the UpdateScoreInfo call itself, so that test runs no frames.
constexpr double kFrame = 1.0 / 60;

// The engine member stands before the HUD fixture, so it is constructed first and destroyed last;
// the factories add components to live engine objects and depend on that order.
class CharacterTestHud : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app_{kFrame};
  hud_test::HudFixture f_{[](engine::GameObject& object) -> HealthBar* { return object.AddComponent<CharacterTestHealthBar>(); },
                          [](engine::GameObject& canvas) -> GameUI* { return canvas.AddComponent<CharacterTestGameUI>(); }};

  // Looks the bar up through the game at each call, so after a stage's bar has taken over it would
  // return the new one.
  HealthBar& Bar() { return *f_.game->healthBar; }
  // What the bar shows: its fill, its slider and its number.
  struct Drawn {
    float fill;
    float slider;
    std::string number;
    bool operator==(const Drawn&) const = default;
  };
  // Reads the widgets and not currentHealth, so a changed value with an unchanged picture can be
  // told apart.
  Drawn Shown() {
    return {Bar().fillImage->fillAmount(), Bar().iconSlider->value(), Bar().txtHealth->text};
  }
};

TEST_F(CharacterTestHud, TheBarChangesItsValueAndRaisesItsDeathButShowsNothingNew) {
  ASSERT_NE(dynamic_cast<CharacterTestHealthBar*>(&Bar()), nullptr);
  Bar().gameObject()->SetActive(true);
  Bar().Init();
  // A second of frames gives a gradual redraw time to finish before the picture is kept as the
  // reference.
  app_.RunFor(1);
  const Drawn half = Shown();
  EXPECT_FLOAT_EQ(half.fill, 0.5f) << "Init still draws half";
  EXPECT_FLOAT_EQ(half.slider, 0.5f);
  EXPECT_EQ(half.number, std::to_string(static_cast<int>(Bar().MAX_HEALTH / 2)));

  int deaths = 0;
  // The subscription is declared after the counter its callback captures by reference, so it is
  // destroyed first.
  const engine::Subscription listening = Bar().onDie.Add([&deaths] { ++deaths; });
  struct Step {
    const char* what;
    std::function<void(HealthBar&)> apply;
    float health;  // as a share of the maximum
    int deaths;
  };
  // The steps run on one bar and build on each other: from a half, minus a quarter gives 0.25,
  // plus 1000 stops at the maximum, the reset returns to 0.5, and minus the whole maximum stops at
  // 0. The deaths are running totals; a further decrease at 0 raises the event again, which makes
  // 2.
  const Step steps[] = {
      {"a decrease above 0", [](HealthBar& bar) { bar.Decrease(bar.MAX_HEALTH / 4); }, 0.25f, 0},
      {"an increase to full", [](HealthBar& bar) { bar.Increase(1000); }, 1.0f, 0},
      {"an increase at full", [](HealthBar& bar) { bar.Increase(1); }, 1.0f, 0},
      {"a reset", [](HealthBar& bar) { bar.Reset(nullptr); }, 0.5f, 0},
      {"a decrease to 0", [](HealthBar& bar) { bar.Decrease(bar.MAX_HEALTH); }, 0.0f, 1},
      {"another at 0", [](HealthBar& bar) { bar.Decrease(1, 0); }, 0.0f, 2},
      {"a redraw asked for", [](HealthBar& bar) { bar.UpdateBar(); }, 0.0f, 2},
  };
  for (const Step& step : steps) {
    step.apply(Bar());
    app_.RunFor(1);
    EXPECT_FLOAT_EQ(Bar().currentHealth, step.health * Bar().MAX_HEALTH) << step.what;
    EXPECT_EQ(deaths, step.deaths) << step.what;
    // Compared exactly, without a tolerance: widgets that nobody writes keep the very same
    // numbers.
    EXPECT_EQ(Shown(), half) << step.what << " redraws nothing";
  }
}

TEST_F(CharacterTestHud, AStagesOwnBarReplacesItAndDraws) {
  Bar().gameObject()->SetActive(true);
  Bar().Init();
  // Leaves a quarter of the health, a value a fresh bar would not have after Init, so the later
  // check shows that the value was carried over.
  Bar().Decrease(Bar().MAX_HEALTH / 4);
  // The stage's bar: a plain one over a copy of the scene bar's parts.
  engine::GameObject* own = engine::Instantiate(*Bar().gameObject());
  // Removed at once, so that the copy holds a single health bar when the plain one is added; the
  // parts below the copy stay.
  engine::DestroyImmediate(own->GetComponent<CharacterTestHealthBar>());
  HealthBar* plain = own->AddComponent<HealthBar>();
  // Points at the copy's own Fill child, since a newly added component has no link to it and the
  // scene bar's image must not be the one drawn.
  plain->fillImage = own->transform()->Find("Fill")->gameObject()->GetComponent<engine::Image>();
  own->SetActive(false);
  f_.stage->healthBarCustom = own;
  // The replacement runs as a coroutine, so the game's bar is read again only after two frames.
  f_.game->StartCoroutine(f_.game->LoadCustomHealthBar(engine::Ref<MapData>(f_.stage)));
  app_.RunFrames(2);
  HealthBar* now = f_.game->healthBar.get();
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(dynamic_cast<CharacterTestHealthBar*>(now), nullptr) << "the stage's bar took its place";
  EXPECT_FLOAT_EQ(now->currentHealth, 0.25f * now->MAX_HEALTH) << "with its value";
  app_.RunFor(1);
  // The fill runs against the health: a quarter left fills 1 - 0.25 = 0.75. At half health both
  // are 0.5, so only an uneven value like this one shows the direction.
  EXPECT_FLOAT_EQ(now->fillImage->fillAmount(), 0.75f) << "and draws it";
}

TEST_F(CharacterTestHud, TheScoreLineShowsTheSongTheSpeedTheScoreAndTheAccuracyOnly) {
  struct Case {
    const char* what;
    bool botPlay;
    bool shown;
    float speedFactor;
    int earlier;
    const char* expected;
  };
  // The speed is boxSpeed over baseBoxSpeed with at most one decimal: 1 prints as x1 and 1.25
  // rounds up to x1.3. Points from earlier add to the score, 12345 + 1000 = 13,345. Bot play
  // changes nothing, and a hidden label still gets its text.
  const Case cases[] = {
      {"the example", false, true, 1.5f, 0, "Song A | Speed:x1.5\n Score:12,345 | Accuracy:93.33%"},
      {"the base speed", false, true, 1, 0, "Song A | Speed:x1\n Score:12,345 | Accuracy:93.33%"},
      {"bot play", true, true, 1, 0, "Song A | Speed:x1\n Score:12,345 | Accuracy:93.33%"},
      {"earlier points", false, true, 1, 1000, "Song A | Speed:x1\n Score:13,345 | Accuracy:93.33%"},
      {"a hidden label", false, false, 1.25f, 0, "Song A | Speed:x1.3\n Score:12,345 | Accuracy:93.33%"},
  };
  f_.song->songName = "Song A";
  f_.game->score = 12345;
  f_.game->perfectCount = 14;
  f_.game->missCount = 1;  // 14 of 15: 93.33
  for (const Case& c : cases) {
    // Every case sets all the inputs that vary, so no case depends on the one before it.
    f_.level->isBotPlay = c.botPlay;
    f_.level->currentScore = c.earlier;
    f_.game->boxSpeed = f_.game->baseBoxSpeed * c.speedFactor;
    f_.hud->textInfo->gameObject()->SetActive(c.shown);
    f_.hud->UpdateScoreInfo();
    EXPECT_EQ(f_.hud->textInfo->text, c.expected) << c.what;
  }
  // Forty misses and no hit, so that a miss count would surely have something to show.
  f_.game->missCount = 40;
  f_.game->perfectCount = 0;
  f_.hud->UpdateScoreInfo();
  EXPECT_EQ(f_.hud->textInfo->text.find("Miss"), std::string::npos) << "misses never show";
}

}  // namespace
