#pragma once
// TextScoreBonusEffect: the popup of a judged hit: the rating image, the
// running combo in digit images and a small main text (the timing offset).
// It rises, settles, fades and hands itself back to its pool within 1 s.
//
// Two layouts, chosen by the template:
// - full (`container` set): the rating group, the combo group and the main
//   text follow the player's display switches (rating, combo, HUD); at the
//   end of its one sequence `container` goes off, every faded part is put
//   back where it stood at full alpha, and the popup goes back to `pool`;
// - compact (no `container`): the rating image and "x" + combo in the
//   rating's colour, whatever the settings say; it belongs to no pool and
//   only turns its rating image off at the end.
// Handing back never deactivates the popup object itself: the pool's user
// takes it again while it is active.
//
// Its sprites draw on the HUD's sorting layer (GameUIBuilder::kSortingLayer,
// set as it wakes), above the play field's, so a play's sorting order
// places it among popups only and no note covers it.
//
// Digits: the combo is padded to three characters ("7" -> "007"); place i
// shows character i, places beyond the padded length are hidden, so a
// longer combo shows its leading digits. "" and "0" show no digit. A place
// whose character is not 0-9, or whose digit has no image in
// numSpritesSource, is hidden; the other places, the rating and the text
// still play. A template with three places whose group holds a fourth
// child object gets that child as the fourth place when it wakes (or, given
// its parts later, before its first frame).
//
// A play before the last one ended stops that sequence without its end
// step and starts from wherever the parts stand. A rating outside the four
// shows nothing and hands nothing back.
//
// The full layout keeps one tween sequence per rating image (and one for a
// play without an image), built once before play: when the popup wakes, or,
// for a copy made under a stage that is not shown, when its pool makes it
// (PrepareForPlay). Every play restarts the sequence of its image, so
// playing a popup allocates nothing and a sequence is never built twice
// for the same parts. The moves are relative and every part reads its start
// again at each restart, which is what lets a play start from wherever the
// parts stand. A template's number of places fixes what a sequence holds:
// when it changes (the fourth place) they are built again. A caller's own
// image, not one of the four, gets one more sequence, built again only when
// the image changes. The sequences are the popup's own: they are killed
// when it is destroyed (with its scene or by its pool), so none is left
// with the tween engine.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "hud/HitRating.h"
#include "ui/PoolItemMonoBehaviour.h"

class TextScoreBonusEffect : public PoolItemMonoBehaviour {
  ENGINE_COMPONENT(TextScoreBonusEffect)

 public:
  static constexpr float kRise = 0.3f;
  static constexpr float kSettle = 0.2f;
  static constexpr float kMainTextScale = 0.5f;

  engine::Color colorEffectBad = engine::Color::White();
  engine::Color colorEffectCool = engine::Color::White();
  engine::Color colorEffectGood = engine::Color::White();
  engine::Color colorEffectPerfect = engine::Color::White();
  engine::Ref<engine::GameObject> gTextBad;
  engine::Ref<engine::GameObject> gTextCool;
  engine::Ref<engine::GameObject> gTextGood;
  engine::Ref<engine::GameObject> gTextPerfect;
  engine::Ref<engine::GameObject> container;  // none: the compact layout
  engine::Ref<engine::GameObject> ratingContainer;
  engine::Ref<engine::GameObject> comboContainer;
  engine::Ref<engine::Text> mainText;
  std::vector<engine::Ref<engine::SpriteRenderer>> numSprites;  // most significant first
  std::vector<std::shared_ptr<engine::Sprite>> numSpritesSource;  // index = digit

  void PlayEffectByState(HitRating rating, const std::string& combo, const std::string& text, int sortingOrder);
  // The full layout; without `container` the compact one with "x" + combo.
  void PlayTextEffect(engine::GameObject* gTextEffect, const std::string& combo, const std::string& text,
                      engine::Color color, int sortingOrder);
  // The compact layout.
  void PlayTextEffect(engine::GameObject* gTextEffect, const std::string& text, engine::Color color,
                      int sortingOrder);

  // The rating object of the running (or last) play; none before any.
  engine::GameObject* shownRating() const { return gTextEffect_.get(); }

  // Takes the fourth place if the template has one, puts the sprites on
  // the HUD's layer and builds the sequences of the full layout, whether
  // the popup is shown or not; once done, again only when its parts change.
  void PrepareForPlay();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void TakeFourthPlace();
  void ShowRatingOnly(engine::GameObject* gTextEffect, int sortingOrder);
  void ShowDigits(const std::string& combo, int sortingOrder);
  void HideDigits();
  // The kept sequence of a rating image (none: no image), built if needed.
  engine::Sequence& FullSequenceFor(engine::GameObject* rating);
  engine::Sequence BuildFullSequence(engine::GameObject* rating);
  void ForgetFullSequences();
  void EndFullPlay();

  // The images a kept sequence belongs to: the four ratings, then none.
  static constexpr size_t kOwnImages = 5;
  bool IsPrepared() const;

  engine::Ref<engine::GameObject> gTextEffect_;
  float gTextEffPos_ = 0;
  std::vector<float> numSpritePos_;
  std::string padded_;
  std::array<engine::Sequence, kOwnImages> kept_;
  engine::Ref<engine::GameObject> otherImage_;  // a caller's image of its own
  engine::Sequence otherSequence_;
  size_t keptPlaces_ = 0;
  bool prepared_ = false;
  engine::Sequence running_;
};
