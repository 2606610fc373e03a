/*
 * Turns lane hits, misses, idle beats and named clips into animator triggers, sprite colours and
 * voice notes, and places the character by its foot or sprite bounds. Lane calls map the lane for
 * swapped characters, then set a trigger only if the animator has it. PlayAnimation raises
 * isPlayingAnimation_, and while it is up the lane and idle animation calls return at once; the
 * end of the delay or OnDisable lowers it. The sprite renderer is looked up in Awake and cached,
 * and the methods that use it cope with its absence. InitSoundFont reads the font that later voice
 * checks judge.
 */
#include "gameplay/Character.h"

#include <array>
#include <charconv>
#include <string>

#include "app/GameConstants.h"
#include "chart/BoxBaseData.h"
#include "chart/LevelData.h"
#include "cosmetics/PrefixedCharacterResource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/tween/RenderTweens.h"
#include "media/PianoSoundController.h"
#include "media/SoundFontData.h"
#include "util/CommonUtils.h"
#include "util/DetachedDelay.h"
#include "util/TextUtil.h"

namespace {

constexpr int kNamedLanes = 8;

// The parameter names of one base word for lanes 0..7, spelled out, so the
// calls of every hit build no text.
using LaneNames = std::array<std::string_view, kNamedLanes>;
constexpr LaneNames kSing = {"Sing0", "Sing1", "Sing2", "Sing3", "Sing4", "Sing5", "Sing6", "Sing7"};
constexpr LaneNames kSingLongStart = {"SingLongStart0", "SingLongStart1", "SingLongStart2", "SingLongStart3",
                                      "SingLongStart4", "SingLongStart5", "SingLongStart6", "SingLongStart7"};
constexpr LaneNames kSingLongEnd = {"SingLongEnd0", "SingLongEnd1", "SingLongEnd2", "SingLongEnd3",
                                    "SingLongEnd4", "SingLongEnd5", "SingLongEnd6", "SingLongEnd7"};
constexpr LaneNames kMissNote = {"MissNote0", "MissNote1", "MissNote2", "MissNote3",
                                 "MissNote4", "MissNote5", "MissNote6", "MissNote7"};
constexpr LaneNames kSingLongSpeed = {"SingLongSpeed0", "SingLongSpeed1", "SingLongSpeed2", "SingLongSpeed3",
                                      "SingLongSpeed4", "SingLongSpeed5", "SingLongSpeed6", "SingLongSpeed7"};
constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kIdleSpeed = "IdleSpeed";
constexpr int kFallbackLanes = 4;  // lanes 4..7 fall back to lane & 3

// A parameter name for any lane: the made names for 0..7, else written into
// the caller's buffer (lanes outside 0..7 come only from odd chart data).
class LaneName {
 public:
  // For an unnamed lane the base word is the first name without its digit: kSing with lane 12
  // gives "Sing" and then "Sing12". The longest base has 13 characters and an int needs at most
  // 11, so 32 are enough. The view may point into this object's own buffer, so it must not outlive
  // the object.
  LaneName(const LaneNames& names, int lane) {
    if (lane >= 0 && lane < kNamedLanes) {
      text_ = names[lane];
      return;
    }
    const std::string_view base = names[0].substr(0, names[0].size() - 1);
    char* end = buffer_.data() + base.copy(buffer_.data(), base.size());
    end = std::to_chars(end, buffer_.data() + buffer_.size(), lane).ptr;
    text_ = std::string_view(buffer_.data(), end - buffer_.data());
  }
  std::string_view view() const { return text_; }

 private:
  std::array<char, 32> buffer_{};
  std::string_view text_;
};

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  // Blank text ends here, because the length below is only meaningful once a non-space character
  // exists.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

// --- trigger rule ------------------------------------------------------------

bool Character::Has(std::string_view parameter) const {
  return CommonUtils::AnimatorHasParameter(parameter, animator.get());
}

bool Character::SetTriggerIfPresent(std::string_view name) {
  // The result tells TriggerLane whether it still has to try the fallback lane.
  if (!Has(name)) return false;
  animator->SetTrigger(name);
  return true;
}

void Character::ResetTriggerIfPresent(std::string_view name) {
  if (Has(name)) animator->ResetTrigger(name);
}

void Character::TriggerLane(const LaneNames& names, int lane, void (Character::*retry)(int)) {
  // The swap applies only to the name, while the retry gets the unswapped lane and swaps it
  // afresh. For a swapped character, lane 4 tries name 7; if that is missing, the retry runs with
  // lane 0 and tries name 3. A retried lane is at most 3, so there is never a second retry.
  if (SetTriggerIfPresent(LaneName(names, MapLaneForSwap(lane)).view())) return;
  if (lane >= kFallbackLanes) (this->*retry)(lane & 3);
}

void Character::ResetLongNoteTriggers() {
  // Clears start and end triggers of all eight lanes, so one left pending by an earlier hold
  // cannot compete with the next animation. Since every named lane is covered, no swap mapping is
  // needed.
  for (int lane = 0; lane < kNamedLanes; ++lane) {
    ResetTriggerIfPresent(kSingLongStart[lane]);
    ResetTriggerIfPresent(kSingLongEnd[lane]);
  }
}

engine::Color Character::BaseColor() const { return color ? color->ToColor() : engine::Color::White(); }

void Character::ApplyBaseColor() {
  if (spriteRenderer_) spriteRenderer_->color = BaseColor();
}

// --- overridable operations --------------------------------------------------

void Character::SingLongStart(int lane) {
  if (isPlayingAnimation_) return;
  // The reset must come before the new trigger, or it would clear it. A fallback runs this whole
  // method again, which does no harm because the first pass set no trigger.
  ResetLongNoteTriggers();
  TriggerLane(kSingLongStart, lane, &Character::SingLongStart);
  ApplyBaseColor();
}

float Character::GetAlpha() const {
  // Searches when nothing is cached yet, so the alpha can be read before Awake; a character
  // without a sprite counts as opaque.
  const engine::SpriteRenderer* looks = spriteRenderer_ ? spriteRenderer_.get() : FindSpriteRenderer();
  return looks ? looks->color.a : 1.0f;
}

void Character::SetIdleBpm(float bpm) {
  // The same tempo returns early, so a changed clip or scale reaches the animator only at the next
  // different bpm.
  if (bpm == idleBpm_) return;
  const float secondsPerBeat = 60 / bpm;
  // Stretches the idle clip to the beat: at 120 bpm a beat is 0.5 s, so a 1 s clip with scale 1
  // gets speed 2 and lasts one beat. Scale 0.5 gives speed 1, or two beats.
  idleSpeed_ = idleClip ? idleClip->length() * idleSpeedScale / secondsPerBeat : idleSpeedScale;
  if (Has(kIdleSpeed)) animator->SetFloat(kIdleSpeed, idleSpeed_);
  for (int lane = 0; lane < kNamedLanes; ++lane) {
    const std::string_view name = kSingLongSpeed[lane];
    // The clip list may be shorter than eight or hold empty entries; those lanes keep the speed
    // they had. idleSpeedScale plays no part here.
    if (Has(name) && lane < static_cast<int>(singLongClip.size()) && singLongClip[lane])
      animator->SetFloat(name, singLongClip[lane]->length() / secondsPerBeat);
  }
  idleBpm_ = bpm;
}

engine::Vec3 Character::GetFocusScale() const {
  const float scale = focusCameraTranform ? focusScale : 1.0f;
  return {scale, scale, scale};
}

void Character::SetAlpha(float alpha) {
  if (!spriteRenderer_) LoadSpriteRenderer();
  if (spriteRenderer_) spriteRenderer_->color.a = alpha;
}

int Character::MapLaneForSwap(int lane) const {
  // Exchanges the outer lanes of each group of four; the inner lanes and lanes outside 0..7 stay.
  // Applying the mapping twice gives the first lane back.
  if (!isSwapCharacter) return lane;
  switch (lane) {
    case 0: return 3;
    case 3: return 0;
    case 4: return 7;
    case 7: return 4;
    default: return lane;
  }
}

void Character::Tick(int bpm) { Idle(bpm); }

engine::Vec3 Character::GetFootPosition() const {
  return footTranform ? footTranform->position() : transform()->position();
}

void Character::Sing(int lane) {
  if (isPlayingAnimation_) return;
  // The cast picks the lane overload, since Sing also takes a note.
  TriggerLane(kSing, lane, static_cast<void (Character::*)(int)>(&Character::Sing));
  ApplyBaseColor();
}

void Character::SetSortingOrder(int order) {
  if (!spriteRenderer_) LoadSpriteRenderer();
  if (spriteRenderer_) spriteRenderer_->sortingOrder = order;
}

int Character::GetSortingOrder() const { return spriteRenderer_ ? spriteRenderer_->sortingOrder : 0; }

engine::Transform* Character::GetFocusTransform() const { return focusCameraTranform.get(); }

void Character::MissNote(int lane) {
  if (isPlayingAnimation_) return;
  // A miss has no fallback lane: without the parameter only the tint shows. The tint keeps the
  // base colour's alpha, so a see-through character stays so, and it lasts until a call such as
  // Idle or Sing restores the base colour.
  SetTriggerIfPresent(LaneName(kMissNote, MapLaneForSwap(lane)).view());
  if (spriteRenderer_) {
    const engine::Color tint = colorChangeWhenMiss;
    spriteRenderer_->color = {tint.r, tint.g, tint.b, BaseColor().a};
  }
}

void Character::SingLongEnd(int lane) {
  if (isPlayingAnimation_) return;
  ResetLongNoteTriggers();
  TriggerLane(kSingLongEnd, lane, &Character::SingLongEnd);
}

void Character::Awake() {
  LoadSpriteRenderer();
  // Without a sprite nothing below runs, so iconFull is not filled from icon either.
  if (!spriteRenderer_) return;
  if (!color) color = std::make_shared<KovraColor>();
  ApplyBaseColor();
  // Hides only the drawing; the component goes on handling its calls.
  if (GameConstants::ISSHOWCHAR <= 0) spriteRenderer_->set_enabled(false);
  if (!iconFull) iconFull = icon;
}

void Character::Idle(int bpm) {
  if (isPlayingAnimation_ || !spriteRenderer_) return;
  SetTriggerIfPresent(kIdle);
  SetIdleBpm(static_cast<float>(bpm));
  ApplyBaseColor();
}

void Character::SetPosition(const Character& other) {
  // Moves by the gap between the two feet, so the feet meet whatever the pivots are: with feet at
  // y 1 and y -1, a character at y 2 goes to y 4.
  transform()->set_position(transform()->position() + (other.GetFootPosition() - GetFootPosition()));
}

engine::Vec3 Character::PointOnBounds(const engine::Renderable* looks, float across, float upHalfHeights) const {
  if (!looks) return transform()->position();
  // The sideways shift is in world units, the upward one in half heights: with a centre at y 2 and
  // a height of 4, 1 gives y 4 and -1 gives y 0. Without a sprite every such point is the
  // character's own position.
  const engine::Rect bounds = looks->bounds();
  const engine::Vec2 centre = bounds.center();
  return {centre.x + across, centre.y + upHalfHeights * bounds.height / 2, looks->transform()->position().z};
}

engine::Vec3 Character::GetCenterPosition() const { return PointOnBounds(spriteRenderer_.get(), 0, 0); }

void Character::SetPosition(engine::Vec3 point) {
  // Subtracts the foot's offset from the pivot, so the foot lands on the point: a foot 1.5 below
  // the pivot puts the pivot 1.5 above it.
  transform()->set_position(point - (GetFootPosition() - transform()->position()));
}

void Character::SetColor(std::shared_ptr<KovraColor> key) {
  if (!key) return;
  // The key is kept even without a sprite, so a later ApplyBaseColor uses it. It is shared, not
  // copied.
  color = std::move(key);
  if (!spriteRenderer_) return;
  if (color->time <= 0) {
    ApplyBaseColor();
    return;
  }
  engine::DoColor(spriteRenderer_.get(), color->ToColor(), color->time);
}

engine::Vec3 Character::GetLeftPosition() const { return PointOnBounds(spriteRenderer_.get(), -offsetShowCam, 0); }

engine::Vec3 Character::GetRightPosition() const { return PointOnBounds(spriteRenderer_.get(), offsetShowCam, 0); }

engine::Vec3 Character::GetBottomPosition() const { return PointOnBounds(spriteRenderer_.get(), 0, -1); }

engine::Vec3 Character::GetTopPosition() const { return PointOnBounds(spriteRenderer_.get(), 0, 1); }

// --- roles -------------------------------------------------------------------

CharacterRole Character::GetCharacterType(std::string_view text) {
  // Names are compared trimmed and in lower case, so " GF " is the companion. Otherwise the whole
  // text must be a number, which is cast without a range check; "2x", an overflowing number and
  // empty text all give Hero.
  const std::string name = GetCharacterName(text);
  if (name == "gf" || name == "companion") return CharacterRole::Companion;
  if (name == "opp" || name == "opponent") return CharacterRole::Opponent;
  // from_chars takes a minus sign but not a plus sign.
  std::string_view digits = name;
  // "+2" becomes "2", while "+-2" and a lone "+" keep their plus sign, fail to parse and give
  // Hero.
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  int value = 0;
  const char* end = digits.data() + digits.size();
  auto [ptr, error] = std::from_chars(digits.data(), end, value);
  if (!digits.empty() && error == std::errc() && ptr == end) return static_cast<CharacterRole>(value);
  return CharacterRole::Hero;
}

std::string Character::GetCharacterName(std::string_view text) { return TextUtil::ToLower(Trimmed(text)); }

void Character::SetSwapDirection(CharacterRole role) {
  switch (role) {
    // Lanes are swapped when the art was made for the other side: a hero without hero art, or an
    // opponent with it. Other roles are not swapped.
    case CharacterRole::Hero: isSwapCharacter = !isHeroTemplate; break;
    case CharacterRole::Opponent: isSwapCharacter = isHeroTemplate; break;
    default: isSwapCharacter = false; break;
  }
}

// --- voice -------------------------------------------------------------------

bool Character::HasVoiceData() const {
  if (!SoundFontClip || !SoundFontTextAsset) return false;
  // Until the font has been read, having both assets is enough; afterwards it must have loaded
  // with at least one region.
  return !fontRead_ || (SoundFontData && SoundFontData->HasRegions());
}

bool Character::IsVoiceEnabled() const {
  if (!HasVoiceData()) return false;
  return forceVoice_ || (characterResource && characterResource->IsVoiceEnabled());
}

void Character::InitSoundFont(const LevelData* level, bool forceVoice) {
  // Stored before the asset check, so each call replaces the previous setting even when there is
  // no font.
  forceVoice_ = forceVoice;
  if (!SoundFontClip || !SoundFontTextAsset) return;
  SoundFontData = ::SoundFontData::Load(SoundFontClip, SoundFontTextAsset);
  // Set even when loading gave nothing, which makes HasVoiceData answer false from then on.
  fontRead_ = true;
  if (!SoundFontData) return;
  if (level) SoundFontData->SetOffsetKey(*level);
  // The player is shared, so the character initialised last decides its sample rate.
  if (PianoSoundController* player = PianoSoundController::Instance()) player->sampleRate = soundFontSampleRate;
}

void Character::Sing(const BoxBaseData& note) {
  if (!HasVoiceData()) return;
  // The remainder spreads successive notes over four values: ids 4, 5, 6 and 7 pass 0, 1, 2 and 3.
  if (PianoSoundController* player = PianoSoundController::Instance()) player->PlaySound(note, this, note.note_id % 4);
}

// --- named clips -------------------------------------------------------------

void Character::PlayAnimation(const std::shared_ptr<engine::AnimationClip>& clip) {
  if (!clip || !gameObject()->activeInHierarchy()) return;
  // The lock goes up before the triggers are cleared and the clip starts, so lane and idle calls
  // leave the clip alone until its length has passed.
  isPlayingAnimation_ = true;
  ResetLongNoteTriggers();
  if (animator) {
    // Unconditional: a content that lacks one of these hears of it from the
    // animator's warning rather than keeping a stale pose silently.
    for (int lane = 0; lane < kFallbackLanes; ++lane) animator->ResetTrigger(kSing[lane]);
    animator->ResetTrigger(kIdle);
    animator->Play(clip->name());
  }
  // The delay may outlast the character, so it holds a Ref and tests it before lowering the lock.
  engine::Ref<Character> self(this);
  DetachedDelay::Start(clip->length(), [self] {
    if (self) self->ClearAnimationLock();
  });
}

void Character::PlayAnimationByName(std::string_view name) {
  if (!gameObject()->activeInHierarchy() || !animator || !animator->runtimeAnimatorController()) return;
  // A copy of the list: the controller may be swapped by what a clip starts.
  const std::shared_ptr<engine::AnimatorController> controller = animator->runtimeAnimatorController();
  bool matched = false;
  // Exact names win: with clips "hey" and "hey2", "hey" plays only the first. The partial search
  // runs only when no name is equal, and then "hey" would find "hey2". Each match is started in
  // list order.
  for (const auto& clip : controller->animationClips()) {
    if (clip && clip->name() == name) {
      PlayAnimation(clip);
      matched = true;
    }
  }
  if (matched) return;
  for (const auto& clip : controller->animationClips())
    if (clip && clip->name().find(name) != std::string::npos) PlayAnimation(clip);
}

void Character::ChangeAnimator(std::shared_ptr<engine::AnimatorController> controller) {
  if (animator) animator->set_runtimeAnimatorController(std::move(controller));
}

// --- drawing and places ------------------------------------------------------

engine::SpriteRenderer* Character::FindSpriteRenderer() const {
  engine::SpriteRenderer* found = GetComponent<engine::SpriteRenderer>();
  return found ? found : GetComponentInChildren<engine::SpriteRenderer>(true);
}

void Character::LoadSpriteRenderer() { spriteRenderer_ = engine::Ref<engine::SpriteRenderer>(FindSpriteRenderer()); }

void Character::ResetSpritePosition() {
  if (spriteRenderer_) spriteRenderer_->transform()->set_localPosition({});
}

void Character::ResetScale(bool flip) {
  const float s = characterSelectionScale;
  // A flip mirrors by negating x: scale 1.5 gives -1.5, 1.5, 0.
  transform()->set_localScale({flip ? -s : s, s, 0});
}

void Character::SetFootTransform(const engine::Transform* foot) {
  if (!foot) return;
  // A foot that is a sibling of this character only lends its local position to the foot already
  // held; nothing is cloned.
  if (footTranform && foot->parent() == transform()->parent()) {
    footTranform->set_localPosition(foot->localPosition());
    return;
  }
  // The character keeps a foot child of its own rather than adopting the one passed in. The name
  // given to the clone lets later calls find and reuse it instead of adding another.
  engine::Transform* own = transform()->Find(kFootChildName);
  if (!own) {
    own = engine::Instantiate(*foot->gameObject(), transform())->transform();
    own->gameObject()->set_name(std::string(kFootChildName));
  }
  own->set_localPosition(foot->localPosition());
  footTranform = engine::Ref<engine::Transform>(own);
}

void Character::CopyPublicFields(const Character& other) {
  // The animator, foot, focus and sprite references are left out, as they belong to each
  // character's own object. The colour key becomes shared, so a change made inside it shows on
  // both characters.
  idleClip = other.idleClip;
  singLongClip = other.singLongClip;
  idleSpeedScale = other.idleSpeedScale;
  icon = other.icon;
  iconDie = other.iconDie;
  iconFull = other.iconFull;
  offsetShowCam = other.offsetShowCam;
  isHeroTemplate = other.isHeroTemplate;
  characterSelectionScale = other.characterSelectionScale;
  focusScale = other.focusScale;
  color = other.color;
  colorChangeWhenMiss = other.colorChangeWhenMiss;
  isSwapCharacter = other.isSwapCharacter;
  tag = other.tag;
  tags = other.tags;
  isCustomHealthBarColor = other.isCustomHealthBarColor;
  healthBarColor = other.healthBarColor;
  SoundFontClip = other.SoundFontClip;
  SoundFontTextAsset = other.SoundFontTextAsset;
  soundFontSampleRate = other.soundFontSampleRate;
  SoundFontData = other.SoundFontData;
  characterResource = other.characterResource;
}

// A character disabled in mid-clip can sing and idle as soon as it is enabled again, without
// waiting for the delay.
void Character::OnDisable() { isPlayingAnimation_ = false; }

void Character::RemapReferences(const engine::CloneMap& map) {
  // Points a clone's references at its own copies, so that it does not drive the source's animator
  // or sprite.
  map.Remap(animator);
  map.Remap(footTranform);
  map.Remap(focusCameraTranform);
  map.Remap(spriteRenderer_);
}
