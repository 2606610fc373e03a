/*
 * Edits a collection's skins in place, through the vector that items_ points to. Add, Replace and
 * Remove look entries up with FindId, while AddRange appends without looking at ids.
 */
#include "cosmetics/CharacterResourceList.h"

#include <algorithm>

#include "util/DebugLog.h"

CharacterResourceList::Items::iterator CharacterResourceList::FindId(const std::string& resourceId) const {
  // Empty entries are passed over; end() means no match.
  return std::find_if(items_->begin(), items_->end(), [&](const auto& entry) { return entry && entry->id == resourceId; });
}

bool CharacterResourceList::Add(std::shared_ptr<CharacterResource> resource, bool insertSecond) {
  if (!resource || FindId(resource->id) != items_->end()) return false;
  DebugLog::Log("ADD " + resource->id);
  // Adding c to [a, b] gives [a, c, b]. In an empty list the offset has to be 0, since begin() + 1
  // would lie past the end.
  if (insertSecond) items_->insert(items_->begin() + (items_->empty() ? 0 : 1), std::move(resource));
  else items_->push_back(std::move(resource));
  return true;
}

bool CharacterResourceList::Replace(std::shared_ptr<CharacterResource> resource) {
  if (!resource) return false;
  // The new entry does not take the old place: replacing a in [a, b] gives [b, a].
  if (auto found = FindId(resource->id); found != items_->end()) items_->erase(found);
  items_->push_back(std::move(resource));
  return true;
}

bool CharacterResourceList::Remove(const std::string& resourceId) {
  auto found = FindId(resourceId);
  if (found == items_->end()) return false;
  items_->erase(found);
  return true;
}

// Duplicates and empty entries go in as they are. The argument must not be this view's own vector,
// because inserting a vector's range into itself is undefined.
void CharacterResourceList::AddRange(const Items& resources) {
  items_->insert(items_->end(), resources.begin(), resources.end());
}
