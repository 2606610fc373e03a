#pragma once
// Character: a stage character. It turns the gameplay calls (hits, holds,
// misses, beats, chart animations) into triggers and floats of its animator,
// shows misses in a tint, answers where it stands, carries its health-bar
// faces and colours, and holds its optional sound-font voice.
//
// Animator parameters are named by a base word and the lane ("Sing0".."Sing7",
// "SingLongStart0"..7, "SingLongEnd0"..7, "MissNote0"..7, "Idle" triggers;
// "IdleSpeed" and "SingLongSpeed0"..7 floats). Each is optional: one is
// written only while the animator's controller declares a parameter of that
// exact name, looked up anew on every call (a controller swap acts at once).
// The one exception is PlayAnimation, which always resets the long-note
// triggers it finds and Sing0..Sing3 and "Idle", so a named clip is never
// followed by a stale pose.
//
// Lanes 4..7 fall back to lane & 3 when their own trigger is missing (Sing
// and both long-note calls; a miss never falls back). A swapped character
// (one standing on the side its art was not made for) trades lanes 0 and 3,
// and 4 and 7.
//
// While a clip started by PlayAnimation runs, hits, misses and beats change
// neither triggers nor colour. Each PlayAnimation schedules its own clear of
// that lock, on an object of its own so the clear comes even when this
// character is disabled or removed meanwhile; the first clear to fire ends
// the lock, also while a later clip still plays. Disabling the character
// ends it too.
//
// Colour: the base colour is `color` (a shared key; a fresh white one is made
// at creation when none is set); a miss tints the sprite with
// colorChangeWhenMiss at the base alpha until the next call that applies the
// base colour (a sing, a long-note start, the next beat, SetColor).
//
// Voice data is there when both the clip and the description are; once
// InitSoundFont has read them it stays only while the description gave a
// font with at least one region (a description that is not JSON, or keeps
// no region, leaves the character without a voice). With voice data the
// voice is enabled when InitSoundFont forced it, else by the player's voice
// switch of the chosen character it was made from (characterResource); a
// stage's own character has none, so unforced it stays silent and the
// song's recorded vocal plays for it.
//
// No operation reports errors or logs; missing parts (animator, sprite
// renderer, foot or focus point, clips) are skipped.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/CharacterRole.h"
#include "gameplay/ISinger.h"
#include "gameplay/KovraColor.h"
#include "media/ISoundFontVoice.h"
#include "ui/IBeatTickListener.h"

class BoxBaseData;
class LevelData;
class PrefixedCharacterResource;
class SoundFontData;

class Character : public engine::Component, public ISinger, public IBeatTickListener, public ISoundFontVoice {
  ENGINE_COMPONENT(Character)

 public:
  static constexpr std::string_view kFootChildName = "foot";
  // The default tint of a miss (85, 40, 193 of 255).
  static constexpr engine::Color kDefaultMissColor{85.0f / 255, 40.0f / 255, 193.0f / 255, 1};

  // Animation.
  engine::Ref<engine::Animator> animator;
  std::shared_ptr<engine::AnimationClip> idleClip;  // its length sets the idle speed
  // Long-note clips by lane 0..7; their lengths set the long-note speeds.
  std::vector<std::shared_ptr<engine::AnimationClip>> singLongClip;
  float idleSpeedScale = 1;

  // Health-bar faces: even, losing, winning (iconFull takes icon at creation
  // when missing).
  std::shared_ptr<engine::Sprite> icon;
  std::shared_ptr<engine::Sprite> iconDie;
  std::shared_ptr<engine::Sprite> iconFull;

  // Places.
  float offsetShowCam = 1;  // the left and right points' distance from the centre
  engine::Ref<engine::Transform> footTranform;  // optional foot point
  engine::Ref<engine::Transform> focusCameraTranform;  // optional camera focus point
  bool isHeroTemplate = false;  // the art is made for the player's side
  float characterSelectionScale = 1;
  float focusScale = 1;

  // Colours.
  std::shared_ptr<KovraColor> color;
  engine::Color colorChangeWhenMiss = kDefaultMissColor;

  // Roles.
  bool isSwapCharacter = false;  // lanes are mirrored; see SetSwapDirection
  std::string tag;
  std::vector<std::string> tags;
  bool isCustomHealthBarColor = false;
  engine::Color healthBarColor = engine::Color::White();

  // Voice.
  std::shared_ptr<engine::AudioClip> SoundFontClip;
  std::shared_ptr<engine::TextAsset> SoundFontTextAsset;
  int soundFontSampleRate = 48000;  // sample frames per second of SoundFontClip
  std::shared_ptr<::SoundFontData> SoundFontData;  // made by InitSoundFont
  // The player's chosen character this one was made from; none for a
  // stage's own character.
  std::shared_ptr<PrefixedCharacterResource> characterResource;

  // --- overridable operations, in their slot order -------------------------
  // Resets every long-note trigger, then "SingLongStart" + lane (retried
  // with lane & 3 for lanes from 4), then the base colour.
  void SingLongStart(int lane) override;
  // The sprite's alpha (the renderer LoadSpriteRenderer would find when
  // none is cached); 1 without a sprite renderer.
  virtual float GetAlpha() const;

 protected:
  // The idle and long-note speeds for a tempo; nothing when it equals the
  // last one (so a first tempo of 0 changes nothing).
  virtual void SetIdleBpm(float bpm);

 public:
  // (1, 1, 1) times focusScale with a focus point, else (1, 1, 1).
  virtual engine::Vec3 GetFocusScale() const;
  // Keeps the sprite colour's red, green and blue; nothing without a sprite.
  virtual void SetAlpha(float alpha);

 protected:
  // Swapped: 0 <-> 3 and 4 <-> 7; every other lane as it is.
  virtual int MapLaneForSwap(int lane) const;

 public:
  // One beat: Idle(bpm).
  void Tick(int bpm) override;
  // footTranform's world position, else the character's own.
  virtual engine::Vec3 GetFootPosition() const;
  // "Sing" + lane (retried with lane & 3 for lanes from 4), then the base colour.
  void Sing(int lane) override;
  virtual void SetSortingOrder(int order);
  virtual int GetSortingOrder() const;  // 0 without a sprite renderer
  virtual engine::Transform* GetFocusTransform() const;
  // "MissNote" + lane (no fallback), then the miss tint at the base alpha.
  void MissNote(int lane) override;
  virtual engine::Vec3 GetBottomPosition() const;
  // Resets every long-note trigger, then "SingLongEnd" + lane (retried with
  // lane & 3 for lanes from 4); the colour stays.
  void SingLongEnd(int lane) override;
  // The creation step: finds the sprite renderer; with one, makes the base
  // colour when none is set and applies it, hides the sprite while the
  // "ISSHOWCHAR" switch is 0 or less (the character still animates), and
  // gives iconFull the even face when it has none.
  void Awake() override;
  // With a sprite renderer and no clip lock: "Idle", the speeds for `bpm`,
  // the base colour.
  virtual void Idle(int bpm);
  // Moves this character by other's foot point minus its own.
  virtual void SetPosition(const Character& other);
  virtual engine::Vec3 GetCenterPosition() const;  // of the sprite's bounds
  // Moves this character so that its foot point lands on `point`.
  virtual void SetPosition(engine::Vec3 point);
  // Keeps `key` as the base colour and fades the sprite to it over key.time.
  virtual void SetColor(std::shared_ptr<KovraColor> key);
  virtual engine::Vec3 GetLeftPosition() const;   // the centre, offsetShowCam to the left
  virtual engine::Vec3 GetRightPosition() const;  // the centre, offsetShowCam to the right
  // --- end of the overridable operations -----------------------------------

  // The centre of the sprite's bounds plus half their height upwards.
  engine::Vec3 GetTopPosition() const;

  // "gf"/"companion" -> Companion, "opp"/"opponent" -> Opponent, a decimal
  // integer (blanks and a leading sign allowed) -> that value, anything else
  // Hero (lower-cased and trimmed first).
  static CharacterRole GetCharacterType(std::string_view text);
  static std::string GetCharacterName(std::string_view text);  // lower-cased, trimmed

  // Hero: isSwapCharacter = !isHeroTemplate; Opponent: = isHeroTemplate;
  // Companion and any other value: false.
  void SetSwapDirection(CharacterRole role);

  bool HasVoiceData() const;
  bool IsVoiceEnabled() const override;
  const ::SoundFontData* VoiceFont() const override { return SoundFontData.get(); }
  const std::shared_ptr<engine::AudioClip>& VoiceClip() const override { return SoundFontClip; }
  // Keeps `forceVoice`; with voice data, builds the font, shifts it towards
  // `level` (when given) and hands soundFontSampleRate to the note player.
  void InitSoundFont(const LevelData* level, bool forceVoice);
  // With voice data: the note player sings `note` with this character,
  // instrument note_id % 4. The animation is not touched.
  void Sing(const BoxBaseData& note);

  // While this character is active in the hierarchy: the lock, the resets
  // (see above), the clip's state from its start, and a clear of the lock
  // after the clip's length in game seconds.
  void PlayAnimation(const std::shared_ptr<engine::AnimationClip>& clip);
  // Plays every controller clip named exactly `name`, in the controller's
  // order; when none is, every clip whose name contains it (the last one
  // ends up playing).
  void PlayAnimationByName(std::string_view name);
  void ChangeAnimator(std::shared_ptr<engine::AnimatorController> controller);
  void ChangeColorWhenMiss(engine::Color tint) { colorChangeWhenMiss = tint; }
  bool isPlayingAnimation() const { return isPlayingAnimation_; }
  float idleSpeed() const { return idleSpeed_; }
  float idleBpm() const { return idleBpm_; }

  // The sprite renderer on this object, else the first one below it
  // (inactive ones included); none when there is neither.
  void LoadSpriteRenderer();
  engine::SpriteRenderer* spriteRenderer() const { return spriteRenderer_.get(); }
  void ResetSpritePosition();
  // Local scale (±characterSelectionScale, characterSelectionScale, 0),
  // negative x when `flip`.
  void ResetScale(bool flip);
  void SetFocusTransform(engine::Transform* focus) { focusCameraTranform = engine::Ref<engine::Transform>(focus); }
  // Takes another character's foot point: the existing foot point takes the
  // template's local position when the template shares this character's
  // parent; otherwise the child named "foot" (or a copy of the template made
  // a child, named "foot") becomes the foot point with that local position.
  void SetFootTransform(const engine::Transform* foot);

  // The settings a stage slot takes over from a swapped-in character.
  virtual void CopyPublicFields(const Character& other);

  void OnDisable() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // The trigger when the controller has it; whether it had.
  bool SetTriggerIfPresent(std::string_view name);
  // The colour of the base key (white without one).
  engine::Color BaseColor() const;
  // The place-point rule: the centre of `looks`'s bounds moved `across` world
  // units along x and `upHalfHeights` halves of the bounds' height along y
  // (z of the looks' object); the character's own world position without looks.
  engine::Vec3 PointOnBounds(const engine::Renderable* looks, float across, float upHalfHeights) const;

 private:
  bool Has(std::string_view parameter) const;
  void ResetTriggerIfPresent(std::string_view name);
  void ResetLongNoteTriggers();
  // The trigger of a base word (`names`, by lane 0..7) for the mapped lane;
  // when it is missing, a lane from 4 retries lane & 3 through `retry`, the
  // overridable operation, so a subclass's version runs and maps again.
  void TriggerLane(const std::array<std::string_view, 8>& names, int lane, void (Character::*retry)(int));
  void ApplyBaseColor();
  void ClearAnimationLock() { isPlayingAnimation_ = false; }
  engine::SpriteRenderer* FindSpriteRenderer() const;

  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  float idleSpeed_ = 1;
  float idleBpm_ = 0;
  bool isPlayingAnimation_ = false;
  bool forceVoice_ = false;
  bool fontRead_ = false;
};
