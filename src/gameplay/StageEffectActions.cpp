/*
 * Fills the engine's action registry with handlers that turn a named call and at most one argument
 * into a method call on a gameplay component. The kind of registration (int, float, text, object,
 * asset or none) fixes the argument a handler receives. Bindings made through
 * StageContent::BindAction refer to these actions by the same strings, so a name changed here must
 * change in the stage builders too.
 */
#include "gameplay/StageEffectActions.h"

#include <any>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Transform.h"
#include "engine/scene/ActionRegistry.h"
#include "gameplay/AnimationController.h"
#include "gameplay/ChangeMaterialColor.h"
#include "gameplay/GameCounter.h"
#include "gameplay/LogicTrigger.h"
#include "gameplay/MoveToLane.h"
#include "gameplay/ParallaxBackground.h"
#include "gameplay/SceneObjectAnimation.h"

namespace StageEffectActions {
namespace {

// The component of type T named by an object argument: the object itself,
// or the first T on the named object or on a named component's object.
template <class T>
T* Named(engine::Object* object) {
  // A null object gives a null T without asking the resolver, and the handlers below pass that
  // null on to the component.
  return object ? static_cast<T*>(engine::ActionRegistry::ResolverFor<T>()(*object)) : nullptr;
}

}  // namespace

void Register() {
  using engine::ActionRegistry;
  ActionRegistry::RegisterInt<MoveToLane>("MoveToLane.MoveToLaneX", [](MoveToLane& m, int lane) { m.MoveToLaneX(lane); });
  ActionRegistry::RegisterObject<MoveToLane>("MoveToLane.MoveToTarget", [](MoveToLane& m, engine::Object* target) {
    m.MoveToTarget(Named<engine::Transform>(target));
  });
  ActionRegistry::RegisterText<SceneObjectAnimation>(
      "SceneObjectAnimation.RotateObject", [](SceneObjectAnimation& s, const std::string& text) { s.RotateObject(text); });
  ActionRegistry::RegisterText<SceneObjectAnimation>(
      "SceneObjectAnimation.RotateObjectByValue",
      [](SceneObjectAnimation& s, const std::string& text) { s.RotateObjectByValue(text); });
  ActionRegistry::RegisterObject<SceneObjectAnimation>(
      "SceneObjectAnimation.SetLogicTrigger",
      [](SceneObjectAnimation& s, engine::Object* trigger) { s.SetLogicTrigger(Named<LogicTrigger>(trigger)); });
  ActionRegistry::RegisterFloat<ParallaxBackground>("ParallaxBackground.SetValue",
                                                    [](ParallaxBackground& p, float value) { p.SetValue(value); });
  ActionRegistry::RegisterFloat<GameCounter>("GameCounter.Count", [](GameCounter& c, float amount) { c.Count(amount); });
  ActionRegistry::RegisterFloat<GameCounter>("GameCounter.SetCount", [](GameCounter& c, float count) { c.SetCount(count); });
  ActionRegistry::Register<AnimationController>("AnimationController.PlayRandomAnimation",
                                                [](AnimationController& a) { a.PlayRandomAnimation(); });
  ActionRegistry::RegisterAsset<AnimationController>(
      "AnimationController.PlayAnimation", [](AnimationController& a, const std::any& asset) {
        // The pointer form of any_cast gives null instead of throwing when the asset holds another
        // type, and the second test drops an empty shared_ptr. A wrong or missing clip therefore
        // makes the call do nothing. The held type must match exactly: a shared_ptr to a const
        // clip would not pass.
        const auto* clip = std::any_cast<std::shared_ptr<engine::AnimationClip>>(&asset);
        if (clip && *clip) a.PlayAnimation(**clip);
      });
  ActionRegistry::Register<ChangeMaterialColor>("ChangeMaterialColor.ChangeColor",
                                                [](ChangeMaterialColor& c) { c.ChangeColor(); });
}

}  // namespace StageEffectActions
