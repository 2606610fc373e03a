#pragma once
// ParticleSystem: emits small quads that fly, fall and fade, drawn by the
// cameras like any renderable.
//
// Timing. While playing, the system runs cycles of `duration` seconds of
// scaled game time (times simulationSpeed), after an optional startDelay.
// Each cycle emits rateOverTime particles per second and fires its bursts at
// their times; a looping system starts a new cycle at the end of each one,
// a non-looping one stops emitting after one cycle and stops playing once
// its last particle dies. The simulation steps in the component's Update,
// so it runs only while the object is active and the component enabled.
//
// Particles. Each is born at the emitter with startLifetime, startSpeed and
// startSize (each a fixed value or a random range), startColor (or, in the
// two-colour mode, a colour drawn between startColor and startColorMax), and a
// direction from the shape: Cone sends them along the object's local +y
// within shapeAngle degrees either side, from a line of shapeRadius either
// side of the centre; Circle sends them outward in every direction from a
// circle of shapeRadius. Gravity pulls along -y at 9.81 x gravityModifier
// units/s². Over its life a particle's colour moves from startColor to
// startColor x endColor and its size to size x endSize when those are set.
//
// Space. Local: particles live in the object's local space and follow it
// (moving, turning, scaling or flipping the object moves them all). World:
// they are placed in the world when born and stay there.
//
// Drawing: one draw call for the whole system (one draw-list record of kind
// Mesh named after the object), each particle an axis-aligned square of its
// size in world units, textured with `sprite` or, without one, a soft round
// dot; tinted by the material colour.
//
// Playing: playOnAwake plays each time the object is enabled; disabling
// stops and clears. Randomness is seeded from randomSeed (the same seed
// repeats the same particles).
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Cone, Circle };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A value drawn uniformly from [min, max] for each particle.
struct ParticleRange {
  float min = 0, max = 0;
  constexpr ParticleRange() = default;
  constexpr ParticleRange(float value) : min(value), max(value) {}
  constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  float time = 0;       // seconds into the cycle
  int count = 30;
  int cycles = 1;       // times it fires per cycle
  float interval = 0.01f;  // seconds between its firings
};

struct Particle {
  Vec3 position;  // local or world, as simulationSpace says
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
};

class ParticleSystem : public Renderable {
  ENGINE_COMPONENT(ParticleSystem)

 public:
  ParticleSystem() = default;

  // Main settings.
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float startDelay = 0;
  ParticleRange startLifetime{5};
  ParticleRange startSpeed{5};
  ParticleRange startSize{1};
  Color startColor = Color::White();
  // Two-colour mode: each particle starts at one random point between
  // startColor and startColorMax (the same point for every channel).
  bool startColorRandomBetweenTwo = false;
  Color startColorMax = Color::White();
  // Switches the two-colour mode on with the two ends.
  void SetStartColorBetween(Color from, Color to) {
    startColor = from;
    startColorMax = to;
    startColorRandomBetweenTwo = true;
  }
  float gravityModifier = 0;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  float simulationSpeed = 1;
  int maxParticles = 1000;
  uint32_t randomSeed = 1;

  // Emission.
  bool emissionEnabled = true;
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;

  // Shape.
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25;
  float shapeRadius = 0;

  // Over the lifetime (off by default).
  bool colorOverLifetime = false;
  Color endColor{1, 1, 1, 0};
  bool sizeOverLifetime = false;
  float endSize = 0;

  std::shared_ptr<Sprite> sprite;

  // Playback. With children: the systems on this object's children too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  // Removes every particle alive (playback state is kept).
  void Clear(bool withChildren = true);
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  // Advances the simulation by `seconds` (Update does this each frame).
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // A particle's world position.
  Vec3 WorldPosition(const Particle& p) const;

  // Lifecycle and drawing.
  void OnEnable() override;
  void OnDisable() override;
  // A copy (a pooled effect, made while its scene loads) gets its storage
  // here, so its first play does not grow it in a played frame.
  void RemapReferences(const CloneMap& map) override;
  void Update() override;
  Rect bounds() const override;
  bool HasContent() const override { return !particles_.empty(); }
  void Draw(RenderContext& ctx) const override;

 private:
  template <class F>
  void ForSystems(bool withChildren, F&& apply);
  void Restart();
  // Room for what these settings can have alive at once, and the dot
  // texture when no sprite is set: what a first play and draw would make.
  void MakeRoom();
  void EmitOne();
  void FireBursts(float from, float to, bool includeFrom);
  float Pick(const ParticleRange& r);
  float WorldSizeScale() const;

  std::vector<Particle> particles_;
  std::mt19937 random_{1};
  bool seeded_ = false;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float delayLeft_ = 0;
  float cycleTime_ = 0;
  bool cycleBegun_ = false;
  double emitCarry_ = 0;
  mutable std::shared_ptr<Texture2D> dot_;
  // Draw's quads, kept across frames.
  mutable std::vector<Vertex2D> vertices_;
  mutable std::vector<int> indices_;
};

}  // namespace engine
