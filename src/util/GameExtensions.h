#pragma once
// GameExtensions: small stateless helpers shared across the game: the JSON
// writer of request bodies and the banner cache, object-tree clean-up,
// silencing a button, ordinals, date texts, enumeration descriptions, key
// cleaning and difficulty suffixes. The helpers of types above this folder
// live beside those types: the CompareMode rule, symbol and words with
// CompareMode, RemoteFeature's description with RemoteFeature.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "engine/core/Objects.h"
#include "engine/time/WallClock.h"
#include "util/IRequestBody.h"
#include "util/JsonTraits.h"

namespace engine {
class Button;
}

namespace GameExtensions {

namespace detail {

template <class T>
nlohmann::ordered_json ToJsonValue(const T& value);

template <JsonRecord T>
nlohmann::ordered_json RecordToJson(const T& record) {
  auto object = nlohmann::ordered_json::object();
  JsonTraits::ForEachField<T>(
      [&](const auto& field) { object[std::string(field.name)] = ToJsonValue(record.*(field.member)); });
  return object;
}

template <class T>
nlohmann::ordered_json ToJsonValue(const T& value) {
  if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return value;
  } else if constexpr (JsonRecord<T>) {
    return RecordToJson(value);
  } else if constexpr (JsonTraits::IsVector<T>::value) {
    auto array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(ToJsonValue(element));
    return array;
  } else if constexpr (JsonTraits::IsOptional<T>::value) {
    return value ? ToJsonValue(*value) : nlohmann::ordered_json();
  } else {
    static_assert(sizeof(T) == 0, "a serialised field must be a text, number, bool, enum, record, vector or optional");
  }
}

}  // namespace detail

// The body as one compact JSON object: its listed fields in order (base
// fields first), texts escaped, enumerations as their numbers, nested
// records as objects and vectors as arrays. An empty text is written as "",
// an empty vector as [], and a nested record that was never filled as an
// object of its defaults. Bytes that are not valid UTF-8 become U+FFFD
// instead of failing the whole body.
template <RequestBody T>
std::string ToJson(const T& body) {
  return detail::RecordToJson(body).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Puts `child` under `parent` (keeping its world position), then resets its
// local scale to one: a new cell placed in a list container.
void SetParentAndResetScale(engine::Transform* child, engine::Transform* parent);

// Destroys every direct child of `object` at the end of the frame (so they
// still count until then); their own children go with them.
void DestroyChildren(engine::GameObject* object);

// Destroys, at the end of the frame, the object of every T on `object` and
// on its active descendants (inactive ones are skipped); `object` itself
// goes too when it carries a T.
template <class T>
void DestroyChildren(engine::GameObject* object) {
  if (!object) return;
  for (T* found : object->GetComponentsInChildren<T>(false)) engine::Destroy(found->gameObject());
}

// Removes the first T of `object` at once (not at the end of the frame).
template <class T>
void DestroyComponent(engine::GameObject* object) {
  if (!object) return;
  if (T* found = object->GetComponent<T>()) engine::DestroyImmediate(found);
}

// Afterwards a click on the button calls nothing: the listeners content
// bound are dropped, then those code added.
void RemoveAllClickListeners(engine::Button* button);

// n followed by a suffix chosen by n itself, not by its last digit: "1st",
// "2sd", "3rd", then "th" from 4 on ("21th", "22th"). The week filters'
// texts depend on this exact form. Throws std::invalid_argument
// "number {n} is invalid order" for n of 0 or less.
std::string ToOrdinal(int32_t n);

// The locale's general date-time text ("MM/dd/yyyy HH:mm:ss" invariant), and
// its parser, which gives nothing for any other text.
std::string ToDateText(const engine::DateTime& t);
std::optional<engine::DateTime> ParseDateText(std::string_view text);

// The description text of an enumeration member ("" when it has none or the
// number names no member). One overload per enumeration: RemoteFeature's is
// declared with it (online/RemoteFeature.h, its remote keys); GameMode's
// members carry none.
std::string GetEnumDescription(GameMode mode);

// `text` with every character other than ASCII letters, digits, "_" and "."
// removed (accented letters and other scripts included).
std::string SanitizeKey(std::string_view text);

// The chart and bundle file suffix: "-easy", "" (normal), "-hard", "-hell";
// "" for a number that names no difficulty.
std::string GetDifficultyText(Difficulty difficulty);

}  // namespace GameExtensions
