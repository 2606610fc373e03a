/*
 * Wraps a role's skin with the role's default id and filters what the skin yields while loading.
 * The three factories differ only in the default id they pass, and Load leaves the relaying to the
 * static PassOn.
 */
#include "cosmetics/PrefixedCharacterResource.h"

#include "catalogue/LoadYieldMarker.h"
#include "cosmetics/EmptyCharacterResource.h"
#include "online/IRequestResult.h"
#include "save/ProfileStore.h"

// A null resource is replaced at once, so the other members use character without a null check.
PrefixedCharacterResource::PrefixedCharacterResource(std::shared_ptr<CharacterResource> resource,
                                                     std::string roleDefaultId)
    : character(resource ? std::move(resource) : EmptyCharacterResource::Default()),
      defaultId(std::move(roleDefaultId)) {}

std::shared_ptr<PrefixedCharacterResource> PrefixedCharacterResource::ForHero(std::shared_ptr<CharacterResource> r) {
  return std::make_shared<PrefixedCharacterResource>(std::move(r), std::string(ProfileStore::DefaultHero));
}

std::shared_ptr<PrefixedCharacterResource> PrefixedCharacterResource::ForCompanion(
    std::shared_ptr<CharacterResource> r) {
  return std::make_shared<PrefixedCharacterResource>(std::move(r), std::string(ProfileStore::DefaultCompanion));
}

std::shared_ptr<PrefixedCharacterResource> PrefixedCharacterResource::ForOpponent(
    std::shared_ptr<CharacterResource> r) {
  return std::make_shared<PrefixedCharacterResource>(std::move(r), std::string(ProfileStore::DefaultOpponent));
}

// PassOn takes its own share of the skin and a Ref to the host, so a running load depends on
// neither this wrapper nor a host that still exists.
engine::Routine PrefixedCharacterResource::Load(engine::Component* boundedObject) const {
  return PassOn(character, engine::Ref<engine::Component>(boundedObject));
}

engine::Routine PrefixedCharacterResource::PassOn(std::shared_ptr<CharacterResource> resource,
                                                  engine::Ref<engine::Component> host) {
  engine::Routine load = resource->Load(host.get());
  while (auto item = co_await load.NextYield()) {
    // Tested before passing on; whatever the skin would yield after the marker is dropped too.
    if (YieldedAs<LoadYieldMarker>(*item)) co_return;
    co_yield std::move(*item);
  }
}
