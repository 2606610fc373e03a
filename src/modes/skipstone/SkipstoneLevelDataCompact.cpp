// SkipstoneLevelData::LoadV1: the compact chart format, read into tile
// notes (CompactChartReader's walk, groups as lists or objects).
#include <array>
#include <string>

#include "chart/ChartRanges.h"
#include "chart/ChartReader.h"
#include "chart/CompactChartReader.h"
#include "modes/skipstone/SkipstoneLevelData.h"

namespace Skipstone {

namespace {

using Json = nlohmann::json;
namespace keys = compact_keys;

namespace tile_field {
enum : size_t { kId, kStart, kMustHit, kLength, kTag, kCount };
}
constexpr std::array<ChartKey, tile_field::kCount> kTileKeys{keys::kNoteId, keys::kStartTime, keys::kMustHitSection,
                                                             keys::kLength, keys::kNoteTag};

// The note as a tile, or none for a negative id (nothing else of it read)
// and for a time out of range.
std::shared_ptr<TileNote> ReadTile(const Json& note, ChartReader& reader) {
  namespace f = tile_field;
  std::array<const Json*, f::kCount> value;
  ChartReader::FindAll(note, kTileKeys, value);
  const int id = reader.IntValue(value[f::kId], keys::kNoteId.name);
  if (id < 0 || !reader.ok()) return nullptr;
  const auto times = ChartRanges::NoteTimes(value[f::kStart], value[f::kLength], reader, keys::kStartTime.name,
                                            keys::kLength.name);
  if (!times) return nullptr;
  const bool mustHit = reader.BoolValue(value[f::kMustHit], keys::kMustHitSection.name);
  std::string tag = reader.TagValue(value[f::kTag], keys::kNoteTag.name);
  // The index is numbered again by the cut.
  return std::make_shared<TileNote>(0, times->start, id, mustHit, times->length, std::move(tag));
}

}  // namespace

void SkipstoneLevelData::LoadV1(std::string_view text) {
  ChartReader reader;
  CompactChartReader::Header header;
  TileList read;
  try {
    Json root;
    if (CompactChartReader::ReadHeader(text, reader, root, header)) {
      CompactChartReader::ForEachNote(root, reader, CompactChartReader::Groups::ListsOrObjects, [&](const Json& note) {
        if (auto tile = ReadTile(note, reader); tile && reader.ok()) read.push_back(std::move(tile));
      });
      CompactChartReader::FinishNotes(root, read.size(), reader, header);
    }
  } catch (const std::exception& e) {
    reader.Fail(e.what());
  }
  FinishTiles(reader, std::move(read));
  if (!reader.ok()) return;
  minLength = header.minLength;
  numNote = header.numNote;
  bpm = header.bpm;
  offsetSpeed = header.offsetSpeed;
}

}  // namespace Skipstone
