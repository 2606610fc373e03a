// The best-score label: the score with group separators, per mode (the
// legacy key counts), hidden while there is none.
#include <gtest/gtest.h>

#include <string>

#include "app/GameMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "select/HighScore.h"

namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

struct Label {
  HighScore* label = nullptr;
  engine::Text* text = nullptr;
};

// A label with its text on a child, as the song cells have it.
Label MakeLabel(GameMode mode, std::string id) {
  Label made;
  // The mode, the id and the child text are all in place before the label's hooks run. Without the
  // hold, a hook could run before gameMode and id were set.
  engine::World::Current()->BuildWithHooksHeld([&] {
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    engine::GameObject* root = engine::NewUIObject("Highscore", canvas->transform(), {300, 30});
    made.label = root->AddComponent<HighScore>();
    made.label->gameMode = mode;
    made.label->id = std::move(id);
    made.text = engine::NewLabel("Label", root->transform(), {300, 30}, {}, "", 20);
    return made.label;
  });
  return made;
}

TEST(HighScoreLabel, ShowsTheBestScoreOfItsModeFromItsFirstFrame) {
  engine::testing::HeadlessEngine app;
  struct Case {
    const char* name;
    GameMode mode;
    const char* key;
    int score;
    std::string shown;  // empty: hidden
  };
  // "1,234,567" checks two separators and 900 checks none. The adjacent literals in the second key
  // join into high_score_-2jivers1, which, unlike the FreePlay keys, has no underscore before the
  // song id.
  const Case cases[] = {
      {"grouped", GameMode::FreePlay, "high_score_FreePlay_s1", 1234567, "Highscore: 1,234,567"},
      {"legacy key of the mode", GameMode::SkipstoneFreePlay, "high_score_-2jiver" "s1", 900, "Highscore: 900"},
      {"another mode's score", GameMode::TwoJiver, "high_score_FreePlay_s1", 500, ""},
      {"never finished", GameMode::FreePlay, "high_score_FreePlay_other", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The default store is shared by all the cases. The last one asks for FreePlay and "s1", so
    // the 500 left by the case before it would show up if the store were not cleared.
    Store().DeleteAll();
    // A score of 0 writes no key at all, so the last case covers a missing entry, not a stored
    // zero.
    if (c.score > 0) Store().SetInt(c.key, c.score);
    Label label = MakeLabel(c.mode, "s1");
    app.RunFrame();
    EXPECT_EQ(label.label->gameObject()->activeSelf(), !c.shown.empty());
    if (!c.shown.empty()) {
      EXPECT_EQ(label.text->text, c.shown);
    }
  }
}

// Here the text sits on the label's own object rather than on a child. No frame is run between the
// calls and the checks, so RefreshInfo has to update text, visibility, id and mode before it
// returns.
TEST(HighScoreLabel, RefreshInfoShowsAnotherSongAndModeOnTheLabelsOwnText) {
  engine::testing::HeadlessEngine app;
  Store().SetInt("high_score_FreePlay_a", 12);
  Store().SetInt("high_score_FreePlayShottingGame_b", 3400);
  HighScore* label = engine::World::Current()->BuildWithHooksHeld([] {
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    engine::Text* own = engine::NewLabel("Highscore", canvas->transform(), {300, 30}, {}, "", 20);
    return own->gameObject()->AddComponent<HighScore>();
  });
  label->RefreshInfo(GameMode::FreePlay, "a");
  EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Highscore: 12");
  // Song b has a score only under FreePlayShottingGame, so asking for it in FreePlay finds nothing
  // and deactivates the object. The next call must activate it again.
  label->RefreshInfo(GameMode::FreePlay, "b");
  EXPECT_FALSE(label->gameObject()->activeSelf());
  label->RefreshInfo(GameMode::FreePlayShottingGame, "b");
  EXPECT_TRUE(label->gameObject()->activeSelf()) << "a hidden label comes back";
  EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Highscore: 3,400");
  EXPECT_EQ(label->id, "b");
  EXPECT_EQ(label->gameMode, GameMode::FreePlayShottingGame);
}

}  // namespace
