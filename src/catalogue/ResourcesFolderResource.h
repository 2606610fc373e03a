#pragma once
// ResourcesFolderResource: the built-in source: the template registered at
// `resourcePath` (relative, without extension), as its template object or
// that object's component. All of it happens in the routine's first step.
// Nothing there: the error "Couldn't not load object from " + path,
// onFailed and one marker. A template without the asked component still
// succeeds, with an empty loaded object.
#include <string>

#include "catalogue/IResourcesFolderSource.h"
#include "catalogue/LoadedAssetHandle.h"

class ResourcesFolderResource : public LoadedAssetHandle, public IResourcesFolderSource {
 public:
  explicit ResourcesFolderResource(std::string resourcePath) : resourcePath_(std::move(resourcePath)) {}

  const std::string& ResourcePath() const override { return resourcePath_; }
  engine::Routine LoadObject(std::function<void(engine::GameObject*)> onSuccess = {},
                             FailureCallback onFailed = {}) override;
  engine::Routine LoadComponent(ComponentQuery query, ObjectCallback onSuccess, FailureCallback onFailed) override;

 private:
  static engine::Routine Run(std::string path, std::function<engine::Object*(engine::GameObject&)> pick,
                             ObjectCallback onSuccess, FailureCallback onFailed);

  std::string resourcePath_;
};
