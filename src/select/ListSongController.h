#pragma once
// ListSongController: the scrolling list of songs on the free-play song
// screens. (Starting point: the list kinds and the reload that a song cell
// asks for; the list itself is being built.)
#include "app/GameMode.h"
#include "engine/core/Component.h"

class ListSongController : public engine::Component {
  ENGINE_COMPONENT(ListSongController)

 public:
  static constexpr int ALL_SONGS = 1;
  static constexpr int FAVOURITE_SONGS = 2;
  static constexpr int SEARCH_SONGS = 3;
  static constexpr int YOUTUBE_SONGS = 4;
  static constexpr int NEWS_SONGS = 5;
  static constexpr int WEEK_SONGS = 6;

  GameMode gameMode = GameMode::FreePlay;
  int currentTab = ALL_SONGS;

  void loadListSong(int listKind, bool scrollToFirstLocked);
};
