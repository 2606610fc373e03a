#pragma once
// MusicPlayer: plays a song's instrumental track and, for a song with a
// vocal, its vocal track, and serves the instrumental's play position as the
// song clock of every mode. The music clock (MusicController) owns one; the
// video song players derive from it.
//
// The tracks come from the stage map (musicInst / musicVoice), from MP3
// files, or as one clip from the caller:
//  - map route: the clips go on the sources and completion is raised on the
//    next fixed step, never inside the call;
//  - file route: per track "MusicData/" + file name + ".mp3", from the data
//    folder ("file://" + data folder + "/MusicData/...") when the file is
//    there, else from the package ("jar:file://" + package + "!/assets/
//    MusicData/..."); the bytes come through the engine's web request and
//    are decoded off the main thread. Completion is raised once, by
//    whichever track lands last;
//  - caller clip: the one track, played without a vocal (the caller clears
//    its song's hasVocal first); completion is raised inside the call.
//
// Failures (this build's rule, so no game waits for ever): a file id
// outside the safe set (SafeFileId) fails before any path is built; a
// request that fails, a file in neither folder, or bytes that do not decode
// fail that track. Any failed track raises onLoadMusicError, once per load,
// and that load never raises onLoadMusicCompleted. A new load supersedes an
// old one: tracks of an earlier load that land later are dropped.
//
// Both tracks play through MusicMixerGroup. The sources live on two unnamed
// child objects made at creation (instrumental first). Play resumes paused
// tracks where they were. Clips made from files belong to the player and are
// let go by Dispose; map and caller clips are never touched by it.
//
// Diagnostics ("Init audio source", "load from directory :: path :: ",
// "Load song complete ...") go to DebugLog, which drops them.
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "media/MusicLoadHandler.h"
#include "media/SongAudioFiles.h"
#include "media/StageMedia.h"

class MusicPlayer : public engine::Component {
  ENGINE_COMPONENT(MusicPlayer)

 public:
  static constexpr const char* kMusicFolder = "MusicData";

  engine::Ref<engine::AudioSource> audioSource;  // the instrumental track: the clock
  engine::Ref<engine::AudioSource> voiceSource;  // the vocal track
  MusicLoadEvent onLoadMusicCompleted;
  MusicLoadEvent onLoadMusicError;
  std::optional<SongAudioFiles> song;  // the song of the current load
  bool isLoadCompleted = false;
  bool isClipOwned = false;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  virtual void Pause();
  // Sets both tracks (the vocal one only for a song with a vocal).
  virtual void ChangeTime(float seconds);
  virtual void Play();
  // The rate of both sources, whatever the song.
  virtual void ChangePlaybackSpeed(float speed);
  // Seconds of the instrumental clip; 0 without one.
  virtual float GetLength();
  // `map`: the stage's media; none without a stage. No song fails the load.
  virtual void LoadSongAudio(std::optional<SongAudioFiles> song, const StageMedia* map);
  virtual void SetVolume(bool vocal, float volume);
  virtual float GetTime();
  virtual void LoadSongAudio(std::optional<SongAudioFiles> song, std::shared_ptr<engine::AudioClip> clip);

  engine::AudioSource* GetAudioSource() const { return audioSource.get(); }
  // Lets go of the clips this player made from files.
  void Dispose();
  // Makes the two sources unless they exist (Awake does it too): a scene
  // builder calls it to reach them while the scene's hooks are held back.
  void MakeSources();

  [[nodiscard]] engine::Subscription SubscribeLoadCompleted(MusicLoadHandler handler) {
    return onLoadMusicCompleted.Add(std::move(handler));
  }
  [[nodiscard]] engine::Subscription SubscribeLoadError(MusicLoadHandler handler) {
    return onLoadMusicError.Add(std::move(handler));
  }

  // The address a track of `fileName` loads from (data folder first, then
  // the package); the caller has checked the file id.
  static std::string TrackAddress(const std::string& fileName);

 protected:
  // The completion step after a track has landed.
  virtual void OnAudioLoaded();
  virtual bool IsAudioReady();
  bool SongHasVocal() const;
  // Raises onLoadMusicError for the current load, once.
  void FailLoad();
  // Starts a new load: later results of earlier ones are dropped.
  void BeginLoad();

 private:
  engine::Routine LoadAudioFromFile(engine::Ref<engine::AudioSource> target, std::string fileID, int load);
  engine::Routine DelayedLoadCompleted(int load);

  int load_ = 0;           // number of the current load
  bool loadFailed_ = false;
};
