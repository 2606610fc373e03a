/*
 * Attaches a configured beat detector to the object that carries the given audio source and points
 * it at that source.
 */
#include "gameplay/GameSpectrumAnalyser.h"

#include "engine/core/GameObject.h"

namespace GameSpectrumAnalyser {

engine::BeatDetector* AddTo(engine::AudioSource& instrumental) {
  // No detector already on the object is looked for, so each call adds another.
  auto* analyser = instrumental.gameObject()->AddComponent<engine::BeatDetector>();
  analyser->audioSource = engine::Ref<engine::AudioSource>(&instrumental);
  analyser->bandLayout = engine::BeatDetector::BandLayout::Octaves;
  analyser->bandCount = kBands;
  analyser->windowFunction = engine::BeatDetector::WindowFunction::BlackmanHarris;
  analyser->channel = engine::BeatDetector::Channel::First;
  analyser->spectrumSize = kSpectrumSize;
  return analyser;
}

}  // namespace GameSpectrumAnalyser
