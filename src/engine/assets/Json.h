#pragma once
// JSON helpers over nlohmann-json for data files, manifests and records.
//
// Bad data is a result, never an exception that escapes: ParseJson reports a
// syntax error with its line and column, FromJson reports a missing field or
// a wrong type, and ToJson replaces invalid UTF-8 instead of throwing.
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

  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

JsonResult ParseJson(std::string_view text);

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

// Compact when indent < 0, else pretty-printed with that many spaces.
std::string DumpJson(const nlohmann::json& json, int indent = -1);

template <class T>
std::string ToJson(const T& value, int indent = -1) {
  return DumpJson(nlohmann::json(value), indent);
}

}  // namespace engine
