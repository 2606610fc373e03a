#include "cosmetics/PrefixedCharacterResource.h"

#include "catalogue/LoadYieldMarker.h"
#include "catalogue/ResourceLoaderChain.h"
#include "catalogue/ResourcesFolderResource.h"
#include "cosmetics/CosmeticPath.h"
#include "engine/store/PreferenceStore.h"
#include "gameplay/Character.h"

std::string PrefixedCharacterResource::ResourcePath() const { return CosmeticPath::Of(prefix_, id_); }

engine::Routine PrefixedCharacterResource::LoadRoutine(engine::Component* host) const {
  const std::string path = ResourcePath();
  auto chain = ResourceLoaderChain::Create(host);
  if (!path.empty()) chain->Add(std::make_shared<ResourcesFolderResource>(path));
  return chain->Load<Character>();
}

bool PrefixedCharacterResource::IsVoiceEnabled() const {
  return engine::PreferenceStore::Default().GetInt(std::string(kVoiceKeyPrefix) + id_, 1) > 0;
}
