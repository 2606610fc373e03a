// The input script's parser: every command and its arguments, comments and
// blank lines, and the first bad line refused with its number and reason
// before anything runs; files are bounded in size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devtools/InputScript.h"

namespace {

using Command = InputScript::Command;

// Only builds a path and creates nothing; the caller writes and removes the file. The process id
// in the name keeps two test runs on one machine from sharing a file.
std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("input-script-test-" + std::to_string(::getpid()) + "-" + name);
}

// Parses one script that mixes the commands with awkward layout, then compares it step by step
// with a table. Comments and blank lines yield no step but still count as lines, so a step's line
// is its place in the text, not its index.
TEST(InputScript, EveryCommandWithCommentsBlankLinesAndLineEndings) {
  // The layout varies on purpose: a trailing comment before a CRLF ending, a number without a
  // leading zero, a leading tab, a line of spaces only, names with spaces inside, and a last line
  // with no newline.
  const std::string text =
      "# a scripted run\n"
      "\n"
      "music 2.225   # the first note\r\n"
      "wait .5\n"
      "\twait-for GameUI/GameOver\n"
      "tap 3\n"
      "hold 0 1\n"
      "press Canvas/Main Menu/Play Button\n"
      "shot shots/after hit.png\n"
      "   \n"
      "quit\n"
      "tap-at 270 480.5\n"
      "scene Level Select 2\n"
      "drag 0 -310.5 0.4 Canvas/Song List\n"
      "tap-at 10 20 Canvas/Song List/Row 1\n"
      "key back";
  std::string error;
  const std::optional<InputScript> script = InputScript::Parse(text, &error);
  ASSERT_TRUE(script) << error;
  // Holds just what is compared for every step. The x and y of the pointer commands are checked by
  // index after the loop.
  struct Expected {
    Command command;
    int line;
    double seconds;
    int lane;
    std::string text;
  };
  const std::vector<Expected> expected{
      {Command::Music, 3, 2.225, -1, ""},
      {Command::Wait, 4, 0.5, -1, ""},
      {Command::WaitFor, 5, 0, -1, "GameUI/GameOver"},
      {Command::Tap, 6, 0, 3, ""},
      {Command::Hold, 7, 1, 0, ""},
      {Command::Press, 8, 0, -1, "Canvas/Main Menu/Play Button"},
      {Command::Shot, 9, 0, -1, "shots/after hit.png"},
      {Command::Quit, 11, 0, -1, ""},
      {Command::TapAt, 12, 0, -1, ""},
      {Command::Scene, 13, 0, -1, "Level Select 2"},
      {Command::Drag, 14, 0.4, -1, "Canvas/Song List"},
      {Command::TapAt, 15, 0, -1, "Canvas/Song List/Row 1"},
      {Command::Key, 16, 0, -1, "back"},
  };
  // Must stop the test on a mismatch, because the loop below indexes steps() by the size of the
  // expected table.
  ASSERT_EQ(script->steps().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const InputScript::Step& step = script->steps()[i];
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(step.command, expected[i].command);
    EXPECT_EQ(step.line, expected[i].line);
    EXPECT_DOUBLE_EQ(step.seconds, expected[i].seconds);
    EXPECT_EQ(step.lane, expected[i].lane);
    EXPECT_EQ(step.text, expected[i].text);
  }
  EXPECT_DOUBLE_EQ(script->steps()[8].x, 270);
  EXPECT_DOUBLE_EQ(script->steps()[8].y, 480.5);
  // Step 10 is the `drag`. Its two numbers are a move and not a position, so a minus sign is
  // allowed here while `tap-at` refuses it.
  EXPECT_DOUBLE_EQ(script->steps()[10].x, 0);
  EXPECT_DOUBLE_EQ(script->steps()[10].y, -310.5);
  EXPECT_DOUBLE_EQ(script->steps()[11].x, 10);
  EXPECT_DOUBLE_EQ(script->steps()[11].y, 20);
}

// A script without steps is a success with an empty list, not a parse failure, so callers must not
// take an empty steps() for an error. The last text also covers an indented comment and a missing
// final newline.
TEST(InputScript, AnEmptyOrCommentOnlyScriptHasNoSteps) {
  for (const char* text : {"", "\n\n", "# nothing to do\n  # still nothing"}) {
    std::string error;
    const std::optional<InputScript> script = InputScript::Parse(text, &error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->steps().empty());
  }
}

// Each text must be refused with exactly this message, so rewording a message in the parser means
// changing the table too. Arguments are checked from left to right, and the first one missing or
// malformed decides the reason.
TEST(InputScript, TheFirstBadLineIsRefusedWithItsNumberAndReason) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Some rows pin down less obvious rules. Commands are case-sensitive. Exponents, `nan` and a
  // lone point are no plain decimals, and 400 nines are refused because the value is beyond the
  // range of a double. `hold 2 top` fails on the time, since `top` may only follow it. A comment
  // is cut off before arguments are counted, so `press   # ...` has no path.
  const std::vector<Case> cases{
      {"jump 1", "input script: line 1: unknown command 'jump'"},
      {"# fine\nTAP 1", "input script: line 2: unknown command 'TAP'"},
      {"music", "input script: line 1: music needs a time in seconds"},
      {"music -1", "input script: line 1: '-1' is not a time in seconds (a plain decimal number of zero or more)"},
      {"wait 1e3", "input script: line 1: '1e3' is not a time in seconds (a plain decimal number of zero or more)"},
      {"wait nan", "input script: line 1: 'nan' is not a time in seconds (a plain decimal number of zero or more)"},
      {"wait 1.2.3", "input script: line 1: '1.2.3' is not a time in seconds (a plain decimal number of zero or more)"},
      {"wait .", "input script: line 1: '.' is not a time in seconds (a plain decimal number of zero or more)"},
      {"wait " + std::string(400, '9'),
       "input script: line 1: '" + std::string(400, '9') + "' is not a time in seconds (a plain decimal number of zero or more)"},
      {"wait 1 2", "input script: line 1: unexpected '2' after wait"},
      {"tap", "input script: line 1: tap needs a lane 0 to 3"},
      {"tap 4", "input script: line 1: '4' is not a lane 0 to 3"},
      {"tap -1", "input script: line 1: '-1' is not a lane 0 to 3"},
      {"tap 1.0", "input script: line 1: '1.0' is not a lane 0 to 3"},
      {"tap 99999999999", "input script: line 1: '99999999999' is not a lane 0 to 3"},
      {"hold 2", "input script: line 1: hold needs a time in seconds"},
      {"hold x 1", "input script: line 1: 'x' is not a lane 0 to 3"},
      {"hold 2 1 3", "input script: line 1: unexpected '3' after hold"},
      {"tap 1 bottom", "input script: line 1: unexpected 'bottom' after tap"},
      {"tap 1 top top", "input script: line 1: unexpected 'top top' after tap"},
      {"hold 2 top", "input script: line 1: 'top' is not a time in seconds (a plain decimal number of zero or more)"},
      {"wait-for", "input script: line 1: wait-for needs an object path"},
      {"tap-object", "input script: line 1: tap-object needs an object path"},
      {"press-text", "input script: line 1: press-text needs an object path"},
      {"press-text TextGame/Panel", "input script: line 1: press-text needs a text"},
      {"press   # a comment is no path", "input script: line 1: press needs an object path"},
      {"shot", "input script: line 1: shot needs a file name"},
      {"quit now", "input script: line 1: unexpected 'now' after quit"},
      {"tap-at", "input script: line 1: tap-at needs x in pixels"},
      {"tap-at 10", "input script: line 1: tap-at needs y in pixels"},
      {"tap-at -5 10", "input script: line 1: '-5' is not x in pixels (a plain decimal number of zero or more)"},
      {"tap-at 5 1e2", "input script: line 1: '1e2' is not y in pixels (a plain decimal number of zero or more)"},
      {"scene", "input script: line 1: scene needs a scene name"},
      {"wait-log", "input script: line 1: wait-log needs a text"},
      {"wait-next-log", "input script: line 1: wait-next-log needs a text"},
      {"drag", "input script: line 1: drag needs a move along x in pixels"},
      {"drag 10", "input script: line 1: drag needs a move along y in pixels"},
      {"drag 10 -20", "input script: line 1: drag needs a time in seconds"},
      {"drag 10 -20 0.5", "input script: line 1: drag needs an object path"},
      {"drag 10 -20 0.5  # no path", "input script: line 1: drag needs an object path"},
      {"drag +10 0 1 List", "input script: line 1: '+10' is not a move along x in pixels (a plain decimal number, - before it for left)"},
      {"drag 0 --5 1 List", "input script: line 1: '--5' is not a move along y in pixels (a plain decimal number, - before it for down)"},
      {"drag 0 - 1 List", "input script: line 1: '-' is not a move along y in pixels (a plain decimal number, - before it for down)"},
      {"drag 0 -5 -1 List", "input script: line 1: '-1' is not a time in seconds (a plain decimal number of zero or more)"},
      {"key", "input script: line 1: key needs a key name (back)"},
      {"key escape", "input script: line 1: 'escape' is not a key name (back)"},
      {"key back now", "input script: line 1: unexpected 'now' after key"},
      {"key-down", "input script: line 1: key-down needs a key name (LeftArrow, Alpha1, F1 ...)"},
      {"key-up leftarrow", "input script: line 1: 'leftarrow' is not a key name (LeftArrow, Alpha1, F1 ...)"},
      {"key-down None", "input script: line 1: 'None' is not a key name (LeftArrow, Alpha1, F1 ...)"},
      {"key-down LeftArrow now", "input script: line 1: unexpected 'now' after key-down"},
      {"console", "input script: line 1: console needs a line to run"},
      // A later bad line fails the whole script, however good the lines before.
      {"tap 0\nwait 1\n\nwait x", "input script: line 4: 'x' is not a time in seconds (a plain decimal number of zero or more)"},
  };
  // The trace is cut to 40 characters to keep the row with 400 digits from flooding a failure
  // report.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    std::string error;
    // The returned optional must be empty: even when good lines come before the bad one, no
    // partial script is handed back.
    EXPECT_FALSE(InputScript::Parse(c.text, &error));
    EXPECT_EQ(error, c.error);
  }
}

// `key-down` and `key-up` store an engine key code in the step's key, while `console` stores its
// whole remainder as text. The spaces, slashes and colons in that remainder must survive, because
// it is one line to run and not a list of arguments.
TEST(InputScript, KeyDownAndKeyUpNameAKeyAndConsoleTakesTheRestOfTheLine) {
  std::string error;
  const std::optional<InputScript> script =
      InputScript::Parse("key-down LeftArrow\nkey-up Alpha1\nconsole dct 05/03/2024 14:30:00\nkey back\n", &error);
  ASSERT_TRUE(script) << error;
  // The size is asserted before the steps are indexed, as an index past the end would be undefined
  // behaviour.
  ASSERT_EQ(script->steps().size(), 4u);
  EXPECT_EQ(script->steps()[0].command, InputScript::Command::KeyDown);
  EXPECT_EQ(script->steps()[0].key, engine::KeyCode::LeftArrow);
  EXPECT_EQ(script->steps()[1].command, InputScript::Command::KeyUp);
  EXPECT_EQ(script->steps()[1].key, engine::KeyCode::Alpha1);
  EXPECT_EQ(script->steps()[2].command, InputScript::Command::Console);
  EXPECT_EQ(script->steps()[2].text, "dct 05/03/2024 14:30:00");
  EXPECT_EQ(script->steps()[3].command, InputScript::Command::Key) << "the one-frame back key stays";
}

// `top` is an optional last word: it comes after the lane for `tap`, and after the time for
// `hold`. The third step shows that the flag belongs to its own line and does not carry over from
// the steps before.
TEST(InputScript, TapAndHoldTakeTheTopHalfsLine) {
  std::string error;
  const std::optional<InputScript> script = InputScript::Parse("tap 1 top\nhold 2 0.5 top\ntap 3\n", &error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->steps().size(), 3u);
  EXPECT_TRUE(script->steps()[0].top);
  EXPECT_EQ(script->steps()[0].lane, 1);
  EXPECT_TRUE(script->steps()[1].top);
  EXPECT_DOUBLE_EQ(script->steps()[1].seconds, 0.5);
  EXPECT_FALSE(script->steps()[2].top) << "without it, the bottom line";
}

// Covers one file that loads and three paths that don't: one that is absent, one that is a folder,
// and one that is too large. The reason names the path in place of a line number, since no line
// was parsed.
TEST(InputScript, LoadReadsAFileAndRefusesWhatIsNoScript) {
  const std::filesystem::path good = TempFile("good.txt");
  const std::filesystem::path large = TempFile("large.txt");
  const std::filesystem::path folder = TempFile("folder");
  {
    // The unnamed stream closes at the end of this statement, and `out` at the end of the block.
    // Both files are therefore flushed to disk before Load reads them.
    std::ofstream(good) << "wait 1\nquit\n";
    std::ofstream out(large);
    // Comment lines only, so only the size can refuse it.
    const std::string line = "# " + std::string(1021, '-') + "\n";
    // Each line is 2 + 1021 + 1 = 1024 bytes. With a limit of 1048576, 1024 lines reach it
    // exactly, and `<=` adds one more, so the file has 1049600 bytes and is over the limit. With
    // `<` it would end exactly on the limit and not be larger than it.
    for (size_t written = 0; written <= InputScript::kMaxBytes; written += line.size()) out << line;
  }
  // The folder exists, so this case differs from the missing file: the path is found but has no
  // text to read. Both must give the same reason.
  std::filesystem::create_directories(folder);
  std::string error;
  const std::optional<InputScript> script = InputScript::Load(good.string(), &error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->steps().size(), 2u);

  // missing.txt is only named here and never created.
  const std::vector<std::pair<std::filesystem::path, std::string>> refused{
      {TempFile("missing.txt"), "cannot be read"},
      {folder, "cannot be read"},
      {large, "larger than 1048576 bytes"},
  };
  for (const auto& [path, why] : refused) {
    EXPECT_FALSE(InputScript::Load(path.string(), &error));
    EXPECT_EQ(error, "input script: " + path.string() + ": " + why);
  }
  // The folder was left empty, which std::filesystem::remove needs in order to delete it.
  std::filesystem::remove(good);
  std::filesystem::remove(large);
  std::filesystem::remove(folder);
}

}  // namespace

// `type` has two arguments on one line, so its path ends at the first space and everything after
// it is the text, spaces and non-ASCII letters included. `log-text` and `log-active` have just a
// path, so theirs runs to the end of the line and may hold spaces, as in `Row 2` or `Two Jiver`.
TEST(InputScript, TypeTakesOnePathWordAndTheRestAsTheTextAndLogTextAPath) {
  std::string error;
  const std::optional<InputScript> script =
      InputScript::Parse("type Canvas/Popup/NameField Zoë_99! and more\ntype Field\nlog-text Canvas/List/Row 2/Name\n", &error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->steps().size(), 3u);
  EXPECT_EQ(script->steps()[0].command, InputScript::Command::Type);
  EXPECT_EQ(script->steps()[0].text, "Canvas/Popup/NameField");
  EXPECT_EQ(script->steps()[0].typed, "Zoë_99! and more");
  // Only the path is required: `type Field` parses, and the missing text becomes an empty one
  // instead of an error.
  EXPECT_EQ(script->steps()[1].typed, "") << "an empty text clears the field";
  EXPECT_EQ(script->steps()[2].command, InputScript::Command::LogText);
  EXPECT_EQ(script->steps()[2].text, "Canvas/List/Row 2/Name");
  EXPECT_FALSE(InputScript::Parse("type", &error));
  EXPECT_EQ(error, "input script: line 1: type needs an object path");
  EXPECT_FALSE(InputScript::Parse("log-text", &error));
  EXPECT_EQ(error, "input script: line 1: log-text needs an object path");
  const std::optional<InputScript> active = InputScript::Parse("log-active Canvas/Modes/Two Jiver\n", &error);
  ASSERT_TRUE(active) << error;
  EXPECT_EQ(active->steps()[0].command, InputScript::Command::LogActive);
  EXPECT_EQ(active->steps()[0].text, "Canvas/Modes/Two Jiver");
  EXPECT_FALSE(InputScript::Parse("log-active", &error));
  EXPECT_EQ(error, "input script: line 1: log-active needs an object path");
}

// As with `type`, the path is a single word because another argument follows it. Options are
// numbered from 0, so 0 is valid and -1 is not.
TEST(InputScript, ChooseTakesAPathWordAndAnOptionNumber) {
  std::string error;
  const std::optional<InputScript> script = InputScript::Parse("choose Canvas/Panel/FeedbackType 2\n", &error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->steps().size(), 1u);
  EXPECT_EQ(script->steps()[0].command, InputScript::Command::Choose);
  EXPECT_EQ(script->steps()[0].text, "Canvas/Panel/FeedbackType");
  EXPECT_EQ(script->steps()[0].option, 2);
  struct Case {
    const char* line;
    const char* error;
  };
  // A missing, negative or non-numeric option gives the same message, without quoting the word.
  // The shared prefix with the line number is added at the comparison below.
  for (const Case& c : {Case{"choose", "choose needs an object path"},
                        Case{"choose Kind", "choose needs an option number of 0 or more"},
                        Case{"choose Kind -1", "choose needs an option number of 0 or more"},
                        Case{"choose Kind x", "choose needs an option number of 0 or more"},
                        Case{"choose Kind 1 2", "unexpected '2' after choose"}}) {
    SCOPED_TRACE(c.line);
    EXPECT_FALSE(InputScript::Parse(c.line, &error));
    EXPECT_EQ(error, std::string("input script: line 1: ") + c.error);
  }
}

// The parser follows whether a finger is down from line to line, so a `move` or `up` without a
// `down`, or a second `down`, is refused before the run starts. After an `up` a new `down` is
// allowed, as the fifth step shows, and a `move` may take 0 seconds.
TEST(InputScript, DownMoveAndUpAreOneFingerThatStaysDown) {
  std::string error;
  auto script = InputScript::Parse("down 270 300\nmove 370 300.5 0.5\nmove 10 0 0\nup\ndown 1 2\nup\n", &error);
  ASSERT_TRUE(script) << error;
  const auto& steps = script->steps();
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].command, InputScript::Command::Down);
  // Exact comparison is fine here, as whole numbers, 300.5 and 0.5 have exact binary values.
  EXPECT_EQ(steps[0].x, 270);
  EXPECT_EQ(steps[0].y, 300);
  EXPECT_EQ(steps[1].command, InputScript::Command::Move);
  EXPECT_EQ(steps[1].x, 370);
  EXPECT_EQ(steps[1].y, 300.5);
  EXPECT_EQ(steps[1].seconds, 0.5);
  EXPECT_EQ(steps[2].seconds, 0);
  EXPECT_EQ(steps[3].command, InputScript::Command::Up);

  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases{
      {"move 370 300 0.5", "input script: line 1: no finger down"},
      {"up", "input script: line 1: no finger down"},
      {"down 270 300\nwait 1\ndown 10 10", "input script: line 3: a finger is already down"},
      {"down 270 300\nup\nup", "input script: line 3: no finger down"},
      {"down 270", "input script: line 1: down needs y in pixels"},
      {"down -1 5", "input script: line 1: '-1' is not x in pixels (a plain decimal number of zero or more)"},
      {"down 1 2\nmove 1 2", "input script: line 2: move needs a time in seconds"},
      {"down 1 2\nmove 1 2 3 4", "input script: line 2: unexpected '4' after move"},
      {"down 1 2\nup now", "input script: line 2: unexpected 'now' after up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(InputScript::Parse(c.text, &error));
    EXPECT_EQ(error, c.error);
  }
}

namespace {

// The seed is a setting of the whole script and is read through seed(), so it adds nothing to
// steps(). "First" means before any other command: comments and blank lines may stand above it,
// and a comment may follow it on its line.
TEST(InputScript, ASeedComesFirstAndIsAWholeNumber) {
  std::string error;
  for (const char* text : {"seed 7\nwait 1", "# the deal of this run\n\nseed 7  # first\nwait 1"}) {
    SCOPED_TRACE(text);
    const std::optional<InputScript> script = InputScript::Parse(text, &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->seed(), 7u);
    ASSERT_EQ(script->steps().size(), 1u) << "the seed is no step";
    EXPECT_EQ(script->steps()[0].command, InputScript::Command::Wait);
  }
  // Without a seed line parsing still succeeds, and seed() tests as false.
  EXPECT_FALSE(InputScript::Parse("wait 1", &error)->seed());
  // 4294967295 is 2^32 - 1, the largest unsigned 32-bit value. The table below refuses the next
  // number up instead of letting it wrap to 0.
  EXPECT_EQ(InputScript::Parse("seed 4294967295", &error)->seed(), 4294967295u);

  struct Case {
    const char* text;
    const char* error;
  };
  // A second seed breaks the same rule as a late one, since the first seed line already stands
  // before it, so there is no separate message for duplicates.
  for (const Case& c : {Case{"wait 1\nseed 7", "input script: line 2: seed must come first"},
                        Case{"seed 7\nseed 8", "input script: line 2: seed must come first"},
                        Case{"seed", "input script: line 1: seed needs a number"},
                        Case{"seed -1", "input script: line 1: '-1' is not a seed (a whole number from 0 to 4294967295)"},
                        Case{"seed 1.5", "input script: line 1: '1.5' is not a seed (a whole number from 0 to 4294967295)"},
                        Case{"seed 4294967296",
                             "input script: line 1: '4294967296' is not a seed (a whole number from 0 to 4294967295)"},
                        Case{"seed 7 8", "input script: line 1: unexpected '8' after seed"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(InputScript::Parse(c.text, &error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
