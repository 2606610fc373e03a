#pragma once
// PrefixedCharacterResource: a character kept as a template at a folder
// prefix + its id ("characters/" + "bf-red"). Its load routine is the object
// loader chain's: it yields an ObjectLoadResult whose object is the
// template's Character, or a LoadYieldMarker when the template is missing.
// Only ids that pass SafeFileId::IsSafe are looked up; any other id loads
// nothing and yields the marker at once.
//
// The player's voice switch of the character is the int preference
// "CharacterVoice" + id: on unless it is stored as 0 or below, so a voice
// never switched is on.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class PrefixedCharacterResource {
 public:
  PrefixedCharacterResource(std::string prefix, std::string id) : prefix_(std::move(prefix)), id_(std::move(id)) {}

  const std::string& id() const { return id_; }
  // The template path, empty for an unsafe id.
  std::string ResourcePath() const;
  // Runs its sources' routines on `host`.
  engine::Routine LoadRoutine(engine::Component* host) const;
  bool IsVoiceEnabled() const;

  static constexpr const char* kVoiceKeyPrefix = "CharacterVoice";

 private:
  std::string prefix_;
  std::string id_;
};
