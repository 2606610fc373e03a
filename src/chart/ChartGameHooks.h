#pragma once
// ChartGameHooks: what a chart asks of the game that plays it. The game
// layer fills them when its controller wakes; every new world starts with
// them empty, and empty they answer as when no game runs: charts are
// counted at the tunable scroll speed "DBSPEED", and a chart that finds no
// source sends no game home.
//
// The game's answers look up the running game at each call, so once its
// controller is gone they too answer as when no game runs.
#include <functional>
#include <optional>

struct ChartGameHooks {
  // The running game's note scroll speed (world units per second); none
  // when no game runs.
  std::function<std::optional<float>()> runningScrollSpeed;
  // Sends the running game, if there is one, back to the home scene.
  std::function<void()> sendRunningGameHome;

  // The one set of hooks, emptied whenever a new world starts.
  static ChartGameHooks& Current();
  // The running game's scroll speed, or `fallback` without one.
  static float ScrollSpeedOr(float fallback);
  static void SendRunningGameHome();
};
