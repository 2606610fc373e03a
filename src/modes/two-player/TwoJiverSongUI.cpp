/*
 * Puts the side popup between a cell's play button and the game: StartSong hands this cell to the
 * popup, and StartPlaySong, called back from there, runs the base start that StartSong overrides.
 */
#include "modes/two-player/TwoJiverSongUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "modes/two-player/TwoJiverSongUIDetail.h"

void TwoJiverSongUI::SetInfo(const std::string& indexText, const std::shared_ptr<Song>& newSong, int stars,
                             int numAdsRemain, bool isFavorite, bool isUnlocked, int totalAds) {
  ModeSongUI::SetInfo(indexText, newSong, stars, numAdsRemain, isFavorite, isUnlocked, totalAds);
  if (!newSong) return;
  if (engine::Transform* highScore = transform()->Find(std::string(kHighScorePath)))
    highScore->gameObject()->SetActive(false);
}

void TwoJiverSongUI::StartSong() {
  TwoJiverSongUIDetail* popup = TwoJiverSongUIDetail::ins.get();
  if (!popup) {
    engine::Log::Error(kNoPopupError);
    return;
  }
  popup->Show(*this);
}

// The qualified call bypasses the override above, which would only open the popup again.
void TwoJiverSongUI::StartPlaySong() { ModeSongUI::StartSong(); }
