#pragma once
// AnimatorImporter: the settings asset of the character import tool, which
// builds a stage character's state machine from sprite-sheet animations. A
// JSON data asset; every field it leaves out keeps the default below. The
// game carries the record and its name lookup; only the tool reads the
// import options.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "util/MappingKey.h"

struct AnimatorImporter {
  static constexpr const char* kDefaultPath = "config/AnimatorImporter";

  std::vector<std::string> characterKeywords{"left", "right", "up", "down"};
  std::vector<MappingKey> mappingKeys;
  std::string idleStateName = "Idle";
  std::optional<MappingKey> idleXmlFilter;
  bool isKeepOtherAnim = true;
  bool isStripAnim = false;
  int stripAnimStartOffset = 0;
  int stripAnimEndOffset = 0;
  bool isForceImport = true;
  bool isForceGameOver = false;

  // The rule for an animation name: the first entry that matches strictly;
  // failing that, the first whose first key part matches; else none. Every
  // entry is tried strictly before any is tried loosely.
  std::optional<MappingKey> GetMappingKey(const std::string& mapping) const;

  // The asset at that path, or none when it is missing or does not read
  // (the reason is logged).
  static std::shared_ptr<AnimatorImporter> Load(const std::string& path = kDefaultPath);
};

void from_json(const nlohmann::json& json, AnimatorImporter& settings);
