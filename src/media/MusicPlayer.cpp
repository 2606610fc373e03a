/*
 * Loads a song's one or two tracks and drives their sources together. Each load takes a new
 * number; the loading coroutines carry the number they were started with and check it after
 * waiting, so late results of an older load change nothing. Tracks from the map or from files meet
 * in OnAudioLoaded, which raises completion only when the tracks the song needs are present and
 * nothing has failed.
 */
#include "media/MusicPlayer.h"

#include <filesystem>
#include <system_error>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoadOperation.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/store/AppPaths.h"
#include "media/MusicMixerGroup.h"
#include "media/SourcePlayback.h"
#include "util/DebugLog.h"
#include "util/FileHelper.h"
#include "util/SafeFileId.h"

void MusicPlayer::Awake() {
  if (!audioSource || !voiceSource) MakeSources();
}

void MusicPlayer::MakeSources() {
  DebugLog::Log("Init audio source");
  for (auto* ref : {&audioSource, &voiceSource}) {
    // A reference that is already set is kept, so calling this again fills only what is missing.
    if (*ref) continue;
    auto* holder = engine::GameObject::New("", transform());
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->set_playOnAwake(false);
    MusicMixerGroup::Route(*source);
    *ref = engine::Ref<engine::AudioSource>(source);
  }
}

void MusicPlayer::RemapReferences(const engine::CloneMap& map) {
  map.Remap(audioSource);
  map.Remap(voiceSource);
}

// ------------------------------------------------------------------ playback

void MusicPlayer::Pause() {
  if (audioSource) audioSource->Pause();
  if (SongHasVocal() && voiceSource) voiceSource->Pause();
}

void MusicPlayer::ChangeTime(float seconds) {
  if (audioSource) audioSource->set_time(seconds);
  if (SongHasVocal() && voiceSource) voiceSource->set_time(seconds);
}

void MusicPlayer::Play() {
  // The instrumental is the clock, so without its source the vocal is not started either.
  if (!audioSource) return;
  SourcePlayback::PlayOrResume(*audioSource);
  if (SongHasVocal() && voiceSource) SourcePlayback::PlayOrResume(*voiceSource);
}

void MusicPlayer::ChangePlaybackSpeed(float speed) {
  if (audioSource) audioSource->set_pitch(speed);
  if (voiceSource) voiceSource->set_pitch(speed);
}

float MusicPlayer::GetLength() {
  return audioSource && audioSource->clip() ? audioSource->clip()->length() : 0.0f;
}

void MusicPlayer::SetVolume(bool vocal, float volume) {
  auto& target = vocal ? voiceSource : audioSource;
  if (target) target->set_volume(volume);
}

float MusicPlayer::GetTime() { return audioSource ? audioSource->time() : 0.0f; }

// ------------------------------------------------------------------ loading

void MusicPlayer::BeginLoad() {
  // Coroutines of earlier loads hold a smaller number and drop out at their next check.
  ++load_;
  loadFailed_ = false;
  isLoadCompleted = false;
}

void MusicPlayer::FailLoad() {
  // With two tracks loading, both may fail; only the first failure is announced.
  if (loadFailed_) return;
  loadFailed_ = true;
  onLoadMusicError.Invoke();
}

bool MusicPlayer::SongHasVocal() const { return song && song->hasVocal; }

void MusicPlayer::LoadSongAudio(std::optional<SongAudioFiles> newSong, const StageMedia* map) {
  song = std::move(newSong);
  BeginLoad();
  isClipOwned = false;
  if (!audioSource || !voiceSource) MakeSources();
  if (!song) {
    FailLoad();
    return;
  }
  if (map && map->musicInst) {
    audioSource->set_clip(map->musicInst);
    if (song->hasVocal) {
      voiceSource->set_clip(map->musicVoice);
    } else {
      voiceSource->Stop();
    }
    // The number is passed by value, so a load begun before the fixed step makes this completion
    // lapse.
    StartCoroutine(DelayedLoadCompleted(load_));
    return;
  }
  if (!SafeFileId::IsSafe(song->fileId)) {
    FailLoad();
    return;
  }
  // Cleared before the request starts: a clip left from the previous song would make IsAudioReady
  // count this track as landed.
  audioSource->set_clip(nullptr);
  StartCoroutine(LoadAudioFromFile(audioSource, song->instrumentalFileName, load_));
  if (song->hasVocal) {
    voiceSource->set_clip(nullptr);
    StartCoroutine(LoadAudioFromFile(voiceSource, song->voicesFileName, load_));
  }
}

void MusicPlayer::LoadSongAudio(std::optional<SongAudioFiles> newSong, std::shared_ptr<engine::AudioClip> clip) {
  song = std::move(newSong);
  if (song) song->hasVocal = false;  // the one clip is the whole song
  BeginLoad();
  if (!audioSource || !voiceSource) MakeSources();
  audioSource->set_clip(std::move(clip));
  // Set before the event is raised, so handlers already see the load as complete.
  isLoadCompleted = true;
  isClipOwned = false;
  onLoadMusicCompleted.Invoke();
}

std::string MusicPlayer::TrackAddress(const std::string& fileName) {
  std::string relative = std::string(kMusicFolder) + "/" + fileName + ".mp3";
  std::filesystem::path local = engine::AppPaths::persistentDataPath() / relative;
  // With an error code the file check does not throw; a path that cannot be examined counts as
  // absent and the package address is used.
  std::error_code ec;
  if (std::filesystem::is_regular_file(local, ec)) return "file://" + local.string();
  return FileHelper::GetStreamingAssetPath(relative);
}

engine::Routine MusicPlayer::LoadAudioFromFile(engine::Ref<engine::AudioSource> target, std::string fileID,
                                               int load) {
  std::string address = TrackAddress(fileID);
  DebugLog::Log("load from directory :: path :: " + address);
  auto request = engine::WebRequest::Get(address);
  co_await request;
  // During the wait a newer load may have begun or the source may have been destroyed; both end
  // this one silently, without an error event.
  if (load != load_ || !target) co_return;
  if (request->isConnectionError() || request->responseCode() != 200) {
    FailLoad();
    co_return;
  }
  auto decode = engine::AudioClip::LoadFromMemoryAsync(request->bytes(), fileID);
  co_await decode;
  if (load != load_ || !target) co_return;
  if (!decode->clip()) {
    FailLoad();
    co_return;
  }
  target->set_clip(decode->clip());
  isClipOwned = true;
  OnAudioLoaded();
}

engine::Routine MusicPlayer::DelayedLoadCompleted(int load) {
  co_await engine::WaitForFixedUpdate{};
  if (load == load_) OnAudioLoaded();
}

void MusicPlayer::OnAudioLoaded() {
  DebugLog::Log(std::string("Load song complete ") + (audioSource && audioSource->clip() ? " audio 1 " : " ") +
                (voiceSource && voiceSource->clip() ? " audio 2" : ""));
  // For a song with a vocal, the first track to land finds the other clip still null and returns
  // here; the second passes and raises completion. If either track failed, the other one's landing
  // raises nothing.
  if (loadFailed_ || isLoadCompleted || !IsAudioReady()) return;
  isLoadCompleted = true;
  onLoadMusicCompleted.Invoke();
}

bool MusicPlayer::IsAudioReady() {
  if (!song || !audioSource) return false;
  bool inst = audioSource->clip() != nullptr;
  if (!song->hasVocal) return inst;
  // For a song with a vocal this turns false again once the load is complete, so it is not a
  // lasting test for loaded clips.
  return inst && voiceSource && voiceSource->clip() && !isLoadCompleted;
}

// ------------------------------------------------------------------ release

void MusicPlayer::Dispose() {
  // isClipOwned is one flag for both sources, set as soon as a track from a file lands.
  if (!audioSource || !isClipOwned) return;
  DebugLog::Log("DISPOSE");
  for (auto* ref : {&audioSource, &voiceSource}) {
    engine::AudioSource* source = ref->get();
    if (!source || !source->clip()) continue;
    source->Stop();
    source->set_clip(nullptr);
  }
  isClipOwned = false;
}
