// LevelData: the stage's note mapping applied to a loaded chart, and the
// voice marks of a voice chart.
#include <algorithm>

#include "app/LevelController.h"
#include "chart/LevelData.h"
#include "chart/NoteMappingData.h"

void LevelData::ProcessData() {
  ChartStage* stage = mapData.get();
  const NoteMappingData* mapping = stage ? stage->noteMappingData.get() : nullptr;
  if (!mapping) return;
  const size_t count = std::min(boxes.size(), boxesOriginal.size());
  for (size_t i = 0; i < count; ++i) {
    BoxBaseData& working = *boxes[i];
    if (working.isGenerate) continue;  // already handed out
    // Looked up by the parsed identity, so each run maps a note afresh.
    const BoxBaseData& parsed = *boxesOriginal[i];
    if (auto item = mapping->FindMappingItem(parsed.note_id, parsed.note_tag, parsed.mustHitSection))
      item->ApplyTo(working);
  }
}

void LevelData::PrepareVoiceData(LevelData& levelData, engine::Ref<ChartStage> stage) {
  // Without a stage the windows are empty: every voice note is filled in.
  ChartStage* settings = stage.get();
  const float before = settings ? settings->voiceBpmBefore : 0.0f;
  const float after = settings ? settings->voiceBpmAfter : 0.0f;
  LevelController* play = LevelController::ins.get();
  const bool swap = play && play->isSwapCharacter;
  const float beat = levelData.TimePerBeat();

  // Voice notes are sorted by time, so each window's notes are one run.
  const bool sorted = std::is_sorted(boxes.begin(), boxes.end(),
                                     [](const auto& a, const auto& b) { return a->start_time < b->start_time; });
  for (const auto& main : levelData.boxes) {
    const float from = main->start_time - beat * before;
    const float to = main->start_time + beat * after;
    auto first = boxes.begin();
    auto last = boxes.end();
    if (sorted) {
      first = std::partition_point(boxes.begin(), boxes.end(), [from](const auto& v) { return !(v->start_time > from); });
      last = std::partition_point(first, boxes.end(), [to](const auto& v) { return v->start_time < to; });
    }
    // The player's note: the player's character sings, or with the sides
    // swapped the opponent's; the opponent's note the other way round.
    const bool bf = main->mustHitSection != swap;
    bool any = false;
    for (auto it = first; it != last; ++it) {
      BoxBaseData& voice = **it;
      if (!(voice.start_time > from && voice.start_time < to)) continue;  // open window
      voice.isBfVoice = bf;
      voice.isOpVoice = !bf;
      any = true;
    }
    if (any) {
      main->isBfVoice = bf;
      main->isOpVoice = !bf;
    }
  }

  int64_t bfSum = averageBfMidi;
  int64_t opSum = averageOpMidi;
  const BoxBaseData* previous = nullptr;
  for (const auto& voice : boxes) {
    if (!voice->isBfVoice && !voice->isOpVoice) {
      // Outside every window: the singer of the note before, the player's
      // for the first.
      voice->isBfVoice = previous ? previous->isBfVoice : true;
      voice->isOpVoice = previous ? previous->isOpVoice : false;
    }
    if (voice->isBfVoice) {
      ++numBfMidi;
      bfSum += voice->midi;
    }
    if (voice->isOpVoice) {
      ++numOpMidi;
      opSum += voice->midi;
    }
    previous = voice.get();
  }
  StorePitchAverages(bfSum, opSum);
}
