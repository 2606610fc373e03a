#pragma once
// JsonRecordReader: the reverse of GameExtensions::ToJson, for response
// records: each listed field (JsonFields) is read from the member of the
// same name. Members the JSON lacks, or holds with another type, keep the
// record's defaults (an optional field stays empty, so a record can tell an
// absent member from an empty one); extra members are ignored. Only text that is not a
// JSON object fails, with the reason in `error`: an answer nested deeper than
// engine::kAnswerMaxDepth gives engine::kAnswerTooDeep, and nothing of it is built.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"
#include "util/IRequestBody.h"

namespace JsonRecordReader {
namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class T>
bool ReadValue(const nlohmann::json& json, T& out);

template <JsonRecord T>
void ReadFields(const nlohmann::json& object, T& record) {
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              auto it = object.find(std::string(field.name));
              if (it != object.end() && !it->is_null()) {
                auto value = record.*(field.member);
                if (ReadValue(*it, value)) record.*(field.member) = std::move(value);
              }
            }(),
            ...);
      },
      T::JsonFields());
}

template <class T>
bool ReadValue(const nlohmann::json& json, T& out) {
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
    out = static_cast<T>(json.get<std::underlying_type_t<T>>());
    return true;
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (!json.is_number()) return false;
    out = json.get<T>();
    return true;
  } else if constexpr (JsonRecord<T>) {
    if (!json.is_object()) return false;
    ReadFields(json, out);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return false;
    T items;
    for (const auto& element : json) {
      typename T::value_type item{};
      if (!ReadValue(element, item)) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  } else if constexpr (IsOptional<T>::value) {
    typename T::value_type value{};
    if (!ReadValue(json, value)) return false;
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
