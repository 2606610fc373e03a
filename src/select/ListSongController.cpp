#include "select/ListSongController.h"

void ListSongController::loadListSong(int, bool) {}
