#include "cosmetics/CustomObjectResource.h"

#include "catalogue/ResourceLoaderChain.h"
#include "catalogue/ResourcesFolderResource.h"
#include "cosmetics/CosmeticPath.h"

std::string CustomObjectResource::ResourcePath() const { return CosmeticPath::Of(folder_, id_); }

engine::Routine CustomObjectResource::LoadRoutine(engine::Component* host) const {
  const std::string path = ResourcePath();
  auto chain = ResourceLoaderChain::Create(host);
  if (!path.empty()) chain->Add(std::make_shared<ResourcesFolderResource>(path));
  return chain->LoadObject();
}
