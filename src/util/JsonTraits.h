#pragma once
// JsonTraits: the steps the JSON writer of records (GameExtensions::ToJson)
// and its reader (JsonRecordReader) both take over a JsonRecord: telling a
// vector or an optional field from the others, and visiting the fields a
// record lists, in their order.
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "util/IRequestBody.h"

namespace JsonTraits {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

// Calls `visit(field)` for every JsonField that T lists, base fields first.
template <JsonRecord T, class Visit>
void ForEachField(Visit&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, T::JsonFields());
}

}  // namespace JsonTraits
