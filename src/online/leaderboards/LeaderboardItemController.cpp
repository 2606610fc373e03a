#include "online/leaderboards/LeaderboardItemController.h"

#include <string>

#include "util/TextUtil.h"

void LeaderboardItemController::Show(const LeaderboardPlayer& player, int rank) {
  if (txtOrder) txtOrder->text = std::to_string(rank);
  if (txtPlayerName) txtPlayerName->text = player.Name();
  if (background) background->color = player.IsMainPlayer() ? kOwnRow : kOtherRow;
  if (textPlayerScore) textPlayerScore->text = TextUtil::FormatScore(player.Score());
}
