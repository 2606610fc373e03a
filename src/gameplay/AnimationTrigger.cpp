/*
 * Sets one named trigger on each listed animator that has it, after checking the name once for
 * emptiness and the flash setting.
 */
#include "gameplay/AnimationTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "save/SettingController.h"
#include "util/CommonUtils.h"

bool AnimationTrigger::IsBlockedFlash(const std::string& name) {
  // The setting is consulted only for names containing the word: "bg_flash" asks it, "jump" does
  // not.
  return name.find("flash") != std::string::npos && !SettingController::isFlashLightEnable();
}

void AnimationTrigger::Trigger() {
  if (triggerName.empty()) {
    // The flag limits the warning to the first firing.
    if (!warnedEmptyName) {
      warnedEmptyName = true;
      engine::Log::Warning("AnimationTrigger on " + (gameObject() ? gameObject()->name() : std::string()) +
                           " has no trigger name: nothing is set");
    }
    return;
  }
  if (IsBlockedFlash(triggerName)) return;
  for (const auto& ref : animators) {
    engine::Animator* animator = ref.get();
    if (!animator || !CommonUtils::AnimatorHasParameter(triggerName, animator)) continue;
    animator->SetTrigger(triggerName);
  }
}

void AnimationTrigger::RemapReferences(const engine::CloneMap& map) {
  for (auto& animator : animators) map.Remap(animator);
}
