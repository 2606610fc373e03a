#include "chart/SectionChartReader.h"

#include <cmath>
#include <string>

#include "app/GameConstants.h"
#include "chart/ChartRanges.h"

namespace {

using Json = nlohmann::json;

constexpr ChartKey Key(std::string_view name) { return ChartKey{name, {}}; }

void ReadCarriedTexts(const Json& song, Level& level) {
  auto text = [&song](std::string_view key) { return ChartReader::CarriedText(ChartReader::Find(song, Key(key))); };
  level.player1 = text("player1");
  level.gfVersion = text("gfVersion");
  level.gf = text("gf");
  level.player2 = text("player2");
  level.player3 = text("player3");
  level.player4 = text("player4");
  level.splashSkin = text("splashSkin");
  level.song = text("song").value_or("");
  level.needsVoices = text("needsVoices");
  level.arrowSkin = text("arrowSkin");
  level.stage = text("stage");
  level.validScore = text("validScore");
}

// A section's tempo is a tempo change (bounded) only when it starts one;
// otherwise it is carried and only has to fit.
Note ReadSection(const Json& section, int32_t baseTempo, ChartReader& reader) {
  Note note;
  note.sectionBeats = ChartReader::CarriedInt(ChartReader::Find(section, Key("sectionBeats"))).value_or(0);
  note.typeOfSection = ChartReader::CarriedInt(ChartReader::Find(section, Key("typeOfSection"))).value_or(0);
  note.gfSection = reader.Bool(section, Key("gfSection"));
  note.altAnim = ChartReader::CarriedBool(ChartReader::Find(section, Key("altAnim"))).value_or(false);
  note.mustHitSection = reader.Bool(section, Key("mustHitSection"));
  note.changeBPM = reader.Bool(section, Key("changeBPM"));
  note.bpm = note.changeBPM ? ChartRanges::TempoChange(ChartReader::Find(section, Key("bpm")), "bpm", 0, baseTempo, reader)
                            : reader.Int(section, Key("bpm"));
  return note;
}

constexpr double kMillisecondsPerSecond = 1000;

// The row's note, or none when a time out of range drops it (or on an error).
std::shared_ptr<BoxBaseData> ReadRow(const Json& row, const Note& section, ChartReader& reader) {
  auto at = [&row](size_t index) { return index < row.size() ? &row[index] : nullptr; };
  auto box = std::make_shared<BoxBaseData>();
  const auto times = ChartRanges::NoteTimes(at(0), at(2), reader, "sectionNotes time", "sectionNotes length",
                                            kMillisecondsPerSecond);
  if (!times) return nullptr;
  box->start_time = times->start;
  box->note_id = reader.IntValue(at(1), "sectionNotes id");
  box->length = times->length;
  box->note_tag = row.size() >= 4 ? reader.TagValue(at(3), "sectionNotes tag") : std::string();
  box->mustHitSection = section.mustHitSection;
  box->gfSection = section.gfSection && box->note_id < 4;
  box->midi = box->note_id;  // no pitches in this format: the id stands in for one
  return box;
}

// Fills `chart`; stops at the first error, which `reader` keeps.
void ReadSections(std::string_view text, ChartReader& reader, SectionChartReader::Chart& chart) {
  Json root;
  if (!reader.ParseChartObject(text, root)) return;
  const Json* song = ChartReader::Find(root, Key("song"));
  if (!song || !song->is_object()) {
    reader.Fail("no \"song\" object");
    return;
  }
  Level& level = chart.model->song;
  ReadCarriedTexts(*song, level);
  const Json* tempo = ChartReader::Find(*song, Key("bpm"));
  chart.bpm = ChartRanges::BaseTempo(tempo, reader);
  // The model keeps the tempo as written, or the repaired one.
  const double written = reader.NumberValue(tempo, "bpm").value_or(0);
  level.bpm = std::trunc(written) == chart.bpm ? static_cast<float>(written) : static_cast<float>(chart.bpm);
  level.speed = ChartRanges::Speed(ChartReader::Find(*song, Key("speed")), reader);
  if (!reader.ok()) return;
  const Json* sections = reader.Array(*song, Key("notes"));
  if (!sections) return;
  int32_t pendingTempo = -1;
  for (const Json& section : *sections) {
    if (!reader.RequireObject(section, "section")) return;
    level.notes.push_back(ReadSection(section, chart.bpm, reader));
    const Note& flags = level.notes.back();
    if (!reader.ok()) return;
    // A tempo goes to the first row read after its section, which may be
    // in a later section when this one has no rows.
    if (flags.changeBPM) pendingTempo = flags.bpm;
    const Json* rows = reader.Array(section, Key("sectionNotes"));
    if (!rows) {
      if (!reader.ok()) return;
      continue;
    }
    for (const Json& row : *rows) {
      if (!reader.RequireArray(row, "sectionNotes row")) return;
      auto box = ReadRow(row, flags, reader);
      if (!reader.ok()) return;
      // A dropped row hands the tempo on, as if it were not there.
      if (!box) continue;
      box->bpm = pendingTempo;
      pendingTempo = -1;
      chart.notes.push_back(std::move(box));
    }
  }
}

}  // namespace

void SectionChartReader::Read(std::string_view text, ChartReader& reader, Chart& chart) {
  ReadSections(text, reader, chart);
  if (!reader.ok()) return;
  ChartRanges::RefuseIfAllDropped(chart.notes.size(), reader);
  if (!reader.ok()) return;
  const Level& song = chart.model->song;
  chart.offsetSpeed = (song.speed - 1.0f) * GameConstants::DBSPEED;
  // Only a remote base speed out of all proportion can overflow it.
  if (!std::isfinite(chart.offsetSpeed)) reader.Fail("speed offset out of range");
}
