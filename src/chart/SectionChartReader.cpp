#include "chart/SectionChartReader.h"

#include <cmath>
#include <string>

#include "app/GameConstants.h"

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

Note ReadSection(const Json& section, ChartReader& reader) {
  Note note;
  note.sectionBeats = ChartReader::CarriedInt(ChartReader::Find(section, Key("sectionBeats"))).value_or(0);
  note.typeOfSection = ChartReader::CarriedInt(ChartReader::Find(section, Key("typeOfSection"))).value_or(0);
  note.gfSection = reader.Bool(section, Key("gfSection"));
  note.altAnim = ChartReader::CarriedBool(ChartReader::Find(section, Key("altAnim"))).value_or(false);
  note.mustHitSection = reader.Bool(section, Key("mustHitSection"));
  note.changeBPM = reader.Bool(section, Key("changeBPM"));
  note.bpm = reader.Int(section, Key("bpm"));
  return note;
}

std::shared_ptr<BoxBaseData> ReadRow(const Json& row, const Note& section, ChartReader& reader) {
  auto at = [&row](size_t index) { return index < row.size() ? &row[index] : nullptr; };
  auto box = std::make_shared<BoxBaseData>();
  box->start_time = reader.FloatValue(at(0), "sectionNotes time") / 1000.0f;
  box->note_id = reader.IntValue(at(1), "sectionNotes id");
  box->length = reader.FloatValue(at(2), "sectionNotes length") / 1000.0f;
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
  level.bpm = reader.Float(*song, Key("bpm"));
  level.speed = reader.Float(*song, Key("speed"));
  chart.bpm = reader.Int(*song, Key("bpm"));
  const Json* sections = reader.Array(*song, Key("notes"));
  if (!sections) return;
  int32_t pendingTempo = -1;
  for (const Json& section : *sections) {
    if (!reader.RequireObject(section, "section")) return;
    level.notes.push_back(ReadSection(section, reader));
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
  Level& song = chart.model->song;
  if (!(song.speed > 0)) {
    // A speed of 0 or less would stop the notes: travel time without end.
    reader.Warn("Chart speed " + ChartReader::NumberText(song.speed) + " replaced by 1");
    song.speed = 1;
  }
  chart.offsetSpeed = (song.speed - 1.0f) * GameConstants::DBSPEED;
  if (!std::isfinite(chart.offsetSpeed)) reader.Fail("speed: " + ChartReader::NumberText(song.speed) + " is out of range");
}
