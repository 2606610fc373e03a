#pragma once
// LargeSong: a generated description of a long chart, for measuring how
// fast charts load: `notes` notes in sections of `perSection` (1 to 16)
// sixteenth notes that alternate between the opponent and the player, ids
// cycling 0 to 7, a hold on every fifth note, a tag on every tenth and a
// tempo change every 32 sections (between 120 and 150 bpm), the song
// ending 2 s after the last.
#include "SongDescription.h"

namespace chartgen {

SongDescription LargeSong(int notes, int perSection = 16);

}  // namespace chartgen
