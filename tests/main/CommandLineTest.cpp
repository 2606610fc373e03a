// The executable's command line read into its options, or refused with the
// line it prints (none: the usage) and status 2.
#include "main/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/TempFolder.h"

namespace {

// Runs the reader on a command line built from the options alone: "game" goes in front as the
// program name, so an empty list still gives a count of 1. The insert has to come before the
// pointers are gathered, because it moves the strings they point into. The strings die on return
// while the tests go on reading the result, so a Reading has to own its text.
CommandLine::Reading ReadArgs(std::vector<std::string> args) {
  args.insert(args.begin(), "game");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  // The array has no closing null pointer, so its end is known from the count alone.
  return CommandLine::Read(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineRead, NoOptionsIsAWindowRunOfTheStartUpSceneUntilQuit) {
  const CommandLine::Reading reading = ReadArgs({});
  ASSERT_FALSE(reading.refused);
  const CommandLine::Options& options = reading.options;
  // Unset values show in two ways: scene, screenshot and song are empty strings, while the data
  // folder, difficulty and input script hold no value at all.
  EXPECT_FALSE(options.headless);
  EXPECT_EQ(options.seconds, 0);
  EXPECT_EQ(options.scene, "");
  EXPECT_FALSE(options.dataDir);
  EXPECT_EQ(options.screenshot, "");
  EXPECT_EQ(options.songId, "");
  EXPECT_FALSE(options.difficulty);
  EXPECT_FALSE(options.botPlay);
  EXPECT_FALSE(options.inputScriptPath);
  EXPECT_FALSE(options.developer);
}

TEST(CommandLineRead, EachOptionSetsItsValue) {
  storetest::TempFolder folder;
  const std::string data = (folder / "data").string();
  struct Case {
    std::vector<std::string> args;
    // A plain function pointer, so the lambdas below can capture nothing; the folder path, known
    // only at run time, is handed in as the second argument instead.
    bool (*holds)(const CommandLine::Options&, const std::string& data);
  };
  // The fractions 2.5 and 0.5 are exact in binary, so comparing them with == is sound. Zero
  // seconds is accepted here because the run is not headless; with --headless the same value is
  // refused.
  const std::vector<Case> cases = {
      {{"--headless"}, [](const auto& o, const auto&) { return o.headless; }},
      {{"--headless", "--seconds", "2.5"}, [](const auto& o, const auto&) { return o.seconds == 2.5; }},
      {{"--headless", "--seconds", ".5"}, [](const auto& o, const auto&) { return o.seconds == 0.5; }},
      {{"--seconds", "0"}, [](const auto& o, const auto&) { return o.seconds == 0 && !o.headless; }},
      {{"--scene", "Home"}, [](const auto& o, const auto&) { return o.scene == "Home"; }},
      {{"--data-dir", data}, [](const auto& o, const auto& d) { return o.dataDir == d; }},
      {{"--screenshot", "shot.png"}, [](const auto& o, const auto&) { return o.screenshot == "shot.png"; }},
      {{"--song", "song2"}, [](const auto& o, const auto&) { return o.songId == "song2"; }},
      {{"--difficulty", "easy"}, [](const auto& o, const auto&) { return o.difficulty == Difficulty::easy; }},
      {{"--difficulty", "normal"}, [](const auto& o, const auto&) { return o.difficulty == Difficulty::normal; }},
      {{"--difficulty", "hard"}, [](const auto& o, const auto&) { return o.difficulty == Difficulty::hard; }},
      {{"--difficulty", "hell"}, [](const auto& o, const auto&) { return o.difficulty == Difficulty::hell; }},
      {{"--bot-play"}, [](const auto& o, const auto&) { return o.botPlay; }},
      {{"--headless", "--input-script", "s.txt"},
       [](const auto& o, const auto&) { return o.inputScriptPath == "s.txt"; }},
      {{"--developer"}, [](const auto& o, const auto&) { return o.developer; }},
      // A later value of the same option wins.
      {{"--song", "a", "--song", "b"}, [](const auto& o, const auto&) { return o.songId == "b"; }},
  };
  for (const Case& c : cases) {
    const CommandLine::Reading reading = ReadArgs(c.args);
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : std::string()));
    // Stops at the first refused case. The refusal's line is read only when the check fails, which
    // is when there is a refusal to read.
    ASSERT_FALSE(reading.refused) << reading.refused->line;
    EXPECT_TRUE(c.holds(reading.options, data));
  }
  EXPECT_TRUE(std::filesystem::is_directory(data)) << "the data folder is made when checked";
}

TEST(CommandLineRead, RefusalsGiveTheirLineOrTheUsageAndStatusTwo) {
  storetest::TempFolder folder;
  // An ordinary file standing where a folder is wanted: given as the data folder itself it is
  // refused, and a folder below it cannot be created either.
  const std::string file = (folder / "a-file").string();
  std::FILE* made = std::fopen(file.c_str(), "w");
  ASSERT_NE(made, nullptr);
  std::fclose(made);
  // The shared start of the line, up to the opening quote; each case adds its value and the
  // closing quote, so "-1" ends in '-1' and an empty value in ''.
  const std::string seconds = "game: --seconds takes a finite decimal number of zero or more, not '";
  struct Case {
    std::vector<std::string> args;
    std::string line;  // empty: the usage
    // Usage cases must keep this true: an empty line taken as a beginning would match every
    // refusal.
    bool whole = true;  // false: the line begins so (the rest is the system's reason)
  };
  // The order of the arguments matters for some refusals only. A bad value or unknown option is
  // refused where it stands, so "--seconds -1 --fast" gives the seconds line and the reverse gives
  // the usage. Zero seconds with --headless is refused in either order, so that check can't depend
  // on which came first.
  const std::vector<Case> cases = {
      // An option without its value.
      {{"--seconds"}, ""},
      {{"--scene"}, ""},
      {{"--data-dir"}, ""},
      {{"--screenshot"}, ""},
      {{"--song"}, ""},
      {{"--difficulty"}, ""},
      {{"--input-script"}, ""},
      // An option it does not know, and a difficulty it does not know.
      {{"--fast"}, ""},
      {{"headless"}, ""},
      {{"--difficulty", "bogus"}, ""},
      {{"--difficulty", "Hard"}, ""},
      // Seconds that are no finite decimal of zero or more.
      {{"--seconds", "-1"}, seconds + "-1'"},
      {{"--seconds", "nan"}, seconds + "nan'"},
      {{"--seconds", "inf"}, seconds + "inf'"},
      {{"--seconds", "0x1"}, seconds + "0x1'"},
      {{"--seconds", "1e3"}, seconds + "1e3'"},
      {{"--seconds", ""}, seconds + "'"},
      {{"--seconds", "."}, seconds + ".'"},
      {{"--seconds", "1.2.3"}, seconds + "1.2.3'"},
      // A headless run needs an end; a script needs the virtual clock.
      {{"--headless", "--seconds", "0"}, "game: --seconds must be more than 0 for a headless run"},
      {{"--seconds", "0", "--headless"}, "game: --seconds must be more than 0 for a headless run"},
      {{"--input-script", "s.txt"}, "game: --input-script needs --headless"},
      // Data folders that cannot be used.
      {{"--data-dir", ""}, "game: --data-dir needs a folder name"},
      {{"--data-dir", file}, "game: --data-dir " + file + ": ", false},
      {{"--data-dir", file + "/data"}, "game: --data-dir " + file + "/data: cannot create the folder (", false},
      // The first refusal is the one given.
      {{"--fast", "--seconds", "-1"}, ""},
      {{"--seconds", "-1", "--fast"}, seconds + "-1'"},
  };
  for (const Case& c : cases) {
    const CommandLine::Reading reading = ReadArgs(c.args);
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " '" + c.args[1] + "'" : std::string()));
    // Must end the test on failure, since the lines below read through the refusal.
    ASSERT_TRUE(reading.refused);
    if (c.whole) EXPECT_EQ(reading.refused->line, c.line);
    else EXPECT_EQ(reading.refused->line.rfind(c.line, 0), 0u) << reading.refused->line;
    EXPECT_EQ(reading.refused->status, 2);
  }
}

// Options take effect from left to right, the making of the folder included. With the bad seconds
// first, the folder is never reached; with the folder first, it is made and stays on disk although
// the whole command line is then refused.
TEST(CommandLineRead, ARefusalBeforeTheDataFolderLeavesItUnmade) {
  storetest::TempFolder folder;
  const std::string later = (folder / "later").string();
  EXPECT_TRUE(ReadArgs({"--seconds", "-1", "--data-dir", later}).refused);
  EXPECT_FALSE(std::filesystem::exists(later));
  const std::string first = (folder / "first").string();
  EXPECT_TRUE(ReadArgs({"--data-dir", first, "--seconds", "-1"}).refused);
  EXPECT_TRUE(std::filesystem::is_directory(first));
}

TEST(CommandLineRead, TheUsageNamesEveryOption) {
  const std::string usage = CommandLine::kUsage;
  // Each entry is sought as one exact piece of text, placeholder and single space included, so
  // realigning the usage can fail this test. The list is kept by hand: a new option goes unchecked
  // until it is added here.
  for (const char* option : {"--headless", "--seconds N", "--scene NAME", "--data-dir DIR", "--screenshot PATH",
                             "--song ID", "--difficulty easy|normal|hard|hell", "--bot-play", "--input-script PATH",
                             "--developer"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  // A reverse search limited to position 0 finds only a match at the very start.
  EXPECT_EQ(usage.rfind("usage: game ", 0), 0u);
  EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
