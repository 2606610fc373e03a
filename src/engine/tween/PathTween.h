#pragma once
// PathTween: moves a Vec3 property through a path of offsets around the
// value it has when the tween starts, and puts it back there at the end.
// Shakes and punches are such paths: the offsets are made when the tween is
// made (from the world's tween random source, so runs repeat exactly), and
// the tween's ease moves the playhead along them.
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::tweening {

// Offsets visited at equal time steps; the first and last are zero.
// Shake: one point per 1/vibrato seconds, each strength * a direction that
// turns by 180 degrees plus up to `randomness` degrees either way from the
// last one (so the shake keeps crossing its rest point), shrinking to zero
// over the shake when `fadeOut`.
std::vector<Vec3> MakeShakePath(double duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                                std::mt19937& random);
// Punch: a kick towards `punch`, then swings back and forth that shrink to
// zero; `elasticity` (0..1) scales the swings past the rest point.
std::vector<Vec3> MakePunchPath(double duration, Vec3 punch, int vibrato, float elasticity);

class PathTween final : public TweenCore {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(Vec3)>;
  PathTween(Getter getter, Setter setter, std::vector<Vec3> path, double seconds);

 protected:
  void Startup() override;
  void Render(double local, int64_t loop, bool end, bool callbacks) override;

 private:
  Getter getter_;
  Setter setter_;
  std::vector<Vec3> path_;
  Vec3 rest_;
};

}  // namespace engine::tweening
