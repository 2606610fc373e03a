// Reading dialogue scripts: the lines a box shows, as (portrait,
// expression, text), for text and JSON scripts.
#include <gtest/gtest.h>

#include <tuple>

#include "DialogFixture.h"

namespace {

using Shown = std::tuple<std::string, std::string, std::string>;

// Every line the box shows, tapping through it (a tap completes the typing,
// the next moves on).
std::vector<Shown> PlayThrough(dialogtest::DialogBox& box) {
  std::vector<Shown> shown;
  // The bound of 50 ends the loop if a box never closes, so the test fails rather than hangs.
  for (int guard = 0; guard < 50 && box.open(); ++guard) {
    // The line is noted before any tap, since a tap may replace it or close the box.
    shown.emplace_back(box.dialog->currentPortrait, box.dialog->expression, box.dialog->currentText);
    // The extra tap comes only while typing, as a finished line needs just one. On the last line
    // this tap already closes the box and the next one reaches a closed box, so the caller's
    // closedCount of 1 also shows that such a tap does not close it twice.
    if (box.dialog->IsTyping()) box.dialog->OnSkip();
    box.dialog->OnSkip();
  }
  return shown;
}

struct ScriptCase {
  const char* name;
  const char* script;
  std::vector<Shown> lines;
};

TEST(DialogScript, TextScriptsGivePortraitExpressionAndText) {
  // One format holds for the whole script: with :dad:Yo there lacking an expression, happy: stays
  // in the text of the line before it.
  const ScriptCase cases[] = {
      {"with expressions", ":bf:happy:Hello\n:dad:angry:Go", {{"bf", "happy", "Hello"}, {"dad", "angry", "Go"}}},
      {"one line short of an expression reads all without",
       ":bf:happy:Hi\n:dad:Yo there",
       {{"bf", "", "happy:Hi"}, {"dad", "", "Yo there"}}},
      {"colons inside the text stay",
       ":rival:Time: 10:30\n:bf:Okay",
       {{"rival", "", "Time: 10:30"}, {"bf", "", "Okay"}}},
      {"blank and too short lines are passed over",
       "\n:bf:Hey\n   \n:x\n\n:dad:Ho\n",
       {{"bf", "", "Hey"}, {"dad", "", "Ho"}}},
      {"a three-character line is too short with expressions",
       ":bf:a:Hey\n:::\n:dad:b:Ho",
       {{"bf", "a", "Hey"}, {"dad", "b", "Ho"}}},
      {"JSON lines", R"({"dialogue": [{"portrait": "bf", "expression": "smile", "text": "One: two"},
                                     {"portrait": "dad", "text": "Three", "boxState": "loud"}]})",
       {{"bf", "smile", "One: two"}, {"dad", "", "Three"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialogtest::DialogBox box;
    box.Load(c.script);
    EXPECT_EQ(PlayThrough(box), c.lines);
    EXPECT_EQ(box.closedCount, 1);
  }
}

TEST(DialogScript, AJsonLineNamingASoundUsesThatClipInAnyCase) {
  dialogtest::DialogBox box;
  box.dialog->AddSound(dialogtest::Clip("voiceA", 0.1f));
  box.dialog->AddSound(box.dialog->listCustomSound.front());
  EXPECT_EQ(box.dialog->listCustomSound.size(), 1u) << "a clip is added once";
  box.Load(R"({"dialogue": [{"portrait": "dad", "text": "Hello there friend", "sound": "VOICEA"},
                            {"portrait": "dad", "text": "Unknown voice here", "sound": "nothing"}]})");
  // In 0.35 s about seven of the eighteen characters are typed, so the line is still going and its
  // 0.1 s clip has had time to repeat.
  box.app.RunFor(0.35);
  EXPECT_GE(box.Played("voiceA"), 2);
  EXPECT_EQ(box.Played("opVoice"), 0);
  box.dialog->OnSkip();
  box.dialog->OnSkip();
  box.app.RunFor(0.35);
  EXPECT_GE(box.Played("opVoice"), 2) << "a name that matches nothing falls back to the speaker's voice";
}

TEST(DialogScript, RandomTextShowsOneLineAndTheNextTapCloses) {
  // No seed is set, so a run may show any of the three lines; five runs sample the choice.
  for (int run = 0; run < 5; ++run) {
    dialogtest::DialogBox box;
    box.dialog->isRandomText = true;
    box.Load(":bf:First\n:bf:Second\n:bf:Third");
    EXPECT_TRUE(box.open());
    const std::string text = box.dialog->currentText;
    EXPECT_TRUE(text == "First" || text == "Second" || text == "Third") << text;
    // One tap is enough although the line is still being typed: the chosen line counts as the
    // last, and a tap on the last line closes the box at once.
    box.dialog->OnSkip();
    EXPECT_FALSE(box.open());
    EXPECT_EQ(box.closedCount, 1);
  }
}

}  // namespace
