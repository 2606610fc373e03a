#include "online/leaderboards/LeaderboardItemController.h"

#include <string>

#include "util/TextUtil.h"

namespace {

// Names come from any poster: their tags are shown as typed, never applied.
void SetPlainText(const engine::Ref<engine::Text>& label, std::string text) {
  if (!label) return;
  label->supportRichText = false;
  label->text = std::move(text);
}

}  // namespace

void LeaderboardItemController::Show(const LeaderboardPlayer& player, int rank) {
  SetPlainText(txtOrder, std::to_string(rank));
  SetPlainText(txtPlayerName, player.Name());
  if (background) background->color = player.IsMainPlayer() ? kOwnRow : kOtherRow;
  SetPlainText(textPlayerScore, TextUtil::FormatScore(player.Score()));
}
