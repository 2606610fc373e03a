#pragma once
// TestCharacterController: plays a stage character's sing, long-sing and
// miss animations from the keyboard, to look at a character without a song.
//
// Before its first frame it takes the first active Character of the scene;
// a scene without one logs the error "TestCharacterController: no
// character" and the keys then do nothing.
//
// Keys, every frame in this order:
//   1. the top-row digits pressed: 0 hold mode, 1 sing mode, 2 miss mode
//      (checked 0, 1, 2, so the later wins in one frame);
//   2. the arrows pressed, left, down, up, right (directions 0..3): in sing
//      mode Sing, in miss mode MissNote, in hold mode SingLongStart;
//   3. the arrows released, in the same order: in hold mode SingLongEnd,
//      otherwise nothing (so an arrow held while the mode changes ends no
//      long sing).
// The first arrow press puts a beat clock (BPMTick, 100 bpm: a tick every
// 0.6 s) on this object with the character on it, so from then on the
// character goes back to its idle on the beat; later presses reuse it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/Character.h"

class TestCharacterController : public engine::Component {
  ENGINE_COMPONENT(TestCharacterController)

 public:
  static constexpr int kBeatsPerMinute = 100;

  engine::Ref<Character> character;
  bool isSingMode = false;
  bool isMissMode = false;

  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void PressDirection(int direction);
  void ReleaseDirection(int direction);
  void StartBeatClock();
};
