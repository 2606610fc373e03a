#pragma once
// CharacterResourceList: a view over the skins of one collection, the
// collection's own list (never a copy), so a change through any view is a
// change of the collection that every other view sees at once. A view is
// made for one use and dropped; it does not keep the collection alive.
// Ids compare as exact strings; where two entries share an id, lookups
// take the first.
#include <memory>
#include <string>
#include <vector>

#include "cosmetics/CharacterResource.h"

class CharacterResourceList {
 public:
  using Items = std::vector<std::shared_ptr<CharacterResource>>;

  explicit CharacterResourceList(Items& items) : items_(&items) {}

  Items::const_iterator begin() const { return items_->begin(); }
  Items::const_iterator end() const { return items_->end(); }
  size_t size() const { return items_->size(); }
  bool empty() const { return items_->empty(); }
  const std::shared_ptr<CharacterResource>& operator[](size_t i) const { return (*items_)[i]; }

  // False, changing nothing, when a present entry has the same id; else
  // inserts it second (first into an empty list) or at the end.
  bool Add(std::shared_ptr<CharacterResource> resource, bool insertSecond);
  // Drops the first present entry with the same id, then appends it.
  bool Replace(std::shared_ptr<CharacterResource> resource);
  bool Remove(const std::string& resourceId);
  void AddRange(const Items& resources);
  void Clear() { items_->clear(); }

 private:
  Items::iterator FindId(const std::string& resourceId) const;

  Items* items_;
};
