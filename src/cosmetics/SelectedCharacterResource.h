#pragma once
// SelectedCharacterResource: the process-lived holder of the player's
// character choices, made by the first Instance() and kept across scenes.
// It owns the three collections (heroes, companions, opponents) and hands
// each role's chosen skin to the game scene as a PrefixedCharacterResource.
//
// Roles: hero "InUseCharacter" / "default-bf", companion "GF-InUseCharacter"
// / "default-gf", opponent "OP-InUseCharacter" / "default-op".
//
// Creation (OnInstanceCreated, when Instance() makes the holder): each of
// `resourceManager` ("characters/ResourceManager") and the three
// collections ("characters/collections/" + role) that is still unset is
// loaded. A holder placed in a scene keeps what was set on it.
//
// Before its first frame it runs LoadResourceManagerCor and hooks
// LoadResourceManager to RemoteConfig::ins->onRemoteConfigLoad, so every
// remote-configuration load fetches the published manager again ("CHACU");
// overlapping runs are kept, and the collections are those of the last
// manager delivered. A delivered manager is taken only when CheckComplete
// passes; otherwise it is refused with the error "Resource manager refused: "
// + reason and the collections in use stay.
//
// Hero() (and the two others) resolves once: the first skin of the role's
// collection whose id is the stored in-use id, else an EmptyCharacterResource;
// the wrapper is cached until SetHero or a random selection clears it, so a
// later change of the stored id or of the collections does not reach it.
//
// GetCollection(name) compares `name` with the collections' names; an
// unknown name gives none after the error "could not get collection from
// name: " + name (callers test it).
//
// RandomHeroSelect(index) (and the two others): with more than one skin,
// index -1 draws from RandomUtil in [1, count - 1]; the skin at index mod
// count becomes the stored in-use id. With one skin or none nothing is drawn
// or written. The cache is cleared either way; the result is count > 1.
#include <memory>
#include <string>

#include "app/Singleton.h"
#include "engine/core/Subscription.h"
#include "cosmetics/CharacterResourceCollection.h"
#include "cosmetics/PrefixedCharacterResource.h"
#include "cosmetics/ResourceManager.h"

class SelectedCharacterResource : public Singleton<SelectedCharacterResource> {
  ENGINE_COMPONENT(SelectedCharacterResource)

 public:
  static constexpr const char* kManagerPath = ResourceManager::kPath;
  static constexpr const char* kHeroesPath = "characters/collections/heroes";
  static constexpr const char* kCompanionsPath = "characters/collections/companions";
  static constexpr const char* kOpponentsPath = "characters/collections/opponents";
  static constexpr const char* kRefusedError = "Resource manager refused: ";
  static constexpr const char* kUnknownCollectionError = "could not get collection from name: ";

  std::shared_ptr<ResourceManager> resourceManager;
  std::shared_ptr<CharacterResourceCollection> heroes;
  std::shared_ptr<CharacterResourceCollection> companions;
  std::shared_ptr<CharacterResourceCollection> opponents;

  void Init() {}

  std::shared_ptr<PrefixedCharacterResource> Hero();
  std::shared_ptr<PrefixedCharacterResource> Companion();
  std::shared_ptr<PrefixedCharacterResource> Opponent();
  void SetHero(std::shared_ptr<PrefixedCharacterResource> wrapper) { hero_ = std::move(wrapper); }
  void SetCompanion(std::shared_ptr<PrefixedCharacterResource> wrapper) { companion_ = std::move(wrapper); }
  void SetOpponent(std::shared_ptr<PrefixedCharacterResource> wrapper) { opponent_ = std::move(wrapper); }

  std::shared_ptr<CharacterResourceCollection> GetCollection(const std::string& name) const;

  bool RandomHeroSelect(int index);
  bool RandomCompanionSelect(int index);
  bool RandomOPSelect(int index);

  void LoadResourceManager();
  engine::Routine LoadResourceManagerCor();

  void Start() override;

 protected:
  void OnInstanceCreated() override;

 private:
  // `storeInUse` is the role's PlayerDataPrefs writer of the in-use id.
  bool RandomSelect(const std::shared_ptr<CharacterResourceCollection>& collection,
                    void (*storeInUse)(std::string_view), int index, std::shared_ptr<PrefixedCharacterResource>& cache);
  // Takes a delivered manager when it is complete.
  void TakeManager(std::shared_ptr<ResourceManager> manager);

  std::shared_ptr<PrefixedCharacterResource> hero_;
  std::shared_ptr<PrefixedCharacterResource> companion_;
  std::shared_ptr<PrefixedCharacterResource> opponent_;
  // Fresh configuration reloads the resources while this holder lives.
  engine::Subscription remoteConfigLoad_;
};
