/*
 * Connects the row of bars to the scene's beat analyser. Start subscribes to its two events and
 * keeps the handles, the spectrum event then drives the bars' scales, and OnDestroy drops the
 * handles.
 */
#include "gameplay/SpectrumEffects.h"

#include <algorithm>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

void SpectrumEffects::Start() {
  engine::BeatDetector* analyser = engine::FindObjectOfType<engine::BeatDetector>();
  if (!analyser) {
    engine::Log::Warning("SpectrumEffects " + gameObject()->name() + ": no analyser in the scene; the bars stay still");
    return;
  }
  // Both callbacks capture this, so the subscriptions must end before the component does.
  beatListener_ = analyser->onBeat.Add([this] { OnBeat(); });
  spectrumListener_ = analyser->onSpectrum.Add([this](const std::vector<float>& bands) { OnSpectrum(bands); });
}

void SpectrumEffects::OnDestroy() {
  // The analyser may outlive the bars (it belongs to the scene's music).
  beatListener_.reset();
  spectrumListener_.reset();
}

void SpectrumEffects::OnBeat() { engine::Log::Debug(kBeatLine); }

void SpectrumEffects::OnSpectrum(const std::vector<float>& bands) {
  if (bands.size() > cubeList.size() && !warnedExtraBands_) {
    warnedExtraBands_ = true;
    engine::Log::Warning("SpectrumEffects " + gameObject()->name() + ": " + std::to_string(bands.size()) +
                         " bands for " + std::to_string(cubeList.size()) + " bars; the bands without a bar are ignored");
  }
  const size_t shown = std::min(bands.size(), cubeList.size());
  for (size_t i = 0; i < shown; ++i) {
    engine::GameObject* bar = cubeList[i].get();
    // A bar that is gone is skipped while the others keep their index, and so their band.
    if (!bar) continue;
    engine::Transform* place = bar->transform();
    const float y = place->localScale().y;
    // From scale 0 with band 0.5 and height 20 the goal is 10: the first frame gives 2, the next 2
    // + 8 * 0.2 = 3.6.
    const float goal = bands[i] * height;
    place->set_localScale({width, y + (goal - y) * kFollowShare, width});
  }
}
