/*
 * Sends 2D and 3D trigger contacts through one check of the other object's ID and fires the listed
 * actions on a match.
 */
#include "ui/ColliderDetector.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void ColliderDetector::OnTriggerEnter2D(engine::Component& other) { ContactBegan(other); }

void ColliderDetector::OnTriggerEnter(engine::Component& other) { ContactBegan(other); }

void ColliderDetector::ContactBegan(engine::Component& other) {
  engine::GameObject* object = other.gameObject();
  const ColliderDetector* detector = object ? object->GetComponent<ColliderDetector>() : nullptr;
  if (!detector) return;
  // The search stops at the first match, so an ID listed twice still fires the triggers once per
  // contact.
  if (std::find(otherIDs.begin(), otherIDs.end(), detector->myID) != otherIDs.end()) FireTriggers();
}

void ColliderDetector::FireTriggers() { DoTrigger::Fire(triggers); }

void ColliderDetector::RemapReferences(const engine::CloneMap& map) {
  for (auto& ref : triggers) map.Remap(ref);
}
