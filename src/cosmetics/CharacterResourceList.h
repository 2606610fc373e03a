#pragma once
// CharacterResourceList: a read-only view over the characters of one
// collection, enumerating them in list order. It shares the resources, so
// whatever a reader changes on an item is what every holder of it sees.
#include <memory>
#include <vector>

#include "cosmetics/CharacterResource.h"

class CharacterResourceList {
 public:
  using Items = std::vector<std::shared_ptr<CharacterResource>>;

  explicit CharacterResourceList(Items items) : items_(std::move(items)) {}

  Items::const_iterator begin() const { return items_.begin(); }
  Items::const_iterator end() const { return items_.end(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const std::shared_ptr<CharacterResource>& operator[](size_t i) const { return items_[i]; }

 private:
  Items items_;
};
