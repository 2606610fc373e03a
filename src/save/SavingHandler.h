#pragma once
// SavingHandler: keeps one best score in the preference store under
// "bestScore", reached through Singleton<SavingHandler>. Its creation step
// is its own (the base's registration does not run): it loads the score.
// Nothing calls SaveData yet; a scene or another component may.
#include <cstdint>
#include <string_view>

#include "app/Singleton.h"

class SavingHandler : public Singleton<SavingHandler> {
  ENGINE_COMPONENT(SavingHandler)

 public:
  static constexpr std::string_view kBestScoreKey = "bestScore";

  int32_t bestScore = 0;

  void Awake() override { LoadData(); }

  // bestScore = the stored score (0 when absent).
  void LoadData();
  // Stores bestScore (the engine store writes it through; no checkpoint).
  void SaveData();
};
