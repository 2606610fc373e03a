#include "catalogue/ResourcesFolderResource.h"

#include <memory>

#include "catalogue/LoadYieldMarker.h"
#include "catalogue/ObjectLoadResult.h"
#include "catalogue/TemplateObjects.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "util/DebugLog.h"

engine::Routine ResourcesFolderResource::LoadObject(std::function<void(engine::GameObject*)> onSuccess,
                                                    FailureCallback onFailed) {
  ObjectCallback success;
  if (onSuccess) success = [onSuccess](engine::Object* o) { onSuccess(dynamic_cast<engine::GameObject*>(o)); };
  return Run(resourcePath_, nullptr, std::move(success), std::move(onFailed));
}

engine::Routine ResourcesFolderResource::LoadComponent(ComponentQuery query, ObjectCallback onSuccess,
                                                       FailureCallback onFailed) {
  auto pick = [query](engine::GameObject& object) -> engine::Object* { return query.pick(object); };
  return Run(resourcePath_, std::move(pick), std::move(onSuccess), std::move(onFailed));
}

engine::Routine ResourcesFolderResource::Run(std::string path, std::function<engine::Object*(engine::GameObject&)> pick,
                                             ObjectCallback onSuccess, FailureCallback onFailed) {
  DebugLog::Log("START LOAD OBJECT FROM RESOUCE: " + path);
  engine::GameObject* object = TemplateObjects::Get(engine::Resources::Load<engine::Template>(path));
  if (!object) {
    engine::Log::Error("Couldn't not load object from " + path);
    if (onFailed) onFailed();
    co_yield std::make_shared<LoadYieldMarker>();
    co_return;
  }
  engine::Object* value = pick ? pick(*object) : object;
  if (onSuccess) onSuccess(value);
  co_yield std::make_shared<ObjectLoadResult>(value);
}
