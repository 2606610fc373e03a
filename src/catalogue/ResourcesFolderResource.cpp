/*
 * Looks up a registered template by path, takes its template object and hands the outcome to
 * TemplateObjectDelivery, which also gets a null object when nothing was found.
 */
#include "catalogue/ResourcesFolderResource.h"

#include <memory>

#include "catalogue/TemplateObjects.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "util/DebugLog.h"

engine::Routine ResourcesFolderResource::Run(Pick pick, ObjectCallback onSuccess, FailureCallback onFailed) {
  // The path is copied into a static coroutine, so the routine does not depend on this source
  // staying alive once it has been returned.
  return LoadFrom(resourcePath_, std::move(pick), std::move(onSuccess), std::move(onFailed));
}

engine::Routine ResourcesFolderResource::LoadFrom(std::string path, Pick pick, ObjectCallback onSuccess,
                                                  FailureCallback onFailed) {
  DebugLog::Log("START LOAD OBJECT FROM RESOUCE: " + path);
  engine::GameObject* object = TemplateObjects::Get(engine::Resources::Load<engine::Template>(path));
  if (!object) engine::Log::Error("Couldn't not load object from " + path);
  co_yield TemplateObjectDelivery::Delivered(object, pick, onSuccess, onFailed);
}
