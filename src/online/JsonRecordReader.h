#pragma once
// JsonRecordReader: the reverse of GameExtensions::ToJson, for response
// records: each listed field (JsonFields) is read from the member of the
// same name. Members the JSON lacks, or holds with another type, keep the
// record's defaults (an optional field stays empty, so a record can tell an
// absent member from an empty one); extra members are ignored. Only text that is not a
// JSON object fails, with the reason in `error`: an answer nested deeper than
// engine::kAnswerMaxDepth gives engine::kAnswerTooDeep, and nothing of it is built.
//
// A number is read into a number field only when it fits the field's type
// (a fraction read into an integer field is cut toward zero, as before): a
// score of 3e9 in a 32-bit field, or 1e300 anywhere but a double, is refused
// like a member of another type, with one warning that names the field and
// never the value (answers may carry player data).
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"
#include "engine/log/Log.h"
#include "util/IRequestBody.h"
#include "util/JsonTraits.h"

namespace JsonRecordReader {
namespace detail {

template <class T>
bool ReadValue(const nlohmann::json& json, T& out, std::string_view name);

// Whether a JSON number fits the arithmetic type T.
template <class T>
bool FitsNumber(const nlohmann::json& json) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number_float()) return true;  // every 64-bit integer is within a float's range
    const double value = json.get<double>();
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<T>::max());
  } else {
    if (json.is_number_unsigned()) return std::in_range<T>(json.get<uint64_t>());
    if (json.is_number_integer()) return std::in_range<T>(json.get<int64_t>());
    const double value = json.get<double>();
    if (!std::isfinite(value)) return false;
    // Cut toward zero, so anything strictly between min - 1 and max + 1 fits.
    return value > static_cast<double>(std::numeric_limits<T>::min()) - 1.0 &&
           value < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
  }
}

template <class T>
bool ReadNumber(const nlohmann::json& json, T& out, std::string_view name) {
  if (!json.is_number()) return false;
  if (!FitsNumber<T>(json)) {
    engine::Log::Warning("JSON: the number in \"" + std::string(name) + "\" is out of range for its field; it keeps its default");
    return false;
  }
  out = json.get<T>();
  return true;
}

template <JsonRecord T>
void ReadFields(const nlohmann::json& object, T& record) {
  JsonTraits::ForEachField<T>([&](const auto& field) {
    auto it = object.find(std::string(field.name));
    if (it != object.end() && !it->is_null()) {
      auto value = record.*(field.member);
      if (ReadValue(*it, value, field.name)) record.*(field.member) = std::move(value);
    }
  });
}

template <class T>
bool ReadValue(const nlohmann::json& json, T& out, std::string_view name) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    if (!json.is_number_integer()) return false;
    std::underlying_type_t<T> number{};
    if (!ReadNumber(json, number, name)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_arithmetic_v<T>) {
    return ReadNumber(json, out, name);
  } else if constexpr (JsonRecord<T>) {
    if (!json.is_object()) return false;
    ReadFields(json, out);
    return true;
  } else if constexpr (JsonTraits::IsVector<T>::value) {
    if (!json.is_array()) return false;
    T items;
    for (const auto& element : json) {
      typename T::value_type item{};
      if (!ReadValue(element, item, name)) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  } else if constexpr (JsonTraits::IsOptional<T>::value) {
    typename T::value_type value{};
    if (!ReadValue(json, value, name)) return false;
    out = std::move(value);
    return true;
  } else {
    static_assert(sizeof(T) == 0, "a read field must be a text, number, bool, enum, record or vector");
  }
}

}  // namespace detail

template <JsonRecord T>
std::optional<T> Read(std::string_view text, std::string* error = nullptr) {
  engine::JsonResult parsed = engine::ParseAnswer(text);
  if (!parsed.ok() || !parsed.value.is_object()) {
    if (error) *error = parsed.tooDeep ? engine::kAnswerTooDeep : "the response is not a JSON object";
    return std::nullopt;
  }
  T record{};
  detail::ReadFields(parsed.value, record);
  return record;
}

}  // namespace JsonRecordReader
