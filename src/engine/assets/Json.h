#pragma once
// JSON helpers over nlohmann-json for data files, manifests and records.
//
// Bad data is a result, never an exception that escapes: ParseJson reports a
// syntax error with its line and column, FromJson reports a missing field or
// a wrong type, and ToJson replaces invalid UTF-8 instead of throwing.
//
// Every JSON text is read through ParseJson (or the forms below it), never
// the library's parse directly: a text holding a NUL byte is refused there,
// where the library alone would stop at the NUL and take what came before
// it for the whole text.
//
// Text from outside (a server's answer, a downloaded or cached copy of one,
// a file a player or operator can edit) is parsed with a depth limit, so
// that no tree deep enough to exhaust the stack is ever built: ParseAnswer
// for answers, ParseJson(text, maxDepth) for formats with a limit of their
// own. DumpJson walks a tree with a stack of its own, never by recursion, so
// writing any tree back as text is safe too.
//
// Records map with the usual `to_json` / `from_json` free functions next to
// the type (or NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE), found by argument lookup.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonResult {
  nlohmann::json value;  // null when parsing failed
  std::string error;     // empty on success, else "line L, column C: what"
  bool tooDeep = false;  // refused for nesting deeper than the limit

  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

// The nesting limit of answers from outside: far deeper than any real
// answer (records of records of lists), far shallower than what a walk over
// the tree can take.
inline constexpr int kAnswerMaxDepth = 64;
// The error of ParseAnswer for a text nested deeper than kAnswerMaxDepth;
// callers log it after what they were reading ("<what>: answer nested too deep").
inline constexpr const char kAnswerTooDeep[] = "answer nested too deep";

JsonResult ParseJson(std::string_view text);
// At most `maxDepth` objects and arrays inside one another (the root one
// counts); a deeper text stops at its first container over the limit, with
// `tooDeep` and the error "nested deeper than <maxDepth> levels".
JsonResult ParseJson(std::string_view text, int maxDepth);
// ParseJson within kAnswerMaxDepth, the error of a deeper text being
// kAnswerTooDeep.
JsonResult ParseAnswer(std::string_view text);

// Turns a library exception text into one readable line (the library's
// "[json.exception...]" prefix is dropped).
std::string DescribeJsonError(const std::exception& error);

template <class T>
std::optional<T> FromJson(const nlohmann::json& json, std::string* error = nullptr) {
  try {
    return json.get<T>();
  } catch (const std::exception& e) {
    if (error) *error = DescribeJsonError(e);
    return std::nullopt;
  }
}

// Parses and maps in one step; the error names which of the two failed.
template <class T>
std::optional<T> FromJsonText(std::string_view text, std::string* error = nullptr) {
  JsonResult parsed = ParseJson(text);
  if (!parsed) {
    if (error) *error = parsed.error;
    return std::nullopt;
  }
  return FromJson<T>(parsed.value, error);
}

// Compact when indent < 0, else pretty-printed with that many spaces; the
// same text as the library's dump (invalid UTF-8 replaced), written without
// recursion whatever the depth.
std::string DumpJson(const nlohmann::json& json, int indent = -1);
// A value as one line of text for a reader that wants text: a string as it
// stands, anything else as its compact JSON (DumpJson).
std::string JsonText(const nlohmann::json& value);

template <class T>
std::string ToJson(const T& value, int indent = -1) {
  return DumpJson(nlohmann::json(value), indent);
}

}  // namespace engine
