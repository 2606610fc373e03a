/*
 * Turns script text into lines and fields without keeping any state. JSON scripts go through
 * ReadDialogueArray and Field, and ToTextLines also gives them the colon-led form. Text scripts go
 * through SplitLines, then AllHaveExpression, whose single answer for the whole script decides how
 * IsTooShort and Parse treat each line.
 */
#include "gameplay/DialogScript.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Json.h"

std::optional<nlohmann::json> DialogScript::ReadDialogueArray(std::string_view text) {
  engine::JsonResult parsed = engine::ParseJson(text);
  if (!parsed || !parsed.value.is_object()) return std::nullopt;
  const auto found = parsed.value.find("dialogue");
  if (found == parsed.value.end() || !found->is_array()) return std::nullopt;
  return *found;
}

std::string DialogScript::Field(const nlohmann::json& entry, const char* key) {
  if (!entry.is_object()) return {};
  const auto found = entry.find(key);
  if (found == entry.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

// Missing fields still write their colon, so the positions hold: portrait "bf" with text "Hi"
// gives ":bf::Hi::".
std::string DialogScript::ToTextLines(const nlohmann::json& dialogue) {
  std::string out;
  for (const auto& entry : dialogue) {
    if (!out.empty()) out += '\n';
    for (const char* key : {"portrait", "expression", "text", "boxState", "sound"}) {
      out += ':';
      out += Field(entry, key);
    }
  }
  return out;
}

std::vector<std::string> DialogScript::SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // At the last line `end` is the text's size, so `start` becomes size + 1 and the loop stops.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const bool blank = std::all_of(line.begin(), line.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    if (!blank) lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

bool DialogScript::AllHaveExpression(const std::vector<std::string>& lines) {
  return std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
    // One line with fewer colons switches expressions off for the whole script. Colons inside the
    // text count too, and an empty list gives true.
    return std::count(line.begin(), line.end(), ':') >= 3;
  });
}

bool DialogScript::IsTooShort(std::string_view line, bool hasExpression) {
  return line.size() <= (hasExpression ? 3u : 2u);
}

// With expressions, ":bf:happy:Wait: what" gives "bf", "happy" and "Wait: what". A missing colon
// leaves the later fields empty.
DialogScript::Line DialogScript::Parse(std::string_view line, bool hasExpression) {
  Line parsed;
  std::string_view rest = line.substr(std::min<size_t>(1, line.size()));
  auto takeField = [&rest]() {
    const size_t colon = rest.find(':');
    std::string field(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    return field;
  };
  parsed.portrait = takeField();
  if (hasExpression) parsed.expression = takeField();
  parsed.text = std::string(rest);
  return parsed;
}

int DialogScript::CharacterCount(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as "é" counts once.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}
