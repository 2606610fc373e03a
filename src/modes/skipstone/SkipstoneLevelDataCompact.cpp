// SkipstoneLevelData::LoadV1: the compact chart format, read into tile
// notes (CompactChartReader's walk, groups as lists or objects).
#include <array>
#include <string>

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

// The note as a tile, or none for a negative id (nothing else of it read).
std::shared_ptr<TileNote> ReadTile(const Json& note, ChartReader& reader) {
  namespace f = tile_field;
  std::array<const Json*, f::kCount> value;
  ChartReader::FindAll(note, kTileKeys, value);
  const int id = reader.IntValue(value[f::kId], keys::kNoteId.name);
  if (id < 0 || !reader.ok()) return nullptr;
  const float time = reader.FloatValue(value[f::kStart], keys::kStartTime.name);
  const bool mustHit = reader.BoolValue(value[f::kMustHit], keys::kMustHitSection.name);
  const float length = reader.FloatValue(value[f::kLength], keys::kLength.name);
  std::string tag = reader.TagValue(value[f::kTag], keys::kNoteTag.name);
  // The index is numbered again by the cut.
  return std::make_shared<TileNote>(0, time, id, mustHit, length, std::move(tag));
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
    }
    if (reader.ok()) header.bpm = CheckedBaseTempo(header.bpm, reader);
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
