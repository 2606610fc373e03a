#pragma once
// DebugList: the developer commands of the debug console. A developer run
// (`--developer`) makes the one instance at start and keeps it across
// scenes; a default run has none, so no command exists there and every
// typed word is unknown to the console.
//
// Once, before its first frame, it deactivates every object of
// listTestGameObject (in list order), then registers the nine commands with
// the console, in this order, and logs "DebugList: 9 commands registered":
//   word   description               operation               argument
//   kc     Khong chet                NotDie                  whole number
//   uw     Unlock Story Mode         UnlockStoryModeWeek     count
//   un     Unlock Note Up Mode       UnlockNoteUpModeWeek    count
//   sc     Swap Character            SwapCharacter           none
//   uac    Unlock all Challenge      UnlockAllChallenge      none
//   dct    Debug Change Time         DebugChangeTime         text
//   drt    Debug Reset Time          DebugResetTime          none
//   dsc    Debug Set Player Coin     DebugSetPlayerCoin      count
//   dgpp   Debug Get PlayerPref      DebugGetPlayerPrefInfo  text
// A count is a whole number of 0 or more: the console refuses a negative
// one with its line "Bad argument for <word>: <text>", so a negative coin
// balance is never stored. Each command runs the registered action
// "DebugList." + its operation on the instance. The operations keep no
// state of their own and can be called directly:
// - NotDie: no-death on for a value of 0 or more (0 too), off below 0;
//   while on, the game controllers' DecreaseHP takes nothing.
// - UnlockStoryModeWeek / UnlockNoteUpModeWeek: store lastWeek as the
//   current event's highest unlocked story (note-up) week, then mark every
//   week number 0..lastWeek completed and unlocked in StoryMode
//   (StoryModeNoteUp), through the first week entry of that number in the
//   play state's week table; a number without an entry is passed over. The
//   marking walks the table, so even the highest last week ends at once.
// - SwapCharacter: flips the play state's side swap and, in a running game
//   (GameStatic with a game controller and its stage), swaps the stage's
//   characters at once.
// - UnlockAllChallenge: the progress store's unlock-all flag, after which
//   every challenge counts as got over.
// - DebugChangeTime: a text of exactly "dd/MM/yyyy HH:mm:ss" becomes the
//   stored debug time offset (GameClock); anything else is refused with the
//   warning "DebugChangeTime: '<text>' is not a date and time of the form
//   dd/MM/yyyy HH:mm:ss" and nothing is stored. DebugResetTime clears it.
// - DebugSetPlayerCoin: the stored coin balance, as given.
// - DebugGetPlayerPrefInfo: logs "(int)<key>=<n>", "(float)<key>=<x>" and
//   "(string)<key>=<text>", the store's value of each type under the key
//   (0, 0 and empty when it holds none of that type).
#include <cstdint>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DebugList : public Singleton<DebugList> {
  ENGINE_COMPONENT(DebugList)

 public:
  static constexpr const char* kDateTimeForm = "dd/MM/yyyy HH:mm:ss";

  std::vector<engine::Ref<engine::GameObject>> listTestGameObject;

  static void NotDie(int32_t value);
  static void UnlockStoryModeWeek(int32_t lastWeek);
  static void UnlockNoteUpModeWeek(int32_t lastWeek);
  static void SwapCharacter();
  static void UnlockAllChallenge();
  static void DebugChangeTime(const std::string& text);
  static void DebugResetTime();
  static void DebugSetPlayerCoin(int32_t coins);
  static void DebugGetPlayerPrefInfo(const std::string& key);

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void RegisterCommands();
};
