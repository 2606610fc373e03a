#pragma once
// SongUI: the row of every song list. (Starting point: the fill that the
// list calls; the cell itself is being built.)
#include <memory>
#include <string>

#include "app/GameMode.h"
#include "engine/ui/ListCellView.h"

class Song;

class SongUI : public engine::ListCellView {
  ENGINE_COMPONENT(SongUI)

 public:
  GameMode gameMode = GameMode::FreePlay;
  std::string songID;

  virtual void SetInfo(const std::string& indexText, const std::shared_ptr<Song>& song, int stars,
                       int numAdsRemain, bool isFavorite, bool isUnlocked, int totalAds);
};
