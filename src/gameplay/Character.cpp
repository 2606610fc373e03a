#include "gameplay/Character.h"

#include <charconv>
#include <string>

#include "chart/BoxBaseData.h"
#include "chart/LevelData.h"
#include "cosmetics/PrefixedCharacterResource.h"
#include "engine/core/GameObject.h"
#include "media/PianoSoundController.h"
#include "media/SoundFontData.h"
#include "util/TextUtil.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

CharacterRole Character::GetCharacterType(std::string_view text) {
  const std::string name = GetCharacterName(text);
  if (name == "gf" || name == "companion") return CharacterRole::Companion;
  if (name == "opp" || name == "opponent") return CharacterRole::Opponent;
  int value = 0;
  const char* end = name.data() + name.size();
  auto [ptr, error] = std::from_chars(name.data(), end, value);
  if (!name.empty() && error == std::errc() && ptr == end) return static_cast<CharacterRole>(value);
  return CharacterRole::Hero;
}

std::string Character::GetCharacterName(std::string_view text) { return TextUtil::ToLower(Trimmed(text)); }

void Character::SetSwapDirection(CharacterRole role) {
  switch (role) {
    case CharacterRole::Hero: isSwapCharacter = !isHeroTemplate; break;
    case CharacterRole::Opponent: isSwapCharacter = isHeroTemplate; break;
    default: isSwapCharacter = false; break;
  }
}

bool Character::HasVoiceData() const {
  if (!SoundFontClip || !SoundFontTextAsset) return false;
  return !fontRead_ || (SoundFontData && SoundFontData->HasRegions());
}

bool Character::IsVoiceEnabled() const {
  if (!HasVoiceData()) return false;
  return forceVoice_ || (characterResource && characterResource->IsVoiceEnabled());
}

void Character::InitSoundFont(const LevelData* level, bool forceVoice) {
  forceVoice_ = forceVoice;
  if (!SoundFontClip || !SoundFontTextAsset) return;
  SoundFontData = ::SoundFontData::Load(SoundFontClip, SoundFontTextAsset);
  fontRead_ = true;
  if (!SoundFontData) return;
  if (level) SoundFontData->SetOffsetKey(*level);
  if (PianoSoundController* player = PianoSoundController::Instance()) player->sampleRate = soundFontSampleRate;
}

void Character::Sing(const BoxBaseData& note) {
  if (!HasVoiceData()) return;
  if (PianoSoundController* player = PianoSoundController::Instance()) player->PlaySound(note, this, note.note_id % 4);
}

void Character::PlayState(std::string_view state) {
  if (animator && animator->runtimeAnimatorController()) animator->Play(state, 0, 0);
}

void Character::Sing(int animIndex) {
  holdingSing_ = false;
  PlayState(std::string(kSingStatePrefix) + std::to_string(animIndex));
}

void Character::SingLongStart(int animIndex) {
  Sing(animIndex);
  holdingSing_ = true;
}

void Character::SingLongEnd(int /*animIndex*/) {
  holdingSing_ = false;
  PlayState(kIdleState);
}

void Character::MissNote(int lane) {
  holdingSing_ = false;
  PlayState(std::string(kMissStatePrefix) + std::to_string(lane));
}

void Character::PlayAnimationByName(std::string_view name) { PlayState(name); }

void Character::Tick(int /*bpm*/) {
  if (!holdingSing_) PlayState(kIdleState);
}

engine::Vec3 Character::GetFootPosition() const {
  return footTranform ? footTranform->position() : transform()->position();
}

void Character::SetPosition(const Character& other) {
  transform()->set_position(transform()->position() + (other.GetFootPosition() - GetFootPosition()));
}

void Character::SetPosition(engine::Vec3 foot) {
  transform()->set_position(transform()->position() + (foot - GetFootPosition()));
}

engine::Vec3 Character::PointOnSprite(float across) const {
  if (!spriteRenderer_) return transform()->position();
  const engine::Rect box = spriteRenderer_->bounds();
  return {box.x + box.width * across, box.y + box.height / 2, 0};
}

engine::Vec3 Character::GetCenterPosition() const { return PointOnSprite(0.5f); }
engine::Vec3 Character::GetLeftPosition() const { return PointOnSprite(0); }
engine::Vec3 Character::GetRightPosition() const { return PointOnSprite(1); }

engine::Transform* Character::GetFocusTransform() const { return focusTransform.get(); }

float Character::GetAlpha() const {
  const engine::SpriteRenderer* looks = spriteRenderer_ ? spriteRenderer_.get() : FindSpriteRenderer();
  return looks ? looks->color.a : 1.0f;
}

void Character::SetAlpha(float alpha) {
  if (!spriteRenderer_) LoadSpriteRenderer();
  if (spriteRenderer_) spriteRenderer_->color.a = alpha;
}

int Character::GetSortingOrder() const { return spriteRenderer_ ? spriteRenderer_->sortingOrder : 0; }

void Character::SetSortingOrder(int order) {
  if (!spriteRenderer_) spriteRenderer_ = engine::Ref<engine::SpriteRenderer>(FirstSpriteRendererUnder());
  if (spriteRenderer_) spriteRenderer_->sortingOrder = order;
}

engine::SpriteRenderer* Character::FirstSpriteRendererUnder() const {
  return gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

engine::SpriteRenderer* Character::FindSpriteRenderer() const {
  engine::SpriteRenderer* found = GetComponent<engine::SpriteRenderer>();
  if (!found) found = FirstSpriteRendererUnder();
  if (!found) {
    if (engine::Transform* child = transform()->Find(kSpriteChildName))
      found = child->gameObject()->GetComponent<engine::SpriteRenderer>();
  }
  return found;
}

void Character::LoadSpriteRenderer() { spriteRenderer_ = engine::Ref<engine::SpriteRenderer>(FindSpriteRenderer()); }

void Character::ResetSpritePosition() {
  if (spriteRenderer_) spriteRenderer_->transform()->set_localPosition({});
}

void Character::SetFootTransform(const engine::Transform* foot) {
  if (!foot) return;
  if (footTranform && foot->parent() == transform()->parent()) {
    footTranform->set_localPosition(foot->localPosition());
    return;
  }
  engine::Transform* own = transform()->Find(kFootChildName);
  if (!own) own = engine::GameObject::New(std::string(kFootChildName), transform())->transform();
  own->set_localPosition(foot->localPosition());
  footTranform = engine::Ref<engine::Transform>(own);
}

void Character::CopyPublicFields(const Character& other) {
  tag = other.tag;
  tags = other.tags;
  isHeroTemplate = other.isHeroTemplate;
  isSwapCharacter = other.isSwapCharacter;
  characterSelectionScale = other.characterSelectionScale;
  isCustomHealthBarColor = other.isCustomHealthBarColor;
  healthBarColor = other.healthBarColor;
  icon = other.icon;
  iconDie = other.iconDie;
  iconFull = other.iconFull;
  SoundFontClip = other.SoundFontClip;
  SoundFontTextAsset = other.SoundFontTextAsset;
  soundFontSampleRate = other.soundFontSampleRate;
  SoundFontData = other.SoundFontData;
  characterResource = other.characterResource;
}

void Character::RemapReferences(const engine::CloneMap& map) {
  map.Remap(animator);
  map.Remap(footTranform);
  map.Remap(focusTransform);
  map.Remap(spriteRenderer_);
}
