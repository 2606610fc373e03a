// The character routines of the stage set-up: each role's chosen skin (the
// cosmetics selection) or the song stage's own character takes the place of
// the stage's character.
#include "catalogue/ObjectLoadResult.h"
#include "cosmetics/SelectedCharacterResource.h"
#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "online/IRequestResult.h"
#include "save/IProfileStore.h"
#include "save/ProfileStore.h"
#include "save/StoreRegistry.h"

namespace {

// Puts a chosen skin or the song stage's character into the stage's existing character slots. Each
// role routine pairs the stage's own character with its counterpart from the optional song map and
// awaits LoadRoleCharacter, which does the exchange. A skin needs both the profile's custom flag
// and the stage's permission; the song stage's character is considered only when no skin was
// found. The slot's character is hidden while a skin loads, and appliedCosmetics records the id of
// an applied skin.
bool IsCustom(CharacterRole role) {
  const IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
  switch (role) {
    case CharacterRole::Hero: return profile.IsCustomHero();
    case CharacterRole::Companion: return profile.IsCustomCompanion();
    default: return profile.IsCustomOpponent();
  }
}

// Null when no selection object exists; LoadRoleCharacter then falls back to the song stage's
// character, just as for a role that is not custom.
std::shared_ptr<PrefixedCharacterResource> Chosen(CharacterRole role) {
  SelectedCharacterResource* selected = SelectedCharacterResource::Instance();
  if (!selected) return nullptr;
  switch (role) {
    case CharacterRole::Hero: return selected->Hero();
    case CharacterRole::Companion: return selected->Companion();
    default: return selected->Opponent();
  }
}

}  // namespace

engine::Routine GameController::LoadPlayerCharacter(engine::Ref<MapData> tMapCharacter) {
  if (!mapData) co_return;
  engine::Ref<Character> fromSongStage;
  if (tMapCharacter) fromSongStage = tMapCharacter->myPlayer;
  engine::Routine load = LoadRoleCharacter(mapData->myPlayer, fromSongStage, CharacterRole::Hero);
  co_await std::move(load);
}

engine::Routine GameController::LoadCompanionCharacter(engine::Ref<MapData> tMapCharacter) {
  if (!mapData || !mapData->companionPlayer) co_return;
  // Marked before the load, so the value stays unless LoadRoleCharacter applies a skin and writes
  // its id over it.
  appliedCosmetics.companion = "stage";
  engine::Ref<Character> fromSongStage;
  if (tMapCharacter) fromSongStage = tMapCharacter->companionPlayer;
  engine::Routine load = LoadRoleCharacter(mapData->companionPlayer, fromSongStage, CharacterRole::Companion);
  co_await std::move(load);
}

engine::Routine GameController::LoadOpponentCharacter(engine::Ref<MapData> tMapCharacter) {
  if (!mapData) co_return;
  engine::Ref<Character> fromSongStage;
  if (tMapCharacter) fromSongStage = tMapCharacter->opPlayer;
  engine::Routine load = LoadRoleCharacter(mapData->opPlayer, fromSongStage, CharacterRole::Opponent);
  co_await std::move(load);
}

engine::Routine GameController::LoadRoleCharacter(engine::Ref<Character> own, engine::Ref<Character> fromSongStage,
                                                  CharacterRole role) {
  // The routine may be suspended while a skin loads, so these references are tested again after
  // each resume before anything is used.
  engine::Ref<GameController> self(this);
  engine::Ref<MapData> stage = mapData;
  if (!own || !stage) co_return;
  if (!MapData::IsValidCharacterFormat(*own)) {
    own->gameObject()->SetActive(true);
    co_return;
  }
  std::shared_ptr<PrefixedCharacterResource> wrapper = IsCustom(role) && stage->isAllowChangeCharacter ? Chosen(role) : nullptr;
  if (wrapper) {
    own->gameObject()->SetActive(false);
    engine::Routine load = wrapper->Load(this);
    while (auto item = co_await load.NextYield()) {
      if (!self || !own || !stage) co_return;
      auto result = YieldedAs<ObjectLoadResult>(*item);
      // Items that are not load results are passed on to whoever drives this routine, so the
      // loader's own waits still take effect.
      if (!result) {
        co_yield std::move(*item);
        continue;
      }
      Character* loaded = result->LoadedAs<Character>();
      // An unusable result ends the loop, and the slot's own character is shown again below; the
      // song stage's character is not tried as a second choice.
      if (!loaded || !MapData::IsValidCharacterFormat(*loaded)) break;
      // Work on a copy, so the loaded object itself is neither given a resource nor destroyed.
      engine::GameObject* copy = engine::Instantiate(*loaded->gameObject());
      Character* made = copy->GetComponent<Character>();
      made->characterResource = wrapper;
      stage->ChangeCharacterInfo(*own, *made, role);
      engine::DestroyImmediate(copy);
      if (role == CharacterRole::Hero) self->appliedCosmetics.hero = wrapper->id();
      else if (role == CharacterRole::Companion) self->appliedCosmetics.companion = wrapper->id();
      else self->appliedCosmetics.opponent = wrapper->id();
      if (role == CharacterRole::Opponent) engine::PreferenceStore::Default().DeleteKey(std::string(ProfileStore::kOpponentKey));
    }
    if (own) own->gameObject()->SetActive(true);
    co_return;
  }
  // The source object is destroyed once its data has been taken over; one in an invalid format is
  // left alone and the slot keeps its own character.
  if (fromSongStage && MapData::IsValidCharacterFormat(*fromSongStage)) {
    stage->ChangeCharacterInfo(*own, *fromSongStage, role);
    engine::DestroyImmediate(fromSongStage->gameObject());
  }
  own->gameObject()->SetActive(true);
}
