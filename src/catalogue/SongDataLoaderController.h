#pragma once
// SongDataLoaderController: replaces the built-in catalogue, once per
// process, with a newer one published as a bundle. Every frame until it has
// started (or the step has finished for the process):
//   1. wait for the remote configuration (RemoteConfig::ins->isLoad);
//   2. "ISCLLAPI" or "ETLSD" below 1: finished (switched off);
//   3. started; no CloudSongDataUrl of defaultSongData: stop here (idle);
//   4. log "Expired: True/False"; when expired, delete the cached file
//      ("Remove expired song data") and store the current local time;
//   5. the asset client's cached download of the URL to
//      SongData::AbsoluteCachedSongDataAssetPath(), which answers from the
//      file when it is there; a downloaded body replaces the cached file
//      only when it opens as a bundle (BundleFileCheck) and holds at most
//      GameConstants::MAXSDTBYTES.
// On success the cached file is opened as a bundle (kept open), the first
// asset whose name contains ".asset" is read as a SongData and installed
// with LevelController::PrepareListSong, isDownloaded is set, and expired
// song assets are cleaned. On failure "Load song data failed: " + the URL
// (without query) goes to the error log and the built-in catalogue stays.
//
// A cached file that cannot be installed (not a bundle, no ".asset" name,
// not a catalogue, no safe song left) keeps the built-in catalogue, is
// deleted, and "CachedSongDataKey" is deleted, so the next start downloads
// again.
#include <memory>

#include "engine/core/Component.h"

class SongData;

class SongDataLoaderController : public engine::Component {
  ENGINE_COMPONENT(SongDataLoaderController)

 public:
  // Set when the step has finished for this process (installed, failed or
  // switched off); every instance then stays idle. Reset per world.
  static bool isDownloaded;

  std::shared_ptr<SongData> defaultSongData;  // the built-in catalogue; only its URL is read
  bool isStarted = false;

  void Update() override;

  // The step is over for this process, or this instance started and found
  // no URL (it then stays idle with the built-in catalogue).
  bool HasEnded() const { return isDownloaded || startedWithoutUrl_; }

  void OnDownloadedSongDataSuccessfully();
  void OnDownloadSongDataFailed();

 private:
  bool startedWithoutUrl_ = false;
  std::shared_ptr<SongData> ReadCachedCatalogue() const;
  void DiscardCachedCatalogue() const;
};
