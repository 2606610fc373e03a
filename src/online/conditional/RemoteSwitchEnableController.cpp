/*
 * Turns a scene object on or off from a remotely configured integer and a list of further
 * conditions. Start settles the fallback value, evaluates once and subscribes; a later config load
 * repeats the same evaluation through UpdateActiveState. OnDestroy ends that subscription.
 */
#include "online/conditional/RemoteSwitchEnableController.h"

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "online/RemoteConfig.h"

// The subscription and the warning flag are left at their defaults, so the copy registers in its
// own Start.
RemoteSwitchEnableController::RemoteSwitchEnableController(const RemoteSwitchEnableController& other)
    : engine::Component(other),
      DEFAULT(other.DEFAULT),
      name(other.name),
      defaultVariableName(other.defaultVariableName),
      othersObjectEnableCondition(other.othersObjectEnableCondition) {}

void RemoteSwitchEnableController::Start() {
  if (!defaultVariableName.empty())
    if (const int32_t* tunable = GameConstants::FindIntByName(defaultVariableName)) DEFAULT = *tunable;
  // Evaluated before subscribing, so the object gets its state even when no RemoteConfig exists.
  UpdateActiveState();
  if (RemoteConfig* config = RemoteConfig::ins.get()) {
    engine::Ref<RemoteSwitchEnableController> self(this);
    loadHandler_ = config->onRemoteConfigLoad.Add([self] {
      if (self) self->UpdateActiveState();
    });
  }
}

void RemoteSwitchEnableController::OnDestroy() {
  loadHandler_.reset();
}

void RemoteSwitchEnableController::RemapReferences(const engine::CloneMap& map) {
  ObjectEnableConditions::Remap(othersObjectEnableCondition, map);
}

bool RemoteSwitchEnableController::IsObjectEnabled() {
  const int32_t value = RemoteConfig::GetRemoteInt(GameExtensions::GetEnumDescription(name), DEFAULT);
  // A refused value skips the conditions altogether.
  return Accepts(value) &&
         ObjectEnableConditions::AllHold(othersObjectEnableCondition, TypeName(), warnedEmptyCondition_);
}

void RemoteSwitchEnableController::UpdateActiveState() { gameObject()->SetActive(IsObjectEnabled()); }
