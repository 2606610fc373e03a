#pragma once
// ResourcesFolderResource: the built-in source: the template registered at
// `resourcePath` (relative, without extension), as its template object or
// that object's component. All of it happens in the routine's first step.
// Nothing there: the error "Couldn't not load object from " + path,
// onFailed and one marker. A template without the asked component still
// succeeds, with an empty loaded object.
#include <string>

#include "catalogue/IResourcesFolderSource.h"
#include "catalogue/TemplateObjectSource.h"

class ResourcesFolderResource : public TemplateObjectSource<IResourcesFolderSource> {
 public:
  explicit ResourcesFolderResource(std::string resourcePath) : resourcePath_(std::move(resourcePath)) {}

  const std::string& ResourcePath() const override { return resourcePath_; }

 protected:
  engine::Routine Run(Pick pick, ObjectCallback onSuccess, FailureCallback onFailed) override;

 private:
  static engine::Routine LoadFrom(std::string path, Pick pick, ObjectCallback onSuccess, FailureCallback onFailed);

  std::string resourcePath_;
};
