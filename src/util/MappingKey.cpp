/*
 * Matches names by substring and converts the rule to and from JSON. A name and the rule's comma
 * lists go through the same trimming and lower-casing, so plain find calls can compare them. The
 * lists are split again on each test, so a changed field takes effect at once.
 */
#include "util/MappingKey.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "util/TextUtil.h"

namespace {

std::string Normalised(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return TextUtil::ToLower(text);
}

// The comma-separated parts, each trimmed and lower-cased. Empty parts are
// kept: like an empty word, they are contained in every name.
std::vector<std::string> Parts(std::string_view list) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t comma = list.find(',', start);
    parts.push_back(Normalised(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

// A missing field, a null and any other non-string value all read as empty.
std::string StringField(const nlohmann::json& json, const char* name) {
  const auto found = json.find(name);
  return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

bool MappingKey::HasNoForbiddenPart(const std::string& name) const {
  // Parts gives one empty part for an empty list, and every name contains that, so without this
  // test an empty notKey would refuse every name.
  if (notKey.empty()) return true;
  for (const std::string& part : Parts(notKey))
    if (name.find(part) != std::string::npos) return false;
  return true;
}

bool MappingKey::IsMap(std::string_view mapping) const {
  const std::string name = Normalised(mapping);
  // Order does not count: the key "run,fast" is met by "Hero_FastRun".
  for (const std::string& part : Parts(key))
    if (name.find(part) == std::string::npos) return false;
  return HasNoForbiddenPart(name);
}

bool MappingKey::IsMapFirstElement(std::string_view mapping) const {
  const std::string name = Normalised(mapping);
  // Parts returns at least one element, so front is valid; with an empty key this test passes for
  // every name.
  if (name.find(Parts(key).front()) == std::string::npos) return false;
  return HasNoForbiddenPart(name);
}

void from_json(const nlohmann::json& json, MappingKey& rule) {
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a mapping key is an object", &json);
  rule.key = StringField(json, "key");
  rule.notKey = StringField(json, "notKey");
  rule.mappingKey = StringField(json, "mappingKey");
}

void to_json(nlohmann::json& json, const MappingKey& rule) {
  json = {{"key", rule.key}, {"notKey", rule.notKey}, {"mappingKey", rule.mappingKey}};
}
