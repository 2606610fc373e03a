/*
 * Provides the developer console commands and the operations behind them. On start, the component
 * hides its test objects and walks a command table; each row is registered first as a named action
 * and then as a console command that refers to that action by name. The operations are static and
 * work on shared state, such as the stores, the level controller, the running game and the game
 * clock, so they use nothing of the component itself.
 */
#include "devtools/DebugList.h"

#include <functional>
#include <map>

#include "app/GameMode.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "engine/core/CloneMap.h"
#include "engine/log/Log.h"
#include "engine/scene/ActionRegistry.h"
#include "engine/services/DebugConsole.h"
#include "engine/store/PreferenceStore.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "save/IProfileStore.h"
#include "save/IProgressStore.h"
#include "save/PlayerDataPrefs.h"
#include "save/StoreRegistry.h"
#include "util/GameClock.h"
#include "util/Locale.h"
#include "util/TextUtil.h"

namespace {

using Argument = engine::DebugConsole::Argument;

// One console command: its word and description, the operation it runs
// (the action "DebugList." + operation) and that operation's argument.
struct CommandRow {
  const char* word;
  const char* description;
  const char* operation;
  Argument argument;
  // Of these three pointers a row sets just the one that fits its argument kind: none for None, a
  // number for Int and Count, a text for Text. RegisterAction picks by argument without testing
  // the pointer, so a mismatch would end in a call through null.
  void (*withoutArgument)() = nullptr;
  void (*withNumber)(int32_t) = nullptr;
  void (*withText)(const std::string&) = nullptr;
};

// Fields are given by position, so a row with a number needs one nullptr before its function and a
// row with a text needs two. A new row is all a new command needs besides its operation.
const CommandRow kCommands[] = {
    {"kc", "Khong chet", "NotDie", Argument::Int, nullptr, &DebugList::NotDie},
    {"uw", "Unlock Story Mode", "UnlockStoryModeWeek", Argument::Count, nullptr, &DebugList::UnlockStoryModeWeek},
    {"un", "Unlock Note Up Mode", "UnlockNoteUpModeWeek", Argument::Count, nullptr, &DebugList::UnlockNoteUpModeWeek},
    {"sc", "Swap Character", "SwapCharacter", Argument::None, &DebugList::SwapCharacter},
    {"uac", "Unlock all Challenge", "UnlockAllChallenge", Argument::None, &DebugList::UnlockAllChallenge},
    {"dct", "Debug Change Time", "DebugChangeTime", Argument::Text, nullptr, nullptr, &DebugList::DebugChangeTime},
    {"drt", "Debug Reset Time", "DebugResetTime", Argument::None, &DebugList::DebugResetTime},
    {"dsc", "Debug Set Player Coin", "DebugSetPlayerCoin", Argument::Count, nullptr, &DebugList::DebugSetPlayerCoin},
    {"dgpp", "Debug Get PlayerPref", "DebugGetPlayerPrefInfo", Argument::Text, nullptr, nullptr,
     &DebugList::DebugGetPlayerPrefInfo},
};

void RegisterAction(const CommandRow& row, const std::string& action) {
  // The lambdas copy the function pointer out of the row and ignore the DebugList they are given,
  // since the operations are static.
  switch (row.argument) {
    case Argument::None:
      engine::ActionRegistry::Register<DebugList>(action, [run = row.withoutArgument](DebugList&) { run(); });
      break;
    case Argument::Int:
    case Argument::Count:
      engine::ActionRegistry::RegisterInt<DebugList>(action, [run = row.withNumber](DebugList&, int value) { run(value); });
      break;
    case Argument::Text:
      engine::ActionRegistry::RegisterText<DebugList>(
          action, [run = row.withText](DebugList&, const std::string& text) { run(text); });
      break;
  }
}

// Marks the weeks 0..lastWeek of the play state's week table in `mode`,
// each through the first entry of its number. The walk is over the table,
// in the order of the week numbers, so that any last week ends at once.
void MarkWeeks(GameMode mode, int32_t lastWeek) {
  const LevelController* level = LevelController::ins.get();
  if (!level) return;
  // Sorts by week number, and emplace keeps the entry that came first. With table weeks 1, 0, 1
  // and lastWeek 1, week 0 is marked, then the first entry of week 1. A negative lastWeek selects
  // nothing. The pointers refer into weeksInfo, which must not change during the walk.
  std::map<int32_t, const WeekInfo*> firstOfWeek;
  for (const WeekInfo& info : level->weeksInfo)
    if (info.week >= 0 && info.week <= lastWeek) firstOfWeek.emplace(info.week, &info);
  for (const auto& [week, info] : firstOfWeek) {
    PlayerDataPrefs::SetWeekCompleted(mode, info->weekId, 1);
    PlayerDataPrefs::SetWeekUnlocked(mode, info->weekId, 1);
  }
}

}  // namespace

// Zero and positive numbers switch it on, negative ones off: "kc 0" turns it on and "kc -1" turns
// it off.
void DebugList::NotDie(int32_t value) { GameController::notDie = value >= 0; }

void DebugList::UnlockStoryModeWeek(int32_t lastWeek) {
  // The number is stored as given, even when no level controller exists and MarkWeeks therefore
  // has no table to mark.
  StoreRegistry::Instance().GetProfileStore().SetCurrentWeekUnlock(lastWeek);
  MarkWeeks(GameMode::StoryMode, lastWeek);
}

void DebugList::UnlockNoteUpModeWeek(int32_t lastWeek) {
  StoreRegistry::Instance().GetProfileStore().SetNoteUpWeekUnlock(lastWeek);
  MarkWeeks(GameMode::StoryModeNoteUp, lastWeek);
}

void DebugList::SwapCharacter() {
  LevelController* level = LevelController::ins.get();
  // Flips the setting, so running the command twice restores it.
  if (level) level->isSwapCharacter = !level->isSwapCharacter;
  const GameStatic* statics = GameStatic::ins.get();
  GameController* game = statics ? statics->gameController.get() : nullptr;
  // A stage that is already loaded is swapped as well; if any link from GameStatic to the stage is
  // empty, only the setting changes.
  if (MapData* stage = game ? game->mapData.get() : nullptr) stage->SwapCharacter();
}

void DebugList::UnlockAllChallenge() { StoreRegistry::Instance().GetProgressStore().UnlockAll(); }

void DebugList::DebugChangeTime(const std::string& text) {
  const std::optional<engine::DateTime> target = Locale::ParseDayFirstDateTime(text);
  // Text that cannot be parsed leaves the game clock as it was.
  if (!target) {
    engine::Log::Warning("DebugChangeTime: '" + text + "' is not a date and time of the form " + kDateTimeForm);
    return;
  }
  GameClock::SetDebugTime(*target);
}

void DebugList::DebugResetTime() { GameClock::ClearDebugTime(); }

void DebugList::DebugSetPlayerCoin(int32_t coins) { PlayerDataPrefs::SetCoin(coins); }

void DebugList::DebugGetPlayerPrefInfo(const std::string& key) {
  const engine::PreferenceStore& store = engine::PreferenceStore::Default();
  // The same key is read as three types because the command does not know which one it was stored
  // as; the second argument is the value reported for a missing key.
  engine::Log::Info("(int)" + key + "=" + std::to_string(store.GetInt(key, 0)));
  engine::Log::Info("(float)" + key + "=" + TextUtil::ShortestText(store.GetFloat(key, 0)));
  engine::Log::Info("(string)" + key + "=" + store.GetString(key, ""));
}

void DebugList::Start() {
  for (const auto& object : listTestGameObject)
    if (object) object->SetActive(false);
  RegisterCommands();
}

void DebugList::RegisterCommands() {
  for (const CommandRow& row : kCommands) {
    // This name links the two registrations: for the word "kc" it ends in ".NotDie", and the
    // command finds its action only if both use the same text.
    const std::string action = std::string(kTypeName) + "." + row.operation;
    RegisterAction(row, action);
    // The command holds a reference to this component as the target of its action.
    engine::DebugConsole::Register({row.word, row.description, action, engine::Ref<engine::Object>(this), row.argument});
  }
  engine::Log::Info("DebugList: " + std::to_string(std::size(kCommands)) + " commands registered");
}

void DebugList::RemapReferences(const engine::CloneMap& map) {
  for (auto& object : listTestGameObject) map.Remap(object);
}
