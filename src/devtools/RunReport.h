#pragma once
// RunReport: the line the executable prints after its closing "scene:" line
// when a run ends with a game controller live, so a scripted run can be
// checked from outside:
//   play: state <GameState> score <score> combo <combo> perfect <n> good <n>
//         cool <n> bad <n> miss <n> health <health>/<maximum>
// (one line). The health is the bar's, truncated toward zero; the maximum is
// written in its shortest exact form ("30", "37.5"). Without a health bar
// both read 0.
//
// A run whose hand-over object holds a two-player match prints, right after
// `scene:`,
//   match: <BattleResult> first <Name> score <n> perfect <n> good <n> cool
//          <n> bad <n> miss <n> second <Name> score <n> ... miss <n>
// (one line), whichever scene it ends on.
//
// A run that ends on the result scene prints, after `scene:`,
//   result: <caption> | <result text>
// with tags removed and each line break written " | ", plus " | +<bonus>"
// while the panel's coin display shows.
#include <optional>
#include <string>

class GameController;
class KovraGameResult;
class ITwoPlayerMatch;

class RunReport {
 public:
  // The line for the running controller (GameController::THIS), or none.
  static std::optional<std::string> PlayLine();
  static std::string PlayLine(const GameController& game);

  // The line for DataTransaction's two-player match, or none.
  static std::optional<std::string> MatchLine();
  static std::string MatchLine(const ITwoPlayerMatch& match);

  // The line for the result scene's panel, or none outside it.
  static std::optional<std::string> ResultLine();
  static std::string ResultLine(const KovraGameResult& panel);
};
