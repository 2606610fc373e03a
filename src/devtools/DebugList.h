#pragma once
// DebugList: developer commands. UnlockAllChallenge sets the progress
// store's unlock-all flag, after which every challenge counts as got over.
class DebugList {
 public:
  DebugList() = delete;

  static void UnlockAllChallenge();
};
