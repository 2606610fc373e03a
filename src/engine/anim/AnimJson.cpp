/*
 * Reads typed values out of parsed JSON and turns failures into messages. The readers throw
 * through Fail, callers add the place with InContext as the exception climbs, and Guarded at the
 * outer edge turns it into a logged reason and false. Optional fields given as null count as
 * absent.
 */
#include "engine/anim/AnimJson.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Json.h"
#include "engine/log/Log.h"
#include "engine/render/RichText.h"

namespace engine::animjson {

void Fail(const std::string& what) { throw AnimDataError(what); }

float NumberValue(const Json& value, std::string_view what) {
  if (!value.is_number()) Fail(std::string(what) + " must be a number");
  return value.get<float>();
}

float Number(const Json& object, const char* key, float fallback) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return fallback;
  return NumberValue(*it, std::string("'") + key + "'");
}

// Unlike in Number, a field present as null fails here, as not being a number.
float RequiredNumber(const Json& object, const char* key) {
  if (!object.contains(key)) Fail(std::string("'") + key + "' is missing");
  return NumberValue(object.at(key), std::string("'") + key + "'");
}

bool Bool(const Json& object, const char* key, bool fallback) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return fallback;
  if (!it->is_boolean()) Fail(std::string("'") + key + "' must be true or false");
  return it->get<bool>();
}

std::string Text(const Json& object, const char* key, const std::string& fallback) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return fallback;
  if (!it->is_string()) Fail(std::string("'") + key + "' must be text");
  return it->get<std::string>();
}

std::string RequiredText(const Json& object, const char* key) {
  if (!object.contains(key)) Fail(std::string("'") + key + "' is missing");
  return Text(object, key);
}

const Json& ArrayField(const Json& object, const char* key) {
  // Lives for the whole run so that a missing field can still be returned by reference. Otherwise
  // the reference points into `object`, which must outlive its use.
  static const Json kEmpty = Json::array();
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return kEmpty;
  if (!it->is_array()) Fail(std::string("'") + key + "' must be a list");
  return *it;
}

Color ColorValue(const Json& value) {
  if (value.is_array()) {
    if (value.size() != 3 && value.size() != 4) Fail("a colour needs 3 or 4 components");
    Color c;
    c.r = NumberValue(value[0], "a colour component");
    c.g = NumberValue(value[1], "a colour component");
    c.b = NumberValue(value[2], "a colour component");
    c.a = value.size() == 4 ? NumberValue(value[3], "a colour component") : 1.0f;
    return c;
  }
  if (value.is_object()) {
    // Missing channels default to 1, so {"r": 0} gives (0, 1, 1, 1).
    return Color(Number(value, "r", 1), Number(value, "g", 1), Number(value, "b", 1), Number(value, "a", 1));
  }
  if (value.is_string()) {
    // The same colour texts rich text takes; the "#" may be left out.
    std::string s = value.get<std::string>();
    if (s.empty() || s[0] != '#') s.insert(0, "#");
    auto parsed = ParseHtmlColor(s);
    if (!parsed) Fail("a colour text must be #RRGGBB or #RRGGBBAA");
    return *parsed;
  }
  Fail("a colour must be a list, an object or a #RRGGBB text");
}

// AnimDataError and the JSON exceptions both derive from std::exception, so that handler has to
// come last. `error` is left untouched on success and may be null.
bool Guarded(std::string_view what, std::string* error, const std::function<void()>& body) {
  std::string reason;
  try {
    body();
    return true;
  } catch (const AnimDataError& e) {
    reason = e.what();
  } catch (const nlohmann::json::exception& e) {
    // The library's own text starts with "[json.exception.<kind>.<id>] ".
    reason = e.what();
    // "[json.exception.type_error.302] type must be string" is cut to "type must be string"; text
    // without the bracketed prefix stays whole.
    if (auto close = reason.find("] "); !reason.empty() && reason[0] == '[' && close != std::string::npos)
      reason.erase(0, close + 2);
  } catch (const std::exception& e) {
    reason = e.what();
  }
  if (error) *error = reason;
  Log::Error(std::string(what) + ": " + reason);
  return false;
}

Json ParseText(std::string_view text) {
  JsonResult parsed = ParseJson(text);
  if (!parsed) Fail("not valid JSON: " + parsed.error);
  // A member of a local is not moved implicitly on return; without std::move the whole document
  // would be copied.
  return std::move(parsed.value);
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives nullopt, while an empty file gives an empty text.
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace engine::animjson
