#pragma once
// IRequestBody: the marker of every body the cloud-function clients send or
// receive, and of the stored banner list. GameExtensions::ToJson writes any
// of them.
//
// C++ has no reflection, so each serialised type lists its fields once, in
// declaration order, in a static JsonFields() (base fields first, through
// JsonFieldsAfter<Base>). Members left out of the list — static tables, the
// current player, anything that is not data — are never written. Types only
// nested inside a body (Feedback's peers GamePlayer, RawCloudAdsBanner ...)
// list their fields the same way without deriving from the marker.
//
//   struct FollowUsRequest : ExtendedRequest {
//     std::string email;
//     static constexpr auto JsonFields() {
//       return JsonFieldsAfter<ExtendedRequest>(JsonField{"email", &FollowUsRequest::email});
//     }
//   };
#include <concepts>
#include <string_view>
#include <tuple>

struct IRequestBody {};

// One serialised field: its JSON member name (the field name, case kept) and
// the member it reads.
template <class Owner, class Member>
struct JsonField {
  std::string_view name;
  Member Owner::*member;
};
template <class Owner, class Member>
JsonField(std::string_view, Member Owner::*) -> JsonField<Owner, Member>;

// A type that lists its serialised fields.
template <class T>
concept JsonRecord = requires {
  T::JsonFields();
};

// A body GameExtensions::ToJson accepts.
template <class T>
concept RequestBody = std::derived_from<T, IRequestBody> && JsonRecord<T>;

// The base's fields, then these.
template <JsonRecord Base, class... Fields>
constexpr auto JsonFieldsAfter(Fields... fields) {
  return std::tuple_cat(Base::JsonFields(), std::make_tuple(fields...));
}
