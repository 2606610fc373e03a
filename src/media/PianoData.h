#pragma once
// PianoData: a note and the region it plays, kept on an object for
// inspection; nothing in the game sets or reads it.
#include "chart/BoxBaseData.h"
#include "engine/core/Component.h"
#include "media/SFZItem.h"

class PianoData : public engine::Component {
  ENGINE_COMPONENT(PianoData)

 public:
  BoxBaseData data;
  SFZItem sfzItem;
};
