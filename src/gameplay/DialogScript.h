#pragma once
// DialogScript: reading the dialogue box's scripts. A text script is one
// line per speaker line, each ":portrait:text" or, when every line carries
// one, ":portrait:expression:text" (the text may hold colons). A JSON script
// is an object whose "dialogue" array lists line objects; each becomes a text
// line of five colon-led fields (portrait, expression, text, box state,
// sound) so both forms share the line filter.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class DialogScript {
 public:
  DialogScript() = delete;

  struct Line {
    std::string portrait;
    std::string expression;
    std::string text;
  };

  // The "dialogue" array of a JSON script; none when the text does not
  // parse or holds no such array.
  static std::optional<nlohmann::json> ReadDialogueArray(std::string_view text);
  // The array's entries as colon-led text lines joined by line feeds.
  static std::string ToTextLines(const nlohmann::json& dialogue);
  // A value of a JSON line as a string; empty when missing or not a string.
  static std::string Field(const nlohmann::json& entry, const char* key);
  // The lines of a script, blank ones (only white space) dropped.
  static std::vector<std::string> SplitLines(std::string_view text);
  // True when every line has at least four colon-separated fields.
  static bool AllHaveExpression(const std::vector<std::string>& lines);
  // Too short to show: at most 2 characters, 3 with expressions.
  static bool IsTooShort(std::string_view line, bool hasExpression);
  // One line, its leading character dropped.
  static Line Parse(std::string_view line, bool hasExpression);
  // Characters as written (UTF-8 code points, tags included).
  static int CharacterCount(std::string_view text);
};
