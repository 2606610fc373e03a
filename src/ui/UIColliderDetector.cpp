/*
 * Keeps the element registered with the detector manager while it is enabled, and offers the id
 * test and the trigger call that an overlap needs.
 */
#include "ui/UIColliderDetector.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "ui/UIColliderDetectorManager.h"

namespace {

// The manager, unless the application has begun to quit (then none is made).
UIColliderDetectorManager* Manager() {
  if (engine::Application::isQuitting()) return nullptr;
  return UIColliderDetectorManager::Instance();
}

}  // namespace

void UIColliderDetector::OnTrigger() { DoTrigger::Fire(triggers); }

bool UIColliderDetector::ListensFor(const std::string& id) const {
  // With no ids listed nothing matches, so the element is registered but reacts to no partner.
  return std::find(otherIDs.begin(), otherIDs.end(), id) != otherIDs.end();
}

void UIColliderDetector::Start() { boxCollider = GetComponent<engine::BoxCollider2D>(); }

void UIColliderDetector::OnEnable() {
  if (UIColliderDetectorManager* manager = Manager()) manager->RegistorDetector(this);
}

void UIColliderDetector::OnDisable() {
  // Skipped while quitting, since objects torn down then are disabled too and must not bring the
  // manager back.
  if (UIColliderDetectorManager* manager = Manager()) manager->UnRegistorDetector(this);
}

void UIColliderDetector::RemapReferences(const engine::CloneMap& map) {
  map.Remap(boxCollider);
  for (auto& ref : triggers) map.Remap(ref);
}
