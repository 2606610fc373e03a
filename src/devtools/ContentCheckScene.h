#pragma once
// ContentCheckScene: the developer scene "ContentCheck", which shows that the
// game makes sound, headless and in a real window:
//   game [--headless] --seconds 7 --scene ContentCheck
// (a headless run waits for the song decode in real time; give it a long
// --seconds, which is virtual time there and passes quickly).
// It holds the audio singletons, a ButtonController button and a
// ButtonSound ("se_bt_ok") button that its script clicks, a
// PlaySoundOnEnable it switches on, and a MusicController that loads "song1"
// from its MP3 files and plays it for 3 s. The script (ContentCheck) logs
// what it measured:
//   "ContentCheck: sound <what> rms <value>"  the mixer output's RMS over
//                                             the 0.25 s after each sound
//   "ContentCheck: song clock <seconds>"      once a second while the song plays
//   "ContentCheck: done"                      at the end
// Beside it, ContentCheckDelivery checks every song's stage map once the
// catalogue step has ended ("ContentCheck: map <id> found" / "missing").
class ContentCheckScene {
 public:
  ContentCheckScene() = delete;

  static constexpr const char* kName = "ContentCheck";
  static void Register();
};
