#pragma once
// BoxBase: a note on screen, pooled (PoolItemMonoBehaviour). It keeps its
// chart note, lane, side, length and touch state, and the chain of boxes
// spawned before and after it. The controller places it (initBox) and
// scales it to its note's length (setScaleBox); the touch, judging and
// miss work adds its frame checks.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/PoolItemMonoBehaviour.h"

class BoxBaseData;
class GameController;

class BoxBase : public PoolItemMonoBehaviour {
  ENGINE_COMPONENT(BoxBase)

 public:
  // Scaled length of a box that is drawn as a short note.
  static constexpr float kShortScale = 1.0f;

  engine::Ref<GameController> gameController;
  std::shared_ptr<BoxBaseData> boxBaseData;
  int index = 0;  // the spawn count when it was made
  int lane = 0;
  int noteId = 0;
  int midi = 0;
  bool isOpponent = false;
  bool isShow = true;
  bool isDownToUp = false;
  std::string noteTag;
  float startTime = 0;
  float length = 0;        // seconds
  float scaledLength = 0;  // world units
  float sizeY = 0;         // drawn height in world units
  bool isLongNote = false;
  bool isLastBox = false;
  bool ignoreTouch = false;
  bool isTouched = false;
  bool isTouchEnded = false;
  bool canTouchLong = false;
  engine::Ref<BoxBase> previousBox;
  engine::Ref<BoxBase> nextBox;
  engine::Ref<BoxBase> relationshipBox;

  void SetInfo(GameController* controller);
  void initBox(int boxIndex, float noteLength, engine::Vec3 localPosition, int boxLane, int id, bool opponent,
               bool show, const std::string& tag, float start, int boxMidi);
  // A long note from DEFAULT_BOX_SIZE_OF_NOTE_SINGLE on; below it the box
  // is drawn at its short size.
  void setScaleBox(float scaled);
  // Shortens a long note to `scaled` world units.
  void SetScaleBoxForLongNote(float scaled);
  void reset();

  void RemapReferences(const engine::CloneMap& map) override;
};
