#pragma once
// JsonListLoader: the shared read of a JSON data asset that is an object
// holding one list, {"<member>": [entry, ...]}.
//
// LoadJsonList(path, typeName, member, eachEntry) loads the asset at `path`
// (engine::Resources, so a missing or unparsable file is quietly none) and
// hands each entry of the list to `eachEntry`, in order. It answers false
// when the asset does not load, and also when it is no object or has no
// such list, with the warning "<typeName> <path>: no \"<member>\" list";
// then no entry is handed on.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

bool LoadJsonList(const std::string& path, std::string_view typeName, const char* member,
                  const std::function<void(const nlohmann::json& entry)>& eachEntry);
