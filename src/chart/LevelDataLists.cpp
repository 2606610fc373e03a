// LevelData: the working list and the tempo intervals built from the
// parsed notes, and the queries play makes on them.
#include <cmath>
#include <limits>

#include "chart/LevelData.h"
#include "chart/NoteMappingData.h"

namespace {

// base + the whole part of `amount`, held within int32: a chart with far
// apart times and a high tempo must not overflow the counts.
int32_t AddWhole(int32_t base, float amount) {
  double whole = std::trunc(static_cast<double>(amount));
  // NaN would fail both comparisons of the clamp and reach the cast, where the result is
  // undefined. An infinite amount needs no such case, as the clamp catches it.
  if (std::isnan(whole)) whole = 0;
  double sum = static_cast<double>(base) + whole;
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(sum < kMin ? kMin : (sum > kMax ? kMax : sum));
}

}  // namespace

// Sides are converted on the originals before the copies are made, so both lists start with the
// same side. The working notes are separate objects: later changes to them leave the parsed ones
// alone.
void LevelData::BuildBoxes() {
  ChartStage* stage = mapData.get();
  if (stage && stage->noteMappingData) {
    for (auto& note : boxesOriginal) ConvertNoteSide(*note);
  }
  NoteList working;
  working.reserve(boxesOriginal.size());
  for (const auto& original : boxesOriginal) {
    working.push_back(std::make_shared<BoxBaseData>(*original));
    if (original->bpm < 1) continue;
    if (listBPMChanged.empty()) {
      // The first tempo change closes the stretch from time 0, which ran at the chart's own bpm.
      listBPMChanged.emplace_back(0.0f, original->start_time, bpm, original->bpm);
      continue;
    }
    const BPMInfo previous = listBPMChanged.back();
    BPMInfo segment(previous.endTime, original->start_time, previous.toBpm, original->bpm);
    const float span = previous.endTime - previous.startTime;
    const float tempo = static_cast<float>(previous.fromBpm);
    // A beat lasts 60 / bpm seconds and a step a quarter of that. A previous stretch of 8 seconds
    // at 120 adds 8 * 120 / 15 = 64 steps and 8 * 120 / 60 = 16 beats; a fraction is dropped at
    // each change.
    segment.curStepAtStartTime = AddWhole(previous.curStepAtStartTime, span * tempo / 15.0f);
    segment.curBeatAtStartTime = AddWhole(previous.curBeatAtStartTime, span * tempo / 60.0f);
    listBPMChanged.push_back(segment);
  }
  boxes = std::move(working);
}

void LevelData::ConvertNoteSide(BoxBaseData& note) {
  ChartStage* stage = mapData.get();
  const NoteMappingData* mapping = stage ? stage->noteMappingData.get() : nullptr;
  if (!mapping) return;
  bool target;
  if (mapping->isConvertBfToOpId4_7 && note.mustHitSection) {
    target = false;
  } else if (mapping->isConvertOpToBfId4_7 && !note.mustHitSection) {
    target = true;
  } else {
    return;
  }
  // With both switches on, ids 4 to 7 trade sides, so a second call on the same note would undo
  // the first.
  if (note.note_id >= 4 && note.note_id <= 7) note.mustHitSection = target;
}

float LevelData::TimePerBeat() const { return 60.0f / static_cast<float>(bpm); }

LevelData::NoteList LevelData::GetNextNote(float time) {
  NoteList due;
  const int64_t count = static_cast<int64_t>(boxes.size());
  if (lastNoteIndex >= count) return due;
  // Counted in 64 bits so that the + 1 cannot overflow; a negative lastNoteIndex starts the walk
  // at the first note.
  for (int64_t i = std::max<int64_t>(int64_t{lastNoteIndex} + 1, 0); i < count; ++i) {
    const auto& note = boxes[static_cast<size_t>(i)];
    if (!note->isGenerate && note->start_time <= time) {
      due.push_back(note);
      lastNoteIndex = static_cast<int32_t>(i);
    }
    // Relies on boxes being in time order: a note listed behind a later one waits until that one
    // is due.
    if (note->start_time > time) break;
  }
  return due;
}

void LevelData::CaculateMidi() {
  int64_t bfSum = averageBfMidi;
  int64_t opSum = averageOpMidi;
  for (const auto& note : boxes) {
    if (note->mustHitSection) {
      ++numBfMidi;
      bfSum += note->midi;
    } else {
      ++numOpMidi;
      opSum += note->midi;
    }
    // Only the working copy gets the new id, 62 giving 2; boxesOriginal keeps the parsed one,
    // which ProcessData looks up.
    note->note_id = note->midi % 4;  // the sign of midi's: -5 gives -1
  }
  StorePitchAverages(bfSum, opSum);
}

void LevelData::StorePitchAverages(int64_t bfSum, int64_t opSum) {
  auto store = [](int64_t sum, int32_t count) {
    // A side without notes skips the division by zero. The division drops the fraction, so 185
    // over 2 notes gives 92.
    int64_t value = count >= 1 ? sum / count : sum;
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value < kMin ? kMin : (value > kMax ? kMax : value));
  };
  averageBfMidi = store(bfSum, numBfMidi);
  averageOpMidi = store(opSum, numOpMidi);
}
