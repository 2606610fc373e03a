#pragma once
// PlayerInfoController: the registry of the coin views (PlayerInfo) that
// have started and are not destroyed yet, reached through Instance(). The
// screens that spend coins call UpdatePlayerCoin right after the balance
// changed, so every loaded view shows the new balance at once. The list
// does not own the views; each removes itself when it is destroyed, and a
// view whose object is gone reads empty and is skipped.
#include <vector>

#include "app/Singleton.h"
#include "engine/core/Ref.h"

class PlayerInfo;

class PlayerInfoController : public Singleton<PlayerInfoController> {
  ENGINE_COMPONENT(PlayerInfoController)

 public:
  std::vector<engine::Ref<PlayerInfo>> listPlayerInfos;

  void Register(PlayerInfo* info);
  void Unregister(PlayerInfo* info);
  void UpdatePlayerCoin();
  void UpdatePlayerInfo() { UpdatePlayerCoin(); }

  // The refresh for code that changed the balance; does nothing while the
  // application quits.
  static void Refresh();
};
