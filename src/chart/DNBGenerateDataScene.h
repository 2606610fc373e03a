#pragma once
// DNBGenerateDataScene: the chart author's tool scene "DNBGenerateData":
//   game --scene DNBGenerateData
// A camera over the spectrum view, a canvas with a "StartButton" and a
// "FinishButton" bound to the recorder, and the object "DNBGenerateData"
// holding an AudioSource with the built-in song "song1"'s instrumental
// track (streaming MusicData, not played on awake), the BeatDetector
// listening to it and the DNBGenerateDataController recording for
// "song1". Finish saves "song1.dat" in the data folder.
class DNBGenerateDataScene {
 public:
  DNBGenerateDataScene() = delete;

  static constexpr const char* kName = "DNBGenerateData";
  static constexpr const char* kRecorderObject = "DNBGenerateData";
  static constexpr const char* kStartButton = "StartButton";
  static constexpr const char* kFinishButton = "FinishButton";

  static void Register();
};
