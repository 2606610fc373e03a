/*
 * Reads a JSON song description into a SongDescription and checks types and shapes on the way. The
 * readers go from song to section to note and pass down a growing text that says where they are; a
 * mistake throws through Fail with that text. ParseSongDescription catches the exception and turns
 * it into an empty result and a message, and ReadSongDescription puts the file name in front. The
 * caller gets a whole description or none.
 */
#include "SongDescription.h"

#include <cstdint>
#include <stdexcept>

#include "engine/assets/Json.h"
#include "engine/store/Files.h"

namespace chartgen {
namespace {

using nlohmann::json;

// A description is hand-written: every mistake names the place it is at.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw std::runtime_error(where + ": " + what); }

double Number(const json& value, const std::string& where) {
  if (!value.is_number()) Fail(where, "not a number");
  return value.get<double>();
}

// The check is on the JSON type and not on the value, so 120 passes and 120.0 is refused.
int Integer(const json& value, const std::string& where) {
  if (!value.is_number_integer()) Fail(where, "not a whole number");
  // Unsigned values are checked before the conversion below, since one above INT64_MAX would not
  // fit int64_t and could come out as a number within the range.
  if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT32_MAX)) Fail(where, "out of range");
  const auto n = value.get<int64_t>();
  if (n < INT32_MIN || n > INT32_MAX) Fail(where, "out of range");
  return int(n);
}

PatternNote ReadNote(const json& entry, const std::string& where) {
  // The elements are positional, so a tagged tap still needs its hold: [3, 3, 0, "alt"].
  if (!entry.is_array() || entry.size() < 2 || entry.size() > 4) Fail(where, "a note is [beat, id, hold, tag]");
  PatternNote note;
  note.beat = Number(entry[0], where + " beat");
  note.id = Integer(entry[1], where + " id");
  if (entry.size() > 2) note.hold = Number(entry[2], where + " hold");
  if (entry.size() > 3) {
    if (!entry[3].is_string()) Fail(where, "the tag is not a text");
    note.tag = entry[3].get<std::string>();
  }
  return note;
}

SectionDescription ReadSection(const json& entry, const std::string& where) {
  if (!entry.is_object()) Fail(where, "not an object");
  SectionDescription section;
  const auto side = entry.find("side");
  // The order of the tests matters: side is dereferenced only once it is known to exist.
  if (side == entry.end() || !side->is_string() || (*side != "player" && *side != "opponent"))
    Fail(where, "\"side\" is \"player\" or \"opponent\"");
  section.player = *side == "player";
  // Without the key the field keeps its default 0, which means no tempo change; an explicit 0
  // reads the same.
  if (auto bpm = entry.find("bpm"); bpm != entry.end()) section.bpm = Integer(*bpm, where + " bpm");
  if (auto beats = entry.find("beats"); beats != entry.end()) section.beats = Number(*beats, where + " beats");
  const auto notes = entry.find("notes");
  if (notes == entry.end() || !notes->is_array()) Fail(where, "\"notes\" is not an array");
  // The place grows by level, so a bad hold is reported as "section 1 note 2 hold", with both
  // indices counted from 0.
  for (size_t i = 0; i < notes->size(); ++i)
    section.notes.push_back(ReadNote((*notes)[i], where + " note " + std::to_string(i)));
  return section;
}

}  // namespace

std::optional<SongDescription> ParseSongDescription(std::string_view text, std::string* error) {
  engine::JsonResult parsed = engine::ParseJson(text);
  if (!parsed) {
    if (error) *error = parsed.error;
    return std::nullopt;
  }
  // On a const json, operator[] must not be given a missing key, so the lookups below come after a
  // contains test.
  const json& root = parsed.value;
  try {
    if (!root.is_object()) Fail("description", "not an object");
    SongDescription song;
    if (!root.contains("song") || !root["song"].is_string()) Fail("description", "\"song\" is not a text");
    song.song = root["song"].get<std::string>();
    if (!root.contains("bpm")) Fail("description", "no \"bpm\"");
    song.bpm = Integer(root["bpm"], "bpm");
    if (!root.contains("length")) Fail("description", "no \"length\"");
    song.length = Number(root["length"], "length");
    if (root.contains("speed")) song.speed = Number(root["speed"], "speed");
    if (!root.contains("sections") || !root["sections"].is_array()) Fail("description", "\"sections\" is not an array");
    for (size_t i = 0; i < root["sections"].size(); ++i)
      song.sections.push_back(ReadSection(root["sections"][i], "section " + std::to_string(i)));
    return song;
  } catch (const std::exception& e) {
    // Exceptions thrown by the JSON library end here too, not only those from Fail.
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::optional<SongDescription> ReadSongDescription(const std::filesystem::path& file, std::string* error) {
  auto text = engine::ReadFileText(file);
  if (!text) {
    if (error) *error = "cannot read " + file.string();
    return std::nullopt;
  }
  // A local text takes the reason, so the file name can be put before it and the caller may still
  // pass a null error.
  std::string why;
  auto song = ParseSongDescription(*text, &why);
  if (!song && error) *error = file.string() + ": " + why;
  return song;
}

}  // namespace chartgen
