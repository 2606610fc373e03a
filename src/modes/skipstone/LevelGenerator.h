#pragma once
// LevelGenerator: lays the Skipstone road out ahead of the ball: one
// platform per note of the player's side (GetNextNote of the game
// controller), in one of five lanes, at the depth the ball will have
// reached 0.2 s of song time after the note, each with a wide back platform
// beneath it. It keeps `platformsDrawn` platforms on the road: at every
// landing the oldest is recycled and one more is placed at the far end.
//
// Lanes: the first platform of a road is in lane 2 at the song's start
// time, without a note. Equal note ids, or 1 and 2, keep the lane; other
// ids turn the road right for a higher id and left for a lower one, by a
// step that grows with the time since the previous platform (ChooseLane),
// held within lanes 0 to 4. A note less than minNoteGap after the previous
// platform gets none (it is taken all the same). Past the last note, and
// wherever Init runs out of notes, platforms without a note stand 30 s
// apart, so the road always holds `platformsDrawn` platforms once Init has
// run (the ball reads the first two and GetNextPlatform the third).
//
// A placement after Init may take a moving platform (tagged "Moving", with
// a MovingLoop) when the notes around it leave at least 0.5 s on both
// sides, by a chance that starts at 1 in 100, grows by 30 points with every
// refusal and falls back to 31 after a moving one (it carries over to the
// next road). Lanes and chances come from RandomUtil, so a fixed seed
// repeats the road. Each placement writes the info line
// "Skipstone platform <placed> lane <l> time <t> moving <0|1>".
//
// Every physics step the platforms 80 units or more ahead of the ball are
// hidden, the others shown. Nothing is allocated per placement once the
// pools and the two lists have grown.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "modes/skipstone/DNBChangeLaneConfig.h"
#include "modes/skipstone/LaneChoice.h"
#include "modes/skipstone/TileNote.h"

namespace Skipstone {

class Platform;
class Player;
class Pool;
class SkipstoneGameController;

class LevelGenerator : public engine::Component {
  ENGINE_COMPONENT(LevelGenerator)

 public:
  static constexpr int DIRECTION_LEFT = 0;
  static constexpr int DIRECTION_RIGHT = 1;
  static constexpr int LANE_0 = 0, LANE_1 = 1, LANE_2 = 2, LANE_3 = 3, LANE_4 = 4;
  static constexpr std::string_view kMovingTag = "Moving";
  static constexpr std::string_view kPlacementLinePrefix = "Skipstone platform ";
  // Seconds between platforms without a note.
  static constexpr float kFillerGap = 30;
  static constexpr int kMaxInitFailures = 50;
  // Ahead of the ball from this far on, a platform is hidden.
  static constexpr float kVisibleAhead = 80;
  static constexpr engine::Vec3 kBackScale{4.5f, 1, 1};
  static constexpr float kBackHeight = -0.2f;
  // The timing used when no range of the tuning matches the player.
  static constexpr DNBChangeLaneConfig kFallbackLaneChange{0, 0, 1.5f, 0.9f, 0.4f, 0.2f};

  int platformsPassed = 0;  // placed since the component was made
  int platformsDrawn = 7;
  engine::Ref<Player> player;
  engine::Ref<Pool> platformPool;
  engine::Ref<Pool> movingPlatformPool;
  engine::Ref<Pool> platformBackPool;
  engine::Ref<SkipstoneGameController> gameController;
  int placedCount = 0;  // since the last Init
  float lastPlatformTime = 0;
  std::vector<engine::Ref<engine::GameObject>> activePlatforms;  // oldest first
  std::vector<engine::Ref<engine::GameObject>> backPlatforms;    // one per active platform
  DNBChangeLaneConfig laneChangeConfig;
  std::array<float, 5> laneX{-4, -2, 0, 2, 4};
  float movingChance = 0;  // percent

  // Recycles the road and places the first platformsDrawn platforms.
  void Init();
  // Fills the moving platforms' pool to a whole road of them, so a run of
  // moving platforms never makes one in play. Run as play starts, after the
  // road and theme are drawn: the copies it makes draw their swing from the
  // shared random source as they wake.
  void FillMovingPlatformPool();
  // Recycles the oldest platform, places one more at the far end and
  // answers the ball's next target (index 1 of the road afterwards).
  engine::Transform* GetNextPlatform();
  engine::Transform* GetSpecificPlatform(int index) const;
  engine::Transform* GetSpecificPlatformBack(int index) const;
  // The platform's lane and depth, from the last platform of the road.
  void Reposition(engine::GameObject& platform);
  LaneChoice ChooseLane(const engine::GameObject* previous, const engine::GameObject& platform) const;
  bool IsPlatformMoving(float gapAfter, float gapBefore);
  bool IsProbabilityMovingNote(int roll);
  // The lane-change timing of the player's experience.
  void InitPlatformPosXConfig();

  void Start() override;
  void FixedUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // One platform from `pool` at time t for note n (none: no note), with its
  // back platform; `spawn` fires the platform's "Spawn".
  void Place(Pool& pool, const std::shared_ptr<TileNote>& note, float time, bool spawn);
  void Dress(Platform& platform, const TileNote& note) const;
  void Recycle(engine::GameObject* platform);
  void RecycleBack(engine::GameObject* back);
  // The next note of the player's side, or none.
  std::shared_ptr<TileNote> NextNote();
  std::shared_ptr<TileNote> PeekNote() const;
  bool PlayerSide() const;

  // The placement line, written into one kept buffer (a placement allocates
  // nothing once it has grown).
  std::string placementLine_;
};

}  // namespace Skipstone
