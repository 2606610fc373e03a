/*
 * Emits, ages and draws particles as flat quads. Play, Stop and Pause only set flags and timers;
 * Simulate, run each frame from Update, reads them, first ageing and moving the live particles and
 * then emitting new ones by rate and by burst through EmitOne. Positions are stored in the space
 * simulationSpace names, so EmitOne, WorldPosition, bounds and Draw have to agree on where the
 * transform's scale is applied. Draw fills vertex and index buffers that are kept between frames
 * and sized ahead by MakeRoom.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kDotSize = 16;

std::shared_ptr<Texture2D> MakeDot() {
  auto tex = std::make_shared<Texture2D>(kDotSize, kDotSize);
  tex->name = "ParticleDot";
  float c = (kDotSize - 1) * 0.5f;
  for (int y = 0; y < kDotSize; ++y)
    for (int x = 0; x < kDotSize; ++x) {
      // Distance from the middle in units of 8 pixels (c is 7.5). Pixel (7, 7) gets d of about
      // 0.09 and alpha 0.95, while a corner has d of about 1.33 and is clamped to clear. The
      // square root below makes the fade fuller towards the rim.
      float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / (c + 0.5f);
      float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      tex->SetPixel(x, y, {1, 1, 1, std::sqrt(a)});
    }
  tex->Apply();
  return tex;
}

// Fades from a to the product a * b, so b tints the start colour instead of replacing it.
Color Scaled(Color a, Color b, float t) { return Color::Lerp(a, a * b, t); }

}  // namespace

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& apply) {
  if (withChildren && gameObject()) {
    // Playing, stopping and clearing change flags and particle lists, never
    // the tree, so the systems are visited in place instead of gathered into
    // a new list on every play.
    gameObject()->VisitTree(true, [&apply](const GameObject& go) {
      go.ForEachComponent<ParticleSystem>(apply);
      return true;
    });
  } else {
    apply(*this);
  }
}

void ParticleSystem::Restart() {
  // Seeded only once, so a replay continues the random sequence instead of repeating the first
  // run. Particles still alive are left as they are.
  if (!seeded_) {
    random_.seed(randomSeed);
    seeded_ = true;
  }
  playing_ = true;
  emitting_ = true;
  paused_ = false;
  delayLeft_ = std::max(0.0f, startDelay);
  cycleTime_ = 0;
  cycleBegun_ = false;
  emitCarry_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) {
    // A system counts as playing until its last particle is gone, so Play on one that has finished
    // emitting only lifts a pause and does not restart it.
    if (ps.playing_) {
      ps.paused_ = false;
    } else {
      ps.Restart();
    }
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForSystems(withChildren, [behavior](ParticleSystem& ps) {
    ps.playing_ = false;
    ps.emitting_ = false;
    // Simulate does not look at playing_, so with the pause lifted the remaining particles live
    // out their time unless they are cleared below.
    ps.paused_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) {
    if (ps.playing_) ps.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  // Emit works without Play, so Restart may not have seeded the generator yet.
  if (!seeded_) {
    random_.seed(randomSeed);
    seeded_ = true;
  }
  for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::Pick(const ParticleRange& r) {
  // An empty or reversed range gives min and draws no random number; the distribution requires min
  // not to exceed max.
  if (r.max <= r.min) return r.min;
  return std::uniform_real_distribution<float>(r.min, r.max)(random_);
}

float ParticleSystem::WorldSizeScale() const {
  const Transform* t = transform();
  if (!t) return 1;
  Vec3 s = t->lossyScale();
  return std::max(std::fabs(s.x), std::fabs(s.y));
}

void ParticleSystem::EmitOne() {
  // At the limit new particles are dropped, not queued. A negative maxParticles counts as 0.
  if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
  Vec3 origin, direction;
  if (shape == ParticleShape::Circle) {
    // Particles start on the rim and fly outwards.
    float a = Pick({0, 360}) * kDeg2Rad;
    direction = {std::cos(a), std::sin(a), 0};
    origin = direction * shapeRadius;
  } else {
    // Angle 0 points up along y and positive angles lean left; the start point is picked along a
    // line of half width shapeRadius.
    float a = Pick({-shapeAngle, shapeAngle}) * kDeg2Rad;
    direction = {-std::sin(a), std::cos(a), 0};
    origin = {Pick({-shapeRadius, shapeRadius}), 0, 0};
  }
  Particle p;
  p.lifetime = std::max(0.0f, Pick(startLifetime));
  p.size = Pick(startSize);
  p.color = startColorRandomBetweenTwo ? Color::Lerp(startColor, startColorMax, Pick({0, 1})) : startColor;
  float speed = Pick(startSpeed);
  const Transform* t = transform();
  if (simulationSpace == ParticleSimulationSpace::World && t) {
    Vec3 at = t->TransformPoint(origin);
    // Sending two points through the transform gives the turned direction. Dividing by its length
    // leaves the speed unscaled, and a transform that flattens the direction to nothing gives zero
    // velocity.
    Vec3 towards = t->TransformPoint(origin + direction) - at;
    float len = towards.Length();
    p.position = at;
    p.velocity = len > 0 ? towards * (speed / len) : Vec3{};
    // World particles take the scale here, once; bounds and Draw apply it only to local ones.
    p.size *= WorldSizeScale();
  } else {
    p.position = origin;
    p.velocity = direction * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::FireBursts(float from, float to, bool includeFrom) {
  for (const ParticleBurst& b : bursts)
    for (int k = 0; k < std::max(0, b.cycles); ++k) {
      float at = b.time + static_cast<float>(k) * b.interval;
      // The span excludes its start, so a burst on the border of two steps fires once. With time
      // 0, interval 0.5 and 3 cycles, a first step from 0 to 0.5 fires at 0 and 0.5, and the next
      // to 1 only at 1. includeFrom lets the burst at the very start of a cycle through.
      if ((at > from || (includeFrom && at >= from)) && at <= to)
        for (int i = 0; i < b.count; ++i) EmitOne();
    }
}

void ParticleSystem::Simulate(float seconds) {
  if (paused_) return;
  float dt = seconds * simulationSpeed;
  // A simulationSpeed of 0 or less freezes particles and emission alike.
  if (dt <= 0) return;

  float pull = kGravity * gravityModifier * dt;
  // Runs before emission, so particles born in this call are first aged and moved in the next one.
  // Velocity changes before position, and the pull acts along y of the simulation space.
  std::erase_if(particles_, [&](Particle& p) {
    p.age += dt;
    if (p.age >= p.lifetime) return true;
    p.velocity.y -= pull;
    p.position += p.velocity * dt;
    return false;
  });

  if (emitting_) {
    // The part of the step not yet used: a delay of 0.3 in a step of 0.5 leaves 0.2 for emitting.
    float left = dt;
    if (delayLeft_ > 0) {
      float used = std::min(delayLeft_, left);
      delayLeft_ -= used;
      left -= used;
    }
    // Cycle by cycle, so a long frame still fires each cycle's bursts.
    for (int guard = 0; emitting_ && delayLeft_ <= 0 && guard < 64; ++guard) {
      // At most 64 cycles run per call, which bounds the work when duration is tiny; time left
      // after that is dropped.
      bool first = !cycleBegun_;
      cycleBegun_ = true;
      float from = cycleTime_;
      float to = std::min(duration, from + left);
      if (emissionEnabled) {
        // The fraction is carried over so that low rates still emit. At 10 per second and steps of
        // 0.25, the first gives 2.5, so 2 particles and 0.5 carried; the next reaches 3 and emits
        // 3.
        emitCarry_ += static_cast<double>(rateOverTime) * (to - from);
        int n = static_cast<int>(std::floor(emitCarry_));
        emitCarry_ -= n;
        for (int i = 0; i < n; ++i) EmitOne();
        FireBursts(from, to, first);
      }
      left -= to - from;
      cycleTime_ = to;
      if (cycleTime_ >= duration) {
        if (!looping) {
          emitting_ = false;
          break;
        }
        cycleTime_ = 0;
        // Makes the next cycle include its start again, so bursts at time 0 fire in each loop.
        cycleBegun_ = false;
        // A zero duration uses up no time, so the loop would otherwise spin to its guard; this way
        // it runs one cycle per call.
        if (duration <= 0) break;
      }
      if (left <= 0) break;
    }
  }
  // Emission has ended, but the system counts as playing until the last particle dies.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::MakeRoom() {
  int burst = 0;
  for (const ParticleBurst& b : bursts) burst += std::max(0, b.count) * std::max(0, b.cycles);
  const float lifetime = std::max(startLifetime.min, startLifetime.max);
  const double flow = emissionEnabled ? std::ceil(double(std::max(0.0f, rateOverTime)) * std::max(0.0f, lifetime)) : 0;
  // Estimates the most particles alive at once, within maxParticles. Bursts of 10 in 2 cycles plus
  // 5 per second living 2 seconds give 20 + 10 + 1 = 31, with 4 vertices and 6 indices each. It is
  // only a reservation: the lists still grow if the settings are raised later.
  const size_t room = size_t(std::clamp(double(burst) + flow + 1, 0.0, double(std::max(0, maxParticles))));
  particles_.reserve(room);
  vertices_.reserve(room * 4);
  indices_.reserve(room * 6);
  // Made ahead so the first Draw need not build it; Draw keeps its own check in case the sprite is
  // removed later.
  if (!(sprite && sprite->texture()) && !dot_) dot_ = MakeDot();
}

void ParticleSystem::RemapReferences(const CloneMap&) { MakeRoom(); }

void ParticleSystem::OnEnable() {
  MakeRoom();
  // Applies at each enable, not just the first. OnDisable stops and clears, so the system then
  // starts afresh.
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, ParticleStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  const Transform* t = transform();
  if (simulationSpace == ParticleSimulationSpace::World || !t) return p.position;
  return t->TransformPoint(p.position);
}

Rect ParticleSystem::bounds() const {
  if (particles_.empty()) return {};
  float scale = simulationSpace == ParticleSimulationSpace::Local ? WorldSizeScale() : 1.0f;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool firstPoint = true;
  for (const Particle& p : particles_) {
    Vec3 w = WorldPosition(p);
    float h = std::fabs(p.size) * scale * 0.5f;
    if (firstPoint) {
      // The first particle sets the box; growing it from the zeros above would always take in the
      // origin.
      x0 = w.x - h, x1 = w.x + h, y0 = w.y - h, y1 = w.y + h;
      firstPoint = false;
    } else {
      x0 = std::min(x0, w.x - h), x1 = std::max(x1, w.x + h);
      y0 = std::min(y0, w.y - h), y1 = std::max(y1, w.y + h);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void ParticleSystem::Draw(RenderContext& ctx) const {
  if (particles_.empty()) return;
  std::shared_ptr<Texture2D> texture;
  Rect uv{0, 0, 1, 1};
  if (sprite && sprite->texture()) {
    texture = sprite->texture();
    uv = sprite->uvRect();
  } else {
    if (!dot_) dot_ = MakeDot();
    texture = dot_;
  }
  float scale = simulationSpace == ParticleSimulationSpace::Local ? WorldSizeScale() : 1.0f;
  std::vector<Vertex2D>& vertices = vertices_;
  std::vector<int>& indices = indices_;
  vertices.clear();
  indices.clear();
  for (const Particle& p : particles_) {
    // A particle with no lifetime counts as fully aged, which avoids dividing by zero.
    float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    Color c = colorOverLifetime ? Scaled(p.color, endColor, life) : p.color;
    float size = p.size * scale * (sizeOverLifetime ? Lerp(1.0f, endSize, life) : 1.0f);
    if (c.a <= 0 || size <= 0) continue;
    Vec3 w = WorldPosition(p);
    float h = size * 0.5f;
    int base = static_cast<int>(vertices.size());
    // The quad is laid out along the world axes, so turning the transform moves local particles
    // but does not tilt them. The lower corners take the larger v, as the image's v runs
    // downwards.
    vertices.push_back({ctx.WorldToScreen({w.x - h, w.y - h, w.z}), {uv.x, uv.y + uv.height}, c});
    vertices.push_back({ctx.WorldToScreen({w.x - h, w.y + h, w.z}), {uv.x, uv.y}, c});
    vertices.push_back({ctx.WorldToScreen({w.x + h, w.y + h, w.z}), {uv.x + uv.width, uv.y}, c});
    vertices.push_back({ctx.WorldToScreen({w.x + h, w.y - h, w.z}), {uv.x + uv.width, uv.y + uv.height}, c});
    // Two triangles sharing the diagonal from corner 0 to 2; the second quad, with base 4, gets 4,
    // 5, 6 and 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  }
  if (vertices.empty()) return;
  DrawInfo info;
  info.kind = DrawKind::Mesh;
  info.name = gameObject() ? std::string_view(gameObject()->name()) : std::string_view{};
  info.source = handle();
  info.sortingLayerID = sortingLayerID();
  info.sortingOrder = sortingOrder;
  ctx.DrawTriangles(texture, vertices, indices, info, materialColor(), blendMode());
}

}  // namespace engine
