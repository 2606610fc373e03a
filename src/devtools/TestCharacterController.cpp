/*
 * Drives a stage character's animations from the keyboard. Start finds the character, and Update
 * turns key presses into a mode and into calls of PressDirection and ReleaseDirection. Two flags
 * hold the mode, with at most one set by the keys; neither set means hold mode.
 */
#include "devtools/TestCharacterController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "gameplay/BPMTick.h"

namespace {

using engine::KeyCode;

// By direction: 0 left, 1 down, 2 up, 3 right.
constexpr KeyCode kArrows[] = {KeyCode::LeftArrow, KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::RightArrow};

}  // namespace

void TestCharacterController::Start() {
  character = engine::Ref<Character>(engine::FindObjectOfType<Character>());
  if (!character) engine::Log::Error("TestCharacterController: no character");
}

void TestCharacterController::Update() {
  if (!character) return;
  if (engine::Input::GetKeyDown(KeyCode::Alpha0)) isSingMode = isMissMode = false;
  if (engine::Input::GetKeyDown(KeyCode::Alpha1)) {
    isSingMode = true;
    isMissMode = false;
  }
  if (engine::Input::GetKeyDown(KeyCode::Alpha2)) {
    isSingMode = false;
    isMissMode = true;
  }
  for (int direction = 0; direction < 4; ++direction)
    if (engine::Input::GetKeyDown(kArrows[direction])) PressDirection(direction);
  // Releases come after presses, so an arrow pressed and released within one frame starts its long
  // sing before ending it.
  for (int direction = 0; direction < 4; ++direction)
    if (engine::Input::GetKeyUp(kArrows[direction])) ReleaseDirection(direction);
}

void TestCharacterController::PressDirection(int direction) {
  if (!character) return;
  if (isSingMode) {
    character->Sing(direction);
  } else if (isMissMode) {
    character->MissNote(direction);
  } else {
    character->SingLongStart(direction);
  }
  // The clock is started in every mode, after the animation call.
  StartBeatClock();
}

void TestCharacterController::ReleaseDirection(int direction) {
  if (character && !isSingMode && !isMissMode) character->SingLongEnd(direction);
}

void TestCharacterController::StartBeatClock() {
  // The component itself records that the clock exists, so a second press adds no second one.
  if (GetComponent<BPMTick>()) return;
  auto* clock = gameObject()->AddComponent<BPMTick>();
  clock->bpm = kBeatsPerMinute;
  // The character is dereferenced here, which relies on the test at the top of PressDirection.
  clock->Add(engine::Ref<engine::GameObject>(character->gameObject()));
}

void TestCharacterController::RemapReferences(const engine::CloneMap& map) { map.Remap(character); }
