#pragma once
// BoxBase: a note on screen, pooled (PoolItemMonoBehaviour). It keeps its
// chart note, lane, side, length and touch state, and the chain of boxes
// spawned before and after it. The controller places it (initBox) and
// scales it to its note's length (setScaleBox); from then on the box checks
// itself every frame while the game plays: its miss, its leaving the screen,
// its reaching the hit line (the opponent's notes and bot play touch
// themselves there) and the end of a held long note. The controller's input
// touches, holds and releases it (touchedBox, longTouchedBox, touchEnd).
//
// Decisions:
// - The reveal on the next fixed step only shows the icon (of a shown,
//   untouched box); it never clears the touch state, so a box touched in
//   its first frame stays touched.
// - A long box whose end is already past the line when touched is released
//   after its long sing and lane loop have started, so the release ends
//   both.
// - Hold effects appear on the hit line at the box's x, where the finger
//   holds the note.
// - In the two-player layout every sprite of the icon, line and end cap
//   (their children too) follows the layout's mask, which frames the upper
//   half: a falling box shows only outside it, a rising box only inside, so
//   each stays in its own half, past its hit line too. Every other box is
//   unmasked; each initBox sets the value anew, so a pooled box never keeps
//   another mode's or side's.
#include <memory>
#include <string>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/HitRating.h"
#include "ui/PoolItemMonoBehaviour.h"

class BoxBaseData;
class GameController;

class BoxBase : public PoolItemMonoBehaviour {
  ENGINE_COMPONENT(BoxBase)

 public:
  // Scaled length of a box that is drawn as a short note.
  static constexpr float kShortScale = 1.0f;

  // Half width of a note in the hit tests, the extra half width of the
  // loose test, the hold distance between two hold effects and the lift
  // of a box's top when its end is tested against the hit line.
  static constexpr float SIZE_X = 0.79f;
  static constexpr float EXTRA_X = 0.3f;
  static constexpr float SIZE_Y_SHOW_EFFECT = 3.0f;
  static constexpr float TOP_Y_OFFSET = 0.0f;

  // Per-lane sprites for the icon, body line and end cap of each side;
  // set on the templates.
  std::vector<std::shared_ptr<engine::Sprite>> iconSpriteList;
  std::vector<std::shared_ptr<engine::Sprite>> iconSpriteListOpponent;
  std::vector<std::shared_ptr<engine::Sprite>> lineSpriteList;
  std::vector<std::shared_ptr<engine::Sprite>> lineSpriteListOpponent;
  std::vector<std::shared_ptr<engine::Sprite>> lineEndSpriteList;
  std::vector<std::shared_ptr<engine::Sprite>> lineEndSpriteListOpponent;
  int boxID = 0;  // the spawn count after this box, from 1
  bool isTouched = false;
  bool canTouchLong = false;
  float sizeY = 0;              // drawn length in world units
  bool isBoxTouchFail = false;  // template: while set the box does nothing in its step
  float startTouchPositionY = 0;
  std::string noteTag;
  float noteStartTime = 0;
  int noteId = -1;
  int midi = 0;
  float midiLengthNote = 0;  // seconds
  engine::Ref<BoxBase> relationshipBox;
  engine::Ref<engine::GameObject> lineObj;
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::SpriteRenderer> line;
  engine::Ref<engine::SpriteRenderer> lineEnd;
  bool isLastBox = false;
  engine::Ref<GameController> gameController;
  float touchOffset = 0;
  float touchContainerY = 0;
  float heldLength = 0;
  bool isTouchEnded = false;
  bool isExitedBottom = false;
  bool isTriggerPerfect = false;
  bool isTriggerMissed = false;
  bool isRatingShown = false;
  HitRating hitRating = HitRating::BAD;
  int lane = 0;
  bool isOpponent = false;
  engine::Ref<BoxBase> nextBox;
  engine::Ref<BoxBase> previousBox;
  bool isShowNote = true;
  int animIndex = 0;
  bool isMustTouch = true;  // template
  float lastHoldEffectLength = 0;
  bool isMustTouchExactly = false;  // template
  engine::Ref<engine::GameObject> touchEffPrefab;  // template; none: the controller's
  int priorityCheckTouch = 10;  // template; smaller first
  bool isNoteDownToUp = false;
  bool ignoreTouch = false;
  int touchIndex = -1;
  engine::Color customColor;
  std::shared_ptr<BoxBaseData> boxBaseData;
  engine::Event<> onInit;
  engine::Event<> onPerfectLine;
  engine::Event<> onMiss;
  engine::Event<> onTap;
  int iconSortingOrder = 0;
  int lineSortingOrder = 0;
  int lineEndSortingOrder = 0;
  bool isSortingOrderCached = false;
  int linePressSortingOrder = 99;
  int lineEndPressSortingOrder = 100;

  float scaledLength = 0;  // world units before the short-box rule
  bool isLongNote = false;

  void SetInfo(GameController* controller);
  // Prepares a box taken from its pool: clears its touch state, stores the
  // note, places it, dresses it (lane sprites, colour, sorting orders) and
  // raises onInit.
  void initBox(int newBoxID, float newMidiLengthNote, engine::Vec3 localPosition, int newLane, int newAnimIndex,
               bool opponent, bool showNote, const std::string& tag, float startTime, int newNoteId, int newMidi);
  // A long note from DEFAULT_BOX_SIZE_OF_NOTE_SINGLE on; below it the box
  // is drawn at its short size. A box with a body (lineObj) keeps its head
  // and cap at their own size and stretches only the body, from the head's
  // centre along the way the note comes from (up for a falling note, down
  // for a rising one); a short length hides the body. A box without one is
  // stretched whole.
  void setScaleBox(float scaled);
  // Shortens a long note to `scaled` world units.
  void SetScaleBoxForLongNote(float scaled);
  void reset();

  // The hit: false when already touched. touchOffset is the hit line's y
  // minus the box's at the touch, containerY the container's height.
  bool touchedBox(float offset, float containerY);
  // A hold update with the distance the head has travelled past the line.
  void longTouchedBox(float holdDistance);
  // The release of a touched box; scores a player's box.
  void touchEnd();
  // The box has left the screen: back to its pool, counted as passed.
  void endMoving();
  // The miss of an unhit player box that must be touched.
  void TriggerMiss();
  // The two-player layout's miss: handed to the controller while playing.
  void HandleMissNote();
  virtual void OnTriggerPerfect();
  void HandleUpdateForTwoJiverMode();
  // The end of the box (its top, moving down) has reached the hit line.
  bool IsTailPassedLine() const;

  // The box's points: a long box's held length in note heights at the
  // speed a plain game has (the speed boosts' factor taken out), a short
  // box's points times that factor; each with the rating's bonus and the
  // difficulty.
  int calculateScore() const;
  // A length in note units: ceil(len / DBSIZE / 2), from 1 to "MAXHLNC".
  static int calculateLength(float len);
  int TotalTouchedNotes() const;
  HitRating GetBoxState() const { return hitRating; }
  bool IsTouchEnd() const { return isTouched && isTouchEnded; }
  bool IsLongNote() const { return IsLongNote(sizeY); }
  static bool IsLongNote(float size);
  bool IsMustTouch() const { return isMustTouch && !ignoreTouch; }
  bool isBonus() const { return false; }
  float getTopAnchor() const;
  float getTopAnchorLocal() const;
  // Re-applies the lane sprites as if the box belonged to that side.
  void UpdateNoteSprite(bool asOpponent);

  void Update() override;
  void FixedUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ShowHitRating();
  // The exit test of the frame step; true when the box left the screen.
  bool CheckExit();
  void ApplyLaneSprites(int forLane);
  void ApplyCustomColor();
  void ApplySortingOrders();
  void ApplyMaskInteraction();
  // The body `length` world units long from where it starts, its cap kept
  // at its own size at the far end.
  void StretchBody(float length);
  float HitLineY() const;
  float ContainerWorldY() const;

  bool revealPending_ = false;
};
