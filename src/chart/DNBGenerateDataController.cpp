/*
 * Turns a detector's events into a list of beat times. Start subscribes to the beat and spectrum
 * events, Update moves a clock while recording, and each beat stores the clock's current value.
 * The start operation resets clock and list, and the finish operation hands the list to the file
 * store under songID.
 */
#include "chart/DNBGenerateDataController.h"

#include <charconv>

#include "engine/log/Log.h"
#include "engine/render/DebugDraw.h"
#include "engine/time/Time.h"
#include "save/BinaryFileStore.h"

namespace {

// The shortest text that reads back as the same float ("1.5", "0.016666668").
std::string FloatText(float value) {
  // A float's shortest form fits well within 32 characters, so the result's error code is not
  // looked at. The end comes from result.ptr because to_chars writes no terminating zero.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

// The fields are listed by hand: one added to the class must be added here too, or a copy gets its
// default value.
DNBGenerateDataController::DNBGenerateDataController(const DNBGenerateDataController& other)
    : Component(other),
      songID(other.songID),
      songName(other.songName),
      singer(other.singer),
      audioSource(other.audioSource),
      audioProcessor(other.audioProcessor),
      isPlaying(other.isPlaying),
      currentTime(other.currentTime),
      listNotes(other.listNotes) {}

void DNBGenerateDataController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(audioSource);
  map.Remap(audioProcessor);
}

void DNBGenerateDataController::Start() {
  engine::BeatDetector* detector = audioProcessor.get();
  // Without a detector both subscriptions stay empty. The start and finish operations still run,
  // but no beat arrives by event to fill the list.
  if (!detector) return;
  // The detector may outlive this component: each call checks that it is still here.
  engine::Ref<DNBGenerateDataController> self(this);
  beatListener_ = detector->onBeat.Add([self] {
    if (self) self->RecordBeat();
  });
  spectrumListener_ = detector->onSpectrum.Add([self](const std::vector<float>& bands) {
    if (self) self->DrawSpectrum(bands);
  });
}

void DNBGenerateDataController::OnDestroy() {
  beatListener_.reset();
  spectrumListener_.reset();
}

void DNBGenerateDataController::Update() {
  if (isPlaying) currentTime += engine::Time::deltaTime();
}

void DNBGenerateDataController::StartGenerateData() {
  engine::Log::Info("StartGenerateData :: songID :: " + songID + " -- songName :: " + songName +
                    " -- singer :: " + singer);
  if (engine::AudioSource* source = audioSource.get()) source->Play();
  isPlaying = true;
  currentTime = 0;
  // Starting again during a recording discards the times collected so far.
  listNotes.clear();
}

void DNBGenerateDataController::RecordBeat() {
  engine::Log::Info("Beat!!! --- currentTime :: " + FloatText(currentTime));
  // The clock moves only in Update, so beats reported between two updates get the same time, and
  // duplicates are kept.
  listNotes.push_back(currentTime);
}

void DNBGenerateDataController::DrawSpectrum(const std::vector<float>& bands) {
  for (size_t i = 0; i < bands.size(); ++i) {
    const float x = float(i);
    engine::DebugDraw::DrawLine({x, 0, 0}, {x, bands[i], 0});
  }
}

void DNBGenerateDataController::FinishGenerateData() {
  engine::Log::Info("FinishGenerateData");
  if (engine::AudioSource* source = audioSource.get()) source->Stop();
  engine::Log::Info("numNote :: " + std::to_string(listNotes.size()));
  // The list is saved even when empty, and stays in memory until the next start clears it.
  BinaryFileStore::Instance().Save(listNotes, songID);
  isPlaying = false;
}
