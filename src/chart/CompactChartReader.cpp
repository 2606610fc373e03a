#include "chart/CompactChartReader.h"

bool CompactChartReader::ReadHeader(std::string_view text, ChartReader& reader, Json& root, Header& header) {
  if (!reader.ParseChartObject(text, root)) return false;
  header.minLength = reader.Int(root, compact_keys::kMinLength);
  header.numNote = reader.Int(root, compact_keys::kNumNote);
  header.bpm = reader.Int(root, compact_keys::kBpm);
  header.offsetSpeed = reader.Float(root, compact_keys::kSpeedOffset);
  return reader.ok();
}
