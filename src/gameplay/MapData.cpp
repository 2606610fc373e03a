/*
 * Works out which characters of a stage act for a tag or a chart note, and carries out
 * replacements and swaps between them. The tag and note queries all end in one lookup template,
 * which appends to the caller's list and falls back to a side's main character. Replacement goes
 * through ChangeInMap, which fills a slot and then tells the beat clock and health bar. Swapping
 * comes in two forms: one exchanges the slots and lists, the other moves two characters'
 * transforms.
 */
#include "gameplay/MapData.h"

#include <algorithm>
#include <string>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "chart/BoxBaseData.h"
#include "chart/NoteMappingData.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/AllModLoader.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "hud/HealthBar.h"
#include "hud/TextScoreBonusEffect.h"
#include "ui/TextAnimation.h"
#include "util/DebugLog.h"
#include "util/TimeUtil.h"

namespace {

// An empty slot counts as a character with its voice off.
bool VoiceOn(const engine::Ref<Character>& character) { return character && character->IsVoiceEnabled(); }

bool CarriesTag(const Character& character, std::string_view tag) {
  if (character.tag == tag) return true;
  return std::find(character.tags.begin(), character.tags.end(), tag) != character.tags.end();
}

// Appends the lookup's characters to `found` (of pointers or Refs).
template <class Found>
void LookUp(const std::vector<engine::Ref<Character>>& list, const engine::Ref<Character>& main,
            std::string_view tag, Found& found) {
  // The list may already hold another side's characters, so success is judged by growth, not by
  // emptiness. If the player's side added two and the opponent's tag search adds none, the size is
  // still 2 and the opponent's main character is appended as the third.
  const size_t before = found.size();
  if (!tag.empty()) {
    for (const auto& member : list) {
      Character* character = member.get();
      if (character && character->gameObject()->activeInHierarchy() && CarriesTag(*character, tag))
        found.emplace_back(character);
    }
    if (found.size() > before) return;
  }
  // The main character is added without the active or tag checks applied above, and even when it
  // is null, so each lookup adds at least one entry.
  found.emplace_back(main.get());
}

std::vector<Character*> LookUp(const std::vector<engine::Ref<Character>>& list, const engine::Ref<Character>& main,
                               std::string_view tag) {
  std::vector<Character*> found;
  LookUp(list, main, tag, found);
  return found;
}

// The singers of a chart note: the companion lookup for a companion section
// on a stage that uses them and has a companion, else the note's side's.
template <class Found>
void AppendSingers(const MapData& stage, const BoxBaseData& note, Found& found) {
  // A note without a tag gets an empty view, which sends the lookup straight to the main
  // character.
  const std::string_view tag = note.note_tag ? std::string_view(*note.note_tag) : std::string_view();
  // The companion test comes before mustHitSection, so it wins when both are set. It asks for the
  // main companion: with that slot empty the note goes to the player's or opponent's side, even if
  // companionPlayers has entries.
  if (stage.isUseGfSection && note.gfSection && stage.companionPlayer)
    return LookUp(stage.companionPlayers, stage.companionPlayer, tag, found);
  if (note.mustHitSection) return LookUp(stage.myPlayers, stage.myPlayer, tag, found);
  LookUp(stage.opPlayers, stage.opPlayer, tag, found);
}

// Every side's lookup in turn: the player's, the opponent's, the companion's.
template <class Found>
void AppendPlayers(const MapData& stage, std::string_view tag, Found& found) {
  // Results are not merged: a character found on two sides appears twice, and with no tag the list
  // grows by exactly three entries, some possibly null.
  LookUp(stage.myPlayers, stage.myPlayer, tag, found);
  LookUp(stage.opPlayers, stage.opPlayer, tag, found);
  LookUp(stage.companionPlayers, stage.companionPlayer, tag, found);
}

engine::SpriteRenderer* FirstSpriteRenderer(const Character& character) {
  return character.gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

// -1 when exactly one of the two is made for the player's side.
float SideSign(const Character& a, const Character& b) { return a.isHeroTemplate != b.isHeroTemplate ? -1.0f : 1.0f; }

// Scale factor that brings b to a's selection size: 1.5 against 1.2 gives 1.25. A zero divisor
// yields 1, which leaves the scale as it is.
float ScaleRatio(const Character& a, const Character& b) {
  return b.characterSelectionScale != 0 ? a.characterSelectionScale / b.characterSelectionScale : 1.0f;
}

void SetSwapDirections(const std::vector<engine::Ref<Character>>& list, CharacterRole role) {
  for (const auto& member : list)
    if (member) member->SetSwapDirection(role);
}

}  // namespace

void MapData::Start() {
  if (noteMappingData) noteMappingData->listRuntime.clear();
  // ResetVideoPlayerPositionToDefault returns the video here. Until this has run the stored
  // position is the zero vector.
  if (videoPlayer) defaultVideoPosition = videoPlayer->transform()->position();
}

std::vector<Character*> MapData::GetMyPlayer(std::string_view tag) const { return LookUp(myPlayers, myPlayer, tag); }

std::vector<Character*> MapData::GetOpPlayer(std::string_view tag) const { return LookUp(opPlayers, opPlayer, tag); }

std::vector<Character*> MapData::GetCompanionPlayer(std::string_view tag) const {
  return LookUp(companionPlayers, companionPlayer, tag);
}

void MapData::GetMyPlayer(std::string_view tag, std::vector<engine::Ref<Character>>& found) const {
  LookUp(myPlayers, myPlayer, tag, found);
}

void MapData::GetOpPlayer(std::string_view tag, std::vector<engine::Ref<Character>>& found) const {
  LookUp(opPlayers, opPlayer, tag, found);
}

void MapData::GetCompanionPlayer(std::string_view tag, std::vector<engine::Ref<Character>>& found) const {
  LookUp(companionPlayers, companionPlayer, tag, found);
}

std::vector<Character*> MapData::GetPlayer(std::string_view tag) const {
  std::vector<Character*> all;
  AppendPlayers(*this, tag, all);
  return all;
}

void MapData::GetPlayer(std::string_view tag, std::vector<engine::Ref<Character>>& found) const {
  AppendPlayers(*this, tag, found);
}

std::vector<Character*> MapData::GetPlayers(const BoxBaseData& note) const {
  std::vector<Character*> found;
  AppendSingers(*this, note, found);
  return found;
}

void MapData::GetPlayers(const BoxBaseData& note, std::vector<engine::Ref<Character>>& found) const {
  AppendSingers(*this, note, found);
}

// The values are passed by position, so their order must follow that of StageMedia.
StageMedia MapData::Media() const { return {musicInst, musicVoice, videoPlayer, isYoutubeVideoOnly}; }

float MapData::DataOffsetTime() const { return noteMappingData ? noteMappingData->dataOffsetTime : 0.0f; }

void MapData::ChangeMyPlayerInMap(engine::GameObject* object) {
  ChangeInMap(object, Slot::Player, "ChangeMyPlayerInMap ");
}

void MapData::ChangeOpPlayerInMap(engine::GameObject* object) {
  ChangeInMap(object, Slot::Opponent, "ChangeOpPlayerInMap ");
}

void MapData::ChangeCompanionInMap(engine::GameObject* object) {
  ChangeInMap(object, Slot::Companion, "ChangeCompanionInMap ");
}

// Shared path of the three replacements. The checks come first, so a refused object leaves the
// slots untouched.
void MapData::ChangeInMap(engine::GameObject* object, Slot slot, std::string_view message) {
  if (!object || !GameStatic::ins || !GameStatic::ins->gameController) return;
  GameController& game = *GameStatic::ins->gameController;
  DebugLog::Log(std::string(message) + object->name());
  auto* character = object->GetComponent<Character>();
  if (!character) {
    engine::Log::Warning(kNoCharacterWarning);
    return;
  }
  // A companion only fills its slot: the side swap does not apply to it, and neither the beat
  // clock nor the health bar is told.
  if (slot == Slot::Companion) {
    companionPlayer = engine::Ref<Character>(character);
    return;
  }
  const bool swapped = LevelController::ins && LevelController::ins->isSwapCharacter;
  // The inequality acts as an exclusive or. Slot::Player with the swap on is true != true, so
  // false, and opPlayer is the target; Slot::Opponent with it on gives true and selects myPlayer.
  const bool playerSlot = (slot == Slot::Player) != swapped;
  engine::Ref<Character>& target = playerSlot ? myPlayer : opPlayer;
  // This has to happen before the assignment, while target still refers to the outgoing character.
  if (target) target->ResetSpritePosition();
  target = engine::Ref<Character>(character);
  if (game.musicController) game.musicController->Add(engine::Ref<engine::GameObject>(object));
  // Called after the slot is filled, so the bar can already see the new character.
  if (game.healthBar) game.healthBar->UpdateBar();
}

// Roles are handed out before the exchange because they describe the slots held until now; after
// the two std::swap calls the same lines would give each side the opposite role. Only references
// trade places here, and no transform is moved.
void MapData::SwapCharacter() {
  if (myPlayer) myPlayer->SetSwapDirection(CharacterRole::Hero);
  SetSwapDirections(myPlayers, CharacterRole::Hero);
  if (opPlayer) opPlayer->SetSwapDirection(CharacterRole::Opponent);
  SetSwapDirections(opPlayers, CharacterRole::Opponent);
  std::swap(myPlayer, opPlayer);
  std::swap(myPlayers, opPlayers);
}

// Reshapes target to look like source while target stays the object the stage refers to. Source is
// used as a measuring piece: it is placed and scaled beside target, and target then takes over its
// position and fields.
void MapData::ChangeCharacterInfo(Character& target, Character& source, CharacterRole role) {
  engine::SpriteRenderer* targetSprite = FirstSpriteRenderer(target);
  engine::SpriteRenderer* sourceSprite = FirstSpriteRenderer(source);
  if (targetSprite && sourceSprite) targetSprite->gameObject()->set_name(sourceSprite->gameObject()->name());
  if (target.animator && source.animator) {
    // Built characters name their frames; the names are the source's own.
    if (source.animator->spriteLookup()) target.animator->SetSpriteLookup(source.animator->spriteLookup());
    target.animator->set_runtimeAnimatorController(source.animator->runtimeAnimatorController());
  }
  // With selection scales of 1.2 for source and 0.8 for target, k is 1.5; a target scale of (1, 1)
  // becomes (1.5, 1.5), with x negative when the two are made for different sides.
  const float k = ScaleRatio(source, target);
  const engine::Vec3 scale = target.transform()->localScale();
  const engine::Vec3 newScale{k * scale.x * SideSign(target, source), k * scale.y, 0};
  target.transform()->set_localScale(newScale);
  // Sharing a parent makes the local scale set next mean the same size for both. The scale is set
  // before SetPosition, so source is placed at its final size, and target then copies the
  // resulting world position.
  source.transform()->SetParent(target.transform()->parent(), false);
  source.transform()->set_localScale(newScale);
  source.SetPosition(target);
  target.transform()->set_position(source.transform()->position());
  TimeUtil::CopyFields(source, target);
  target.SetFootTransform(source.footTranform.get());
  // Looked up on target itself after the field copy, so the reference does not rest on source's
  // animator, which goes away when the caller destroys source.
  target.animator = engine::Ref<engine::Animator>(target.GetComponent<engine::Animator>());
  target.LoadSpriteRenderer();
  // The role is applied after the field copy, so the copy cannot overwrite its effect.
  target.SetSwapDirection(role);
}

void MapData::SwapCharacter(Character& a, Character& b, bool useSelectionScale) {
  // These values are saved first because a is moved before b: once a has changed parent, place and
  // scale, b could no longer read where a used to be.
  const engine::Vec3 aFoot = a.GetFootPosition();
  const int aOrder = a.GetSortingOrder();
  engine::Transform* aParent = a.transform()->parent();
  const engine::Vec3 aScale = a.transform()->localScale();
  const engine::Vec3 bScale = b.transform()->localScale();
  const float sign = SideSign(a, b);

  a.transform()->SetParent(b.transform()->parent(), true);
  a.SetPosition(b.GetFootPosition());
  // By selection scale, a takes b's old scale times the ratio of the two. Otherwise a keeps its
  // own size and only flips x: (1.2, 1.2) becomes (-1.2, 1.2). The z scale is set to 0 either way.
  a.transform()->set_localScale(useSelectionScale
                                    ? engine::Vec3{ScaleRatio(a, b) * bScale.x * sign, ScaleRatio(a, b) * bScale.y, 0}
                                    : engine::Vec3{-aScale.x, aScale.y, 0});
  a.SetSortingOrder(b.GetSortingOrder());

  b.transform()->SetParent(aParent, true);
  b.SetPosition(aFoot);
  b.transform()->set_localScale(useSelectionScale
                                    ? engine::Vec3{ScaleRatio(b, a) * aScale.x * -sign, ScaleRatio(b, a) * aScale.y, 0}
                                    : engine::Vec3{-bScale.x, bScale.y, 0});
  b.SetSortingOrder(aOrder);
}

// Only the first renderer found counts: one on the character's own object or on a grandchild
// fails, as does having none, and the failure is logged with the character's name.
bool MapData::IsValidCharacterFormat(const Character& character) {
  const engine::SpriteRenderer* sprite = FirstSpriteRenderer(character);
  if (sprite && sprite->gameObject()->parent() == character.gameObject()) return true;
  DebugLog::LogError("Character invalid format :: " + character.gameObject()->name());
  return false;
}

bool MapData::HasVoicePlayer() const { return voiceData && (VoiceOn(myPlayer) || VoiceOn(opPlayer)); }

bool MapData::HasBothVoicePlayer() const { return voiceData && VoiceOn(myPlayer) && VoiceOn(opPlayer); }

float MapData::CameraWidth() const { return cameraWidth > 0 ? cameraWidth : GameConstants::CAMDEFWITH; }

void MapData::DisableAllInGameTextAnimation() {
  // The whole object is switched off, not just its TextAnimation, so its children and other
  // components go inactive with it.
  for (TextAnimation* animation : gameObject()->GetComponentsInChildren<TextAnimation>(false))
    animation->gameObject()->SetActive(false);
}

void MapData::ResetVideoPlayerPositionToDefault() {
  if (videoPlayer) videoPlayer->transform()->set_position(defaultVideoPosition);
}

// Redirects the references of a cloned stage to the clone's own objects. A new Ref field or list
// that points inside the stage needs a line here, or it is not redirected. The assets held by
// shared_ptr, such as clips and the voice chart, do not pass through the map.
void MapData::RemapReferences(const engine::CloneMap& map) {
  map.Remap(myPlayer);
  map.Remap(opPlayer);
  map.Remap(companionPlayer);
  for (auto* list : {&myPlayers, &opPlayers, &companionPlayers})
    for (auto& member : *list) map.Remap(member);
  map.Remap(textScoreBonusEffect);
  for (auto* list : {&listStartAnimation, &listEndAnimation, &listLoseAnimation, &listTick})
    for (auto& object : *list) map.Remap(object);
  map.Remap(tapArea);
  map.Remap(perfectArea);
  map.Remap(shortNote);
  map.Remap(longNote);
  map.Remap(tapEffect);
  map.Remap(videoPlayer);
  map.Remap(animCustomGameOver);
  map.Remap(allModLoader);
  map.Remap(healthBarCustom);
  map.Remap(timeBarCustom);
}
