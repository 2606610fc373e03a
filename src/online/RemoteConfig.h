#pragma once
// RemoteConfig: the game's access to the values the operator changes
// without a release. Each value is cached in the preference store under its
// own key, so the last known values apply from the first frame.
//
// One instance lives for the process: the first one created becomes `ins`
// and is kept across scene changes; a later one destroys its own object
// (deferred), leaving `ins` and the handlers attached to it untouched.
//
// So far it has the instance, the load event and the whole-number getter
// over the cached text. The remote-configuration item adds the fetch of
// fresh values, the override object, the other getters and the copy of
// the values into GameConstants, after which it raises onRemoteConfigLoad.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class RemoteConfig : public engine::Component {
  ENGINE_COMPONENT(RemoteConfig)

 public:
  static inline engine::Ref<RemoteConfig> ins;

  // Raised on the main thread after each load of remote values into
  // GameConstants. Handlers attach with Add and detach with Remove.
  engine::Event<> onRemoteConfigLoad;

  void Awake() override;

  // The text cached under `key` read as a whole number: optional blanks
  // around it and one leading sign, then digits only (no decimal point, no
  // group separators), within 32 bits. `fallback` for an absent or empty
  // text or anything else.
  static int32_t GetRemoteInt(std::string_view key, int32_t fallback);
};
