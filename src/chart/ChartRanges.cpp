/*
 * Turns the raw JSON numbers of a chart into bounded field values, reporting through the caller's
 * ChartReader. A value is read as a double first, so a number far too large for an integer can be
 * compared with its range before it is narrowed. The reader's error is sticky: once one is
 * recorded, these functions hand back a fallback without adding a repair or a drop, so a caller
 * tests ok() before using the result.
 */
#include "chart/ChartRanges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The written number truncated toward zero; 0 when absent.
std::optional<double> Truncated(const nlohmann::json* value, std::string_view field, ChartReader& reader) {
  const std::optional<double> number = reader.NumberValue(value, field);
  // This also catches an error left by an earlier field, not just one from this read.
  if (!reader.ok()) return std::nullopt;
  return std::trunc(number.value_or(0));
}

// Written so that NaN and the infinities are outside too.
bool Within(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace

// Truncation comes before the range test, so 2.9 counts as 2 and -0.5 as 0, while -1 is replaced
// by the number of notes present.
int32_t ChartRanges::NoteCount(const Json* value, size_t present, ChartReader& reader) {
  const std::optional<double> count = Truncated(value, "num_note", reader);
  if (!count) return 0;
  if (Within(*count, 0, kMaxNoteCount)) return static_cast<int32_t>(*count);
  // The clamp is done as size_t, so the narrowing cast cannot overflow.
  const auto held = static_cast<int32_t>(std::min<size_t>(present, std::numeric_limits<int32_t>::max()));
  reader.Repair("num_note", *count, held);
  return held;
}

float ChartRanges::Speed(const Json* value, ChartReader& reader) {
  const double speed = reader.NumberValue(value, "speed").value_or(0);
  if (!reader.ok()) return 1;
  // Zero is outside here, so an absent speed, read as 0, is repaired to 1 with a warning.
  if (speed > 0 && speed <= kMaxSpeed) return static_cast<float>(speed);
  reader.Repair("speed", speed, 1);
  return 1;
}

float ChartRanges::SpeedOffset(const Json* value, ChartReader& reader) {
  const double offset = reader.NumberValue(value, "speed_offset").value_or(0);
  if (!reader.ok()) return 0;
  if (Within(offset, -kMaxSpeedOffset, kMaxSpeedOffset)) return static_cast<float>(offset);
  reader.Repair("speed_offset", offset, 0);
  return 0;
}

int32_t ChartRanges::BaseTempo(const Json* value, ChartReader& reader) {
  const std::optional<double> tempo = Truncated(value, "bpm", reader);
  if (!tempo) return kBaseTempo;
  if (Within(*tempo, 1, kMaxTempo)) return static_cast<int32_t>(*tempo);
  reader.Repair("tempo", *tempo, kBaseTempo);
  return kBaseTempo;
}

// Only the upper bound is repaired. With a base tempo of 120, 1500 becomes 120, 0.5 becomes 0 and
// -3 stays -3, while -3000000000 reaches IntValue and is recorded as an error.
int32_t ChartRanges::TempoChange(const Json* value, std::string_view field, int32_t absent, int32_t baseTempo,
                                 ChartReader& reader) {
  // Absence is settled first because Truncated would read it as 0 and lose the caller's `absent`.
  if (!value || value->is_null()) return absent;
  const std::optional<double> tempo = Truncated(value, field, reader);
  if (!tempo) return absent;
  if (*tempo > kMaxTempo) {
    reader.Repair(field, *tempo, baseTempo);
    return baseTempo;
  }
  // Below 1 it is no change; it must still fit its field.
  return reader.IntValue(value, field, absent);
}

int32_t ChartRanges::Midi(const Json* value, ChartReader& reader) {
  const std::optional<double> key = Truncated(value, "midi", reader);
  if (!key) return 0;
  if (Within(*key, 0, kMaxMidi)) return static_cast<int32_t>(*key);
  const int32_t clamped = *key > kMaxMidi ? kMaxMidi : 0;
  reader.Repair("midi", *key, clamped);
  return clamped;
}

std::optional<ChartRanges::Times> ChartRanges::NoteTimes(const Json* start, const Json* length, ChartReader& reader,
                                                         std::string_view startField, std::string_view lengthField,
                                                         double perSecond) {
  const double startWritten = reader.NumberValue(start, startField).value_or(0);
  const double lengthWritten = reader.NumberValue(length, lengthField).value_or(0);
  if (!reader.ok()) return std::nullopt;
  const double startSeconds = startWritten / perSecond;
  const double lengthSeconds = lengthWritten / perSecond;
  if (!Within(startSeconds, 0, kMaxNoteSeconds)) {
    reader.Drop(startField, startWritten);
    return std::nullopt;
  }
  if (!Within(lengthSeconds, 0, kMaxNoteSeconds)) {
    reader.Drop(lengthField, lengthWritten);
    return std::nullopt;
  }
  // Two times that are in range can still end too late: 3000 s held for 700 s ends at 3700 s, so
  // the note is dropped.
  if (!(startSeconds + lengthSeconds <= kMaxNoteSeconds)) {
    reader.Drop("end", startSeconds + lengthSeconds);
    return std::nullopt;
  }
  // The written values are narrowed and then divided as floats; dividing as doubles and narrowing
  // afterwards could round to a different float.
  const auto divisor = static_cast<float>(perSecond);
  return Times{static_cast<float>(startWritten) / divisor, static_cast<float>(lengthWritten) / divisor};
}

// A chart that had no notes to begin with is not refused, because the reader's drop count is then
// 0.
void ChartRanges::RefuseIfAllDropped(size_t kept, ChartReader& reader) {
  if (kept == 0) reader.RefuseForDroppedNote();
}
