#pragma once
// BundleFileCheck: the download check of every file that must be an asset
// bundle (the file downloader's bundles, the catalogue; a song's map bundle
// must also hold its map, SongMapCheck): the downloaded ".part" has to open
// as a bundle before it may replace an older file. An HTML page sent with
// status 200, or a cut or damaged archive, is refused with one error line
// naming the file and the reason.
#include <string>

#include "online/DownloadCheck.h"

class BundleFileCheck {
 public:
  BundleFileCheck() = delete;

  static bool Opens(const std::string& file);
  static DownloadCheck Check() { return DownloadCheck{&BundleFileCheck::Opens}; }
};
