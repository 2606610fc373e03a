/*
 * Drives the sound check as one coroutine: Run triggers a sound, awaits Measure for a fixed
 * stretch of real time, and moves on to the next. Measure reads back what the mixer put out and
 * logs its loudness. The song comes last, after its tracks are ready, and each of its seconds gets
 * a measurement and a clock reading.
 */
#include "devtools/ContentCheck.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "catalogue/Song.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "gameplay/MusicController.h"
#include "media/MusicPlayer.h"

namespace {

std::string Fixed(double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

}  // namespace

void ContentCheck::Start() { StartCoroutine(Run()); }

void ContentCheck::RemapReferences(const engine::CloneMap& map) {
  map.Remap(clickButton);
  map.Remap(okButton);
  map.Remap(soundOnEnable);
  map.Remap(musicController);
}

engine::Routine ContentCheck::Measure(std::string what, double until) {
  auto& mixer = engine::World::Current()->Service<engine::AudioMixer>();
  double sum = 0;
  long long count = 0;
  std::vector<float> block;
  int64_t seen = mixer.mixedFrames();
  // The small tolerance keeps a clock that falls just short of the target through rounding from
  // costing one more frame.
  while (engine::Time::realtimeSinceStartupAsDouble() < until - 1e-6) {
    co_await engine::NextFrame{};
    int64_t now = mixer.mixedFrames();
    // A counter that stood still or went back gives 0, and a long frame is measured by at most
    // 8192 mixer frames; since seen moves on regardless, any excess is left out.
    int fresh = int(std::clamp<int64_t>(now - seen, 0, 8192));
    seen = now;
    if (fresh == 0) continue;
    block.resize(size_t(fresh));
    for (int channel = 0; channel < engine::AudioMixer::kChannels; ++channel) {
      if (!mixer.GetOutputData(block.data(), fresh, channel)) continue;
      for (float s : block) sum += double(s) * s;
      // Counts samples per channel, so the RMS is taken over both sum and count of the channels
      // that delivered data: a steady 0.5 in each gives sqrt(0.25) = 0.5.
      count += fresh;
    }
  }
  // With nothing mixed in the interval the result is 0 rather than a division by zero.
  double rms = count ? std::sqrt(sum / double(count)) : 0.0;
  engine::Log::Info("ContentCheck: sound " + what + " rms " + Fixed(rms, 6));
}

engine::Routine ContentCheck::Run() {
  auto now = [] { return engine::Time::realtimeSinceStartupAsDouble(); };
  co_await engine::WaitForSecondsRealtime(0.2f);
  if (clickButton) clickButton->onClick.Invoke();
  co_await Measure("clickText", now() + kMeasureSeconds);
  if (okButton) okButton->onClick.Invoke();
  co_await Measure("se_bt_ok", now() + kMeasureSeconds);
  if (soundOnEnable) soundOnEnable->SetActive(true);
  co_await Measure("PlaySoundOnEnable", now() + kMeasureSeconds);

  if (!musicController) co_return;
  auto song = std::make_shared<Song>();
  song->id = "song1";
  song->hasVocal = true;
  musicController->Init(song, nullptr);
  musicController->LoadMusic(song);
  // The controller can be destroyed while the routine is suspended, so this reference is tested
  // again after the waits.
  engine::Ref<MusicController> clock = musicController;
  // The tracks decode on the engine's worker thread in real time, while a
  // headless run's virtual clock could race through its whole time limit
  // meanwhile: this developer scene gives each waiting frame a moment.
  while (clock && !clock->canStartGame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    co_await engine::NextFrame{};
  }
  if (!clock) co_return;
  clock->PlayMusic();
  const double start = now();
  for (int second = 1; second <= int(kSongSeconds); ++second) {
    // Each target is counted from the common start, so a late frame in one second does not push
    // back the following ones.
    co_await Measure("song" + std::to_string(second), start + second);
    if (!clock) co_return;
    engine::Log::Info("ContentCheck: song clock " + Fixed(clock->GetCurrentTimePlay(), 3));
  }
  clock->PauseMusic();
  engine::Log::Info("ContentCheck: done");
}
