/*
 * Keeps a list of listener objects and ticks them from a clock. Update feeds AdvanceTo, which
 * compares the time with the next beat's threshold and calls TickListeners once that is passed.
 */
#include "gameplay/BPMTick.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "ui/IBeatTickListener.h"

namespace {

bool HasListener(const engine::GameObject* object) {
  return object && object->GetComponent<IBeatTickListener>() != nullptr;
}

}  // namespace

void BPMTick::Add(const engine::Ref<engine::GameObject>& object) {
  if (!HasListener(object.get())) return;
  if (std::find(listTick.begin(), listTick.end(), object) != listTick.end()) return;
  listTick.push_back(object);
}

void BPMTick::Remove(const engine::Ref<engine::GameObject>& object) {
  if (!HasListener(object.get())) return;
  std::erase(listTick, object);
}

void BPMTick::AddRange(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& object : objects) Add(object);
}

void BPMTick::Update() {
  AdvanceTo(elapsedTime + engine::Time::deltaTime());
}

void BPMTick::AdvanceTo(double elapsed) {
  elapsedTime = elapsed;
  if (bpm <= 0) return;
  timePerBeat = 60.0f / static_cast<float>(bpm);
  if (elapsedTime <= static_cast<double>(timePerBeat) * beatCount) return;
  // Moves the threshold to the first beat after this moment: at bpm 120 a beat is 0.5 s, so an
  // elapsed 1.7 gives floor(3.4) + 1 = 4 and the next tick comes after 2.0 s.
  beatCount = static_cast<int>(std::floor(elapsedTime / timePerBeat)) + 1;
  TickListeners();
}

void BPMTick::TickListeners() {
  // A snapshot: a listener may add or remove objects while it is ticked.
  tickSnapshot.assign(listTick.begin(), listTick.end());
  for (const auto& ref : tickSnapshot) {
    engine::GameObject* object = ref.get();
    if (!object || !object->activeSelf()) continue;
    if (auto* listener = object->GetComponent<IBeatTickListener>()) listener->Tick(bpm);
  }
}

// tickSnapshot is left out, since TickListeners refills it before reading it.
void BPMTick::RemapReferences(const engine::CloneMap& map) {
  for (auto& ref : listTick) map.Remap(ref);
}
