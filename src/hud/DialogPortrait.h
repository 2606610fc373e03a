#pragma once
// DialogPortrait: a dialogue box's speaker picture. Each time its object
// shows, its image takes the face (icon) of its side's character on the
// running game's stage: the player's character for the player's side, the
// opponent otherwise. Outside a game, or for a character without a face,
// the image keeps what it showed before.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class DialogPortrait : public engine::Component {
  ENGINE_COMPONENT(DialogPortrait)

 public:
  engine::Ref<engine::Image> image;
  bool isPlayerSide = false;

  void OnEnable() override;

  void RemapReferences(const engine::CloneMap& map) override { map.Remap(image); }
};
