/*
 * Reads a compact chart's header in two halves, since the note count can only be judged against
 * the notes kept once the caller's walk has finished.
 */
#include "chart/CompactChartReader.h"

#include "chart/ChartRanges.h"

bool CompactChartReader::ReadHeader(std::string_view text, ChartReader& reader, Json& root, Header& header) {
  if (!reader.ParseChartObject(text, root)) return false;
  header.minLength = reader.Int(root, compact_keys::kMinLength);
  header.bpm = ChartRanges::BaseTempo(ChartReader::Find(root, compact_keys::kBpm), reader);
  header.offsetSpeed = ChartRanges::SpeedOffset(ChartReader::Find(root, compact_keys::kSpeedOffset), reader);
  return reader.ok();
}

void CompactChartReader::FinishNotes(const Json& root, size_t kept, ChartReader& reader, Header& header) {
  // An error from the walk stands as it is: a list cut short gives no count to judge by.
  if (!reader.ok()) return;
  header.numNote = ChartRanges::NoteCount(ChartReader::Find(root, compact_keys::kNumNote), kept, reader);
  ChartRanges::RefuseIfAllDropped(kept, reader);
}
