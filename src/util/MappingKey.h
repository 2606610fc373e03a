#pragma once
// MappingKey: a rule that matches names of animations by the words they hold.
// A name matches when it contains every comma-separated part of `key` and
// none of `notKey`; `mappingKey` is what a matching name is mapped to.
// Parts and names are compared trimmed and lower-cased; an empty `notKey`
// (null in a stored asset) forbids nothing.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

struct MappingKey {
  std::string key;
  std::string notKey;
  std::string mappingKey;

  // Every part of `key` is in the name and no part of `notKey` is.
  bool IsMap(std::string_view mapping) const;
  // The looser test: only the first part of `key` must be in the name.
  bool IsMapFirstElement(std::string_view mapping) const;

 private:
  bool HasNoForbiddenPart(const std::string& name) const;
};

// Stored assets write the three fields by name; a missing or null field reads
// as empty.
void from_json(const nlohmann::json& json, MappingKey& rule);
void to_json(nlohmann::json& json, const MappingKey& rule);
