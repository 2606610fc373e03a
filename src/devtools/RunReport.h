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
// Whenever a play state exists, the run also prints the player's choice:
//   selection: mode <GameMode> song <current song id> difficulty
//              <easy|normal|hard|hell> swap <0|1> player1 <0|1>
// and, while a game controller is live, on the same line:
//              map <customMapId> custom-map <0|1> music <id of the song the
//              music controller plays>
// An absent song (or music controller) reads "none", an empty map id "-".
// It comes after the play and result lines, so those keep their place right
// after `scene:`.
//
// A run that ends on the result scene prints, after `scene:`,
//   result: <caption> | <result text>
// with tags removed and each line break written " | ", plus " | +<bonus>"
// while the panel's coin display shows. On the challenge result scene
// showing its broken panel it is
//   result: CHALLENGE BROKEN | <the panel's conditions>
// in the same plain form.
//
// While a game controller is live, after the selection line:
//   cosmetics: hero <h> companion <c> opponent <o> note <n> healthbar <b>
// the skins the character routines put in place ("stage" for the stage's
// own character, "none" for a stage without a companion), the note theme
// the tap area took and the custom health bar's id (or "stage").
//
// Whenever an ads manager exists, the next line is
//   ads: banner <0|1> ratio <BannerArea::heightDevideWidth, 4 decimals>
//        app-open <app-open ads shown> (one line)
// where banner says whether the banner is on screen.
#include <optional>
#include <string>

class ChallengeBrokenGameResult;
class GameController;
class KovraGameResult;
class ITwoPlayerMatch;
class LevelController;

class RunReport {
 public:
  // The line for the running controller (GameController::THIS), or none.
  static std::optional<std::string> PlayLine();
  static std::string PlayLine(const GameController& game);

  // The line for DataTransaction's two-player match, or none.
  static std::optional<std::string> MatchLine();
  static std::string MatchLine(const ITwoPlayerMatch& match);
  // The selection line for the play state (LevelController::ins), or none;
  // `game` adds the game controller's part.
  static std::optional<std::string> SelectionLine();
  static std::string SelectionLine(const LevelController& level, const GameController* game);

  // The line for the result scene's panel, or none outside it.
  static std::optional<std::string> ResultLine();
  static std::string ResultLine(const KovraGameResult& panel);
  static std::string ResultLine(const ChallengeBrokenGameResult& panel);

  // The cosmetics line for the running controller, or none.
  static std::optional<std::string> CosmeticsLine();
  static std::string CosmeticsLine(const GameController& game);

  // The ads line for AdsManager::ins, or none.
  static std::optional<std::string> AdsLine();

  // "challenge: <id> achievement <id> mode <gameModeChallenge> got-over
  // <0|1> by-ads <0|1>" for the playing pair, or none without one; once a
  // challenge game has ended in this run it goes on " result <WIN|LOSE|
  // CHALLENGE_BROKEN> coins <DataTransaction coinBonus>".
  static std::optional<std::string> ChallengeLine();

  // "remote: loaded <isLoad 0|1> ISCLLAPI <n> TPGSCSA <n> DBSPEED <shortest
  // text>" whenever a remote configuration exists (the last line), so a run
  // shows whether fresh values arrived and which values the tunables hold.
  static std::optional<std::string> RemoteLine();
};
