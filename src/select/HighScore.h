#pragma once
// HighScore: the label that shows the player's best score of one song in one
// game mode, "Highscore: " + the score with group separators
// ("Highscore: 1,234,567"). The best score is PlayerDataPrefs::GetHighScore,
// which also counts the mode's legacy key. The label's object is shown only
// while that score is above 0, so a song never finished in the mode shows
// nothing.
//
// The text written is the first Text found under the label's children (in
// child order, inactive ones included), else the label's own Text; with
// neither, only the object's visibility changes. Song cells keep one at
// "UnlockGroup/Highscore" and call RefreshInfo each time they show a song; a
// label on its own shows its `gameMode` and `id` from its first frame.
#include <string>
#include <string_view>

#include "app/GameMode.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
}

class HighScore : public engine::Component {
  ENGINE_COMPONENT(HighScore)

 public:
  static constexpr std::string_view kPrefix = "Highscore: ";

  std::string id;
  GameMode gameMode = GameMode::FreePlay;

  void Start() override;
  void RefreshInfo(GameMode mode, const std::string& songId);

 private:
  engine::Text* FindText() const;
};
