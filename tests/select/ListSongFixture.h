#pragma once
// The song-list suites' fixture: a ListSongScene per test.
#include <gtest/gtest.h>

#include "ListSongScene.h"

namespace list_song_test {

class ListSongWorld : public ::testing::Test, public ListSongScene {};

}  // namespace list_song_test
