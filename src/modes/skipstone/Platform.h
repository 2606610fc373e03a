#pragma once
// Platform: a stepping platform of the Skipstone road, or the back platform
// beneath one. The level generator dresses it (note, time, lane, icon and
// colour) when it places it; the ball plays its feedback: "Hit" on its
// animator when the ball lands, "Perfect" after it for a close landing, and
// on the back platform a flash when the ball misses the platform above. The
// flash is made with the platform and replayed at every miss.
// Nothing is cleared when a platform is recycled: a platform placed again
// without a note keeps the icon, colour and noteID of its last use.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "modes/skipstone/TileNote.h"

namespace Skipstone {

class Platform : public engine::Component {
  ENGINE_COMPONENT(Platform)

 public:
  static constexpr const char* kHitTrigger = "Hit";
  static constexpr const char* kPerfectTrigger = "Perfect";
  static constexpr const char* kSpawnTrigger = "Spawn";
  // The icon's place over the platform: its height, and its depth when the
  // icon stands on its bottom edge (pivot y 0).
  static constexpr float kIconHeight = 0.23f;
  static constexpr float kStandingIconDepth = -1.6f;
  // The miss flash: up and down, this long each way, this many times.
  static constexpr float kFlashHalfSeconds = 0.1f;
  static constexpr int kFlashCount = 3;

  engine::Ref<engine::Animator> anim;
  std::vector<std::shared_ptr<engine::Sprite>> noteSprites;  // by lane, for SetSprite(noteId)
  engine::Ref<engine::SpriteRenderer> sprite;                // the note icon
  float timePlay = 0;  // seconds of song time the platform stands for
  int currentLane = 0;
  int noteID = 0;
  std::shared_ptr<TileNote> noteData;  // none for the first platform and the filler ones
  engine::Ref<engine::MeshRenderer> meshRenderer;  // the miss flash (back platforms)

  // The icon given, over the platform; noteID = noteId.
  void SetSprite(int noteId, std::shared_ptr<engine::Sprite> icon);
  // The icon of `noteSprites` for noteId mod 4 (noteID takes the lane).
  void SetSprite(int noteId);
  // The icon's colour becomes c's, its alpha kept.
  void SetSpriteColor(engine::Color c);
  void Hit(bool perfect);
  // The flash of the mesh (from its start again when already flashing),
  // ending transparent; nothing without a mesh.
  void PlayFailEff();
  // Ends a flash where it stands and leaves the mesh transparent.
  void Reset();

  // The flash played at a miss, once made (empty before).
  const engine::Sequence& flash() const { return flash_; }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Makes the flash, paused at its start, unless it is kept already.
  void PrepareFlash();

  engine::Sequence flash_;
};

}  // namespace Skipstone
