#pragma once
// IResourcesFolderSource: a source that loads a built-in template by path
// (ResourcesFolderResource).
#include <string>

#include "catalogue/IObjectResource.h"

class IResourcesFolderSource : public IObjectResource {
 public:
  virtual const std::string& ResourcePath() const = 0;
};
