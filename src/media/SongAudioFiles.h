#pragma once
// SongAudioFiles: what a song player needs of a song: the file id it checks
// against the safe set, the names of its instrumental and vocal tracks (each
// "MusicData/" + name + ".mp3") and whether it has a vocal track. The caller
// fills it from the catalogue's song when a load begins.
#include <string>

struct SongAudioFiles {
  std::string fileId;
  std::string instrumentalFileName;
  std::string voicesFileName;
  bool hasVocal = false;
};
