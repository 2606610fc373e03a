#pragma once
// Character: a stage character. Its voice is a sound font (one clip holding
// every sample, and a JSON description of its regions) with which it sings
// chart notes through PianoSoundController; its looks are a sprite renderer
// on a direct child (the "sprite" object) and an animator whose states are
// "idle", "sing0".."sing3" and "miss0".."miss3" (one per lane); its foot
// point places it on the stage. It is a beat listener: every beat it starts
// its idle state again, unless it is holding a long sing.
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
// The stage-character work completes the class (skeletal characters,
// animation triggers, the chosen character's resource); what is here is
// what the gameplay core calls.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/CharacterRole.h"
#include "gameplay/IBeatTickListener.h"

class BoxBaseData;
class LevelData;
class PrefixedCharacterResource;
class SoundFontData;

class Character : public engine::Component, public IBeatTickListener {
  ENGINE_COMPONENT(Character)

 public:
  static constexpr std::string_view kIdleState = "idle";
  static constexpr std::string_view kSingStatePrefix = "sing";
  static constexpr std::string_view kMissStatePrefix = "miss";
  static constexpr std::string_view kSpriteChildName = "sprite";
  static constexpr std::string_view kFootChildName = "foot";

  // Looks and roles.
  std::string tag;
  std::vector<std::string> tags;
  bool isHeroTemplate = false;   // made for the player's side
  bool isSwapCharacter = false;  // stands on the side it was not made for
  float characterSelectionScale = 1;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> footTranform;  // optional foot point
  engine::Ref<engine::Transform> focusTransform;  // optional point the camera focus centres on
  bool isCustomHealthBarColor = false;
  engine::Color healthBarColor = engine::Color::White();
  // Health-bar faces: normal, losing, winning; any may be none.
  std::shared_ptr<engine::Sprite> icon;
  std::shared_ptr<engine::Sprite> iconDie;
  std::shared_ptr<engine::Sprite> iconFull;

  // Voice.
  std::shared_ptr<engine::AudioClip> SoundFontClip;
  std::shared_ptr<engine::TextAsset> SoundFontTextAsset;
  int soundFontSampleRate = 48000;  // sample frames per second of SoundFontClip
  std::shared_ptr<::SoundFontData> SoundFontData;  // made by InitSoundFont
  // The player's chosen character this one was made from; none for a
  // stage's own character.
  std::shared_ptr<PrefixedCharacterResource> characterResource;

  // "gf"/"companion" -> Companion, "opp"/"opponent" -> Opponent, an integer
  // text -> that value, anything else Hero (lower-cased and trimmed first).
  static CharacterRole GetCharacterType(std::string_view text);
  static std::string GetCharacterName(std::string_view text);  // lower-cased, trimmed

  // Hero: isSwapCharacter = !isHeroTemplate; Opponent: = isHeroTemplate;
  // Companion: false.
  void SetSwapDirection(CharacterRole role);

  bool HasVoiceData() const;
  bool IsVoiceEnabled() const;
  // Keeps `forceVoice`; with voice data, builds the font, shifts it towards
  // `level` (when given) and hands soundFontSampleRate to the note player.
  void InitSoundFont(const LevelData* level, bool forceVoice);
  // With voice data: the note player sings `note` with this character,
  // instrument note_id % 4.
  void Sing(const BoxBaseData& note);

  // Poses: the sing state of a lane; a held sing stays until its end.
  void Sing(int animIndex);
  void SingLongStart(int animIndex);
  void SingLongEnd(int animIndex);
  virtual void MissNote(int lane);
  void PlayAnimationByName(std::string_view name);
  // A beat: the idle state from its start, unless a long sing is held.
  void Tick(int bpm) override;

  // Places and drawing.
  virtual engine::Vec3 GetFootPosition() const;
  // Moves this character by other's foot point minus its own.
  virtual void SetPosition(const Character& other);
  // Moves this character so that its foot point lands on `foot`.
  virtual void SetPosition(engine::Vec3 foot);
  virtual engine::Vec3 GetCenterPosition() const;
  virtual engine::Vec3 GetLeftPosition() const;
  virtual engine::Vec3 GetRightPosition() const;
  // focusTransform, or none.
  virtual engine::Transform* GetFocusTransform() const;
  // The alpha of the looks (the cached sprite renderer, else the one
  // LoadSpriteRenderer would find); 1 without looks. SetAlpha caches them.
  virtual float GetAlpha() const;
  virtual void SetAlpha(float alpha);
  int GetSortingOrder() const;
  void SetSortingOrder(int order);
  // Caches the sprite renderer of this object, else the first one under it
  // (inactive ones included), else the one of the child named "sprite".
  void LoadSpriteRenderer();
  engine::SpriteRenderer* spriteRenderer() const { return spriteRenderer_.get(); }
  void ResetSpritePosition();
  // See the stage description: copies `foot`'s local position to this
  // character's foot point, making one named "foot" when needed.
  void SetFootTransform(const engine::Transform* foot);

  // The settings a stage slot takes over from a swapped-in character.
  virtual void CopyPublicFields(const Character& other);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void PlayState(std::string_view state);
  engine::SpriteRenderer* FirstSpriteRendererUnder() const;
  engine::SpriteRenderer* FindSpriteRenderer() const;
  // A point at mid height of the cached sprite, `across` of its width from
  // the left; the object's position without a cached sprite.
  engine::Vec3 PointOnSprite(float across) const;

  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  bool holdingSing_ = false;
  bool forceVoice_ = false;
  bool fontRead_ = false;
};
