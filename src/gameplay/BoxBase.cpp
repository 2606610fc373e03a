#include "gameplay/BoxBase.h"

#include "chart/BoxBaseData.h"
#include "engine/core/GameObject.h"
#include "gameplay/GameController.h"

void BoxBase::SetInfo(GameController* controller) { gameController = engine::Ref<GameController>(controller); }

void BoxBase::initBox(int boxIndex, float noteLength, engine::Vec3 localPosition, int boxLane, int id, bool opponent,
                      bool show, const std::string& tag, float start, int boxMidi) {
  reset();
  boxID = boxIndex;
  midiLengthNote = noteLength;
  lane = boxLane;
  noteId = id;
  isOpponent = opponent;
  isShowNote = show;
  noteTag = tag;
  noteStartTime = start;
  midi = boxMidi;
  transform()->set_localPosition(localPosition);
}

void BoxBase::setScaleBox(float scaled) {
  scaledLength = scaled;
  isLongNote = scaled >= GameController::DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
  sizeY = isLongNote ? scaled : kShortScale;
  const engine::Vec3 scale = transform()->localScale();
  transform()->set_localScale({scale.x, sizeY, scale.z});
}

void BoxBase::SetScaleBoxForLongNote(float scaled) {
  if (!isLongNote) return;
  setScaleBox(scaled);
}

void BoxBase::reset() {
  isLastBox = ignoreTouch = isTouched = isTouchEnded = canTouchLong = false;
  previousBox = nextBox = relationshipBox = engine::Ref<BoxBase>();
}

// The hit and release steps of the box itself are still to come; until then
// a touch leaves the box as it was.
bool BoxBase::touchedBox(float /*offset*/, float /*containerY*/) { return false; }
void BoxBase::touchEnd() {}

void BoxBase::RemapReferences(const engine::CloneMap& map) {
  map.Remap(gameController);
  map.Remap(previousBox);
  map.Remap(nextBox);
  map.Remap(relationshipBox);
  map.Remap(lineObj);
  map.Remap(icon);
  map.Remap(line);
  map.Remap(lineEnd);
  map.Remap(touchEffPrefab);
}
