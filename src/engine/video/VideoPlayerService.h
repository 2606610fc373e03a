#pragma once
// VideoPlayerService: steps every enabled VideoPlayer of a world once per
// frame, at the AfterTime stage, so that all players have advanced before any
// Update reads them. Players add themselves when enabled; nothing to wire.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class VideoPlayer;

class VideoPlayerService final : public WorldService {
 public:
  explicit VideoPlayerService(World& world);
  ~VideoPlayerService() override;

  void Add(VideoPlayer& player);
  void Remove(VideoPlayer& player);

  // Whether players wait for their decoders each frame (exact pictures on a
  // virtual clock). Default: when the world has no backend or a headless one;
  // set `waitForDecoder` to decide either way.
  bool waitsForDecoder() const;
  std::optional<bool> waitForDecoder;

 private:
  void Step();

  World& world_;
  Subscription hook_;
  std::vector<Ref<VideoPlayer>> players_;
  std::vector<Ref<VideoPlayer>> stepping_;  // Step's copy of players_
};

}  // namespace engine
