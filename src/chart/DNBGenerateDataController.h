#pragma once
// DNBGenerateDataController: a chart author's recorder. It plays a song's
// audio while a BeatDetector listens to it, notes the time since the start
// at every beat the detector reports, and saves the times, in detection
// order, as the object file songID + ".dat" in the data folder
// (BinaryFileStore, a list of floats). Nothing in the game reads the file:
// it is raw material for writing a chart.
//
// Driven by the tool scene's start and finish buttons and the detector's
// events, which it subscribes to before its first frame:
//   StartGenerateData   logs "StartGenerateData :: songID :: <id> -- songName
//                       :: <name> -- singer :: <singer>", plays the audio,
//                       and restarts the clock and the list;
//   RecordBeat          logs "Beat!!! --- currentTime :: <time>" and appends
//                       the time (also while idle, when the clock stands);
//   FinishGenerateData  logs "FinishGenerateData", stops the audio, logs
//                       "numNote :: <count>", saves the list, goes idle.
// Either state may be entered from either. The clock advances by the scaled
// frame time while recording. DrawSpectrum shows the detector's bands as
// debug lines from (i, 0, 0) to (i, bands[i], 0), a development view only.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/BeatDetector.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

class DNBGenerateDataController : public engine::Component {
  ENGINE_COMPONENT(DNBGenerateDataController)

 public:
  DNBGenerateDataController() = default;
  // A copy takes the fields; its own subscription starts with its own Start.
  DNBGenerateDataController(const DNBGenerateDataController& other);

  std::string songID;    // names the saved file
  std::string songName;  // shown in the log only
  std::string singer;    // shown in the log only
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::BeatDetector> audioProcessor;
  bool isPlaying = false;
  float currentTime = 0;  // seconds since the start
  std::vector<float> listNotes;

  void StartGenerateData();
  void FinishGenerateData();
  void RecordBeat();
  void DrawSpectrum(const std::vector<float>& bands);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Subscription beatListener_;
  engine::Subscription spectrumListener_;
};
