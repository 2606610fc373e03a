#pragma once
// Reading helpers shared by the animation data loaders (clips, controllers,
// skeletons). Inside a loader a bad field throws AnimDataError with a
// readable context; the loader's public entry catches it (and any library
// exception) through Guarded, so bad data is an error result, never an
// exception that escapes.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine::animjson {

using Json = nlohmann::json;

struct AnimDataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& what);

// Runs `body`, prefixing the reason of a failure inside it with `context`
// ("state 'Idle': transition 2: ...").
template <class F>
auto InContext(const std::string& context, F&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const AnimDataError& e) {
    Fail(context + ": " + e.what());
  }
}

// The object field `key`, or `fallback` when it is absent; a present field of
// the wrong type fails.
float Number(const Json& object, const char* key, float fallback);
float RequiredNumber(const Json& object, const char* key);
bool Bool(const Json& object, const char* key, bool fallback);
std::string Text(const Json& object, const char* key, const std::string& fallback = "");
std::string RequiredText(const Json& object, const char* key);
// A field that must be an array (or absent: an empty array).
const Json& ArrayField(const Json& object, const char* key);

float NumberValue(const Json& value, std::string_view what);
// A colour: [r, g, b] or [r, g, b, a] in 0..1, {"r":..,"g":..,"b":..,"a":..},
// or "#RRGGBB" / "#RRGGBBAA".
Color ColorValue(const Json& value);

// Runs `body`; on any failure (AnimDataError or a library exception) puts
// the reason in `error`, logs it as "<what>: <reason>" and returns false.
bool Guarded(std::string_view what, std::string* error, const std::function<void()>& body);

Json ParseText(std::string_view text);
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace engine::animjson
