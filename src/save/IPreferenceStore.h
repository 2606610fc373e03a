#pragma once
// IPreferenceStore: typed access to the engine's key-value preference store,
// the interface every store interface extends.
//
// Set takes a PrefValue, which can also hold the kinds no store may keep
// (bool, double, none): the store base refuses those at run time, with the
// log line and the message callers rely on. Get is checked at compile time
// instead: only the five storable kinds can be asked for, so a wrong kind or
// a default of the wrong type cannot be written at all.
//
//   Get<int16_t|int32_t|int64_t>(key, int32_t def) -> int32_t
//   Get<float>(key, float def)                     -> float
//   Get<std::string>(key, std::optional<std::string> def)
//                                                  -> std::optional<std::string>
// (an absent key gives the default; a string default of none gives none).
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The kinds a caller may hand to Set. std::monostate is the missing value.
using PrefValue = std::variant<std::monostate, bool, int16_t, int32_t, int64_t, float, double, std::string>;

// The five kinds the store keeps.
template <class T>
concept StorablePrefKind = std::same_as<T, int16_t> || std::same_as<T, int32_t> || std::same_as<T, int64_t> ||
    std::same_as<T, float> || std::same_as<T, std::string>;

namespace pref_detail {
template <class T>
struct PrefResultOf {
  using type = int32_t;  // every integer kind is kept as a 32-bit integer
};
template <>
struct PrefResultOf<float> {
  using type = float;
};
template <>
struct PrefResultOf<std::string> {
  using type = std::optional<std::string>;
};
}  // namespace pref_detail

// What Get<T> gives back (and takes as its default).
template <StorablePrefKind T>
using PrefResult = typename pref_detail::PrefResultOf<T>::type;

class IPreferenceStore {
 public:
  virtual ~IPreferenceStore() = default;

  virtual void Set(std::string_view key, const PrefValue& value) = 0;

  template <StorablePrefKind T>
  PrefResult<T> Get(std::string_view key, PrefResult<T> defaultValue) const {
    if constexpr (std::same_as<T, float>)
      return ReadFloat(key, defaultValue);
    else if constexpr (std::same_as<T, std::string>)
      return ReadString(key, std::move(defaultValue));
    else
      return ReadInt(key, defaultValue);
  }

  virtual void Delete(std::string_view key) = 0;

 protected:
  // The typed reads behind Get.
  virtual int32_t ReadInt(std::string_view key, int32_t defaultValue) const = 0;
  virtual float ReadFloat(std::string_view key, float defaultValue) const = 0;
  virtual std::optional<std::string> ReadString(std::string_view key,
                                                std::optional<std::string> defaultValue) const = 0;
};
