#pragma once
// NamedTable: a table from name to value that enumerates its entries in the
// order they were added and refuses a second entry under a name (the first
// one stays). The start-up loader walks the bundles in the order it stored
// them, which a sorted map would lose.
//
// Lookups read like a std::map's (find / end / at / count / size), so screens
// that only look names up need not know the difference.
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

template <class V>
class NamedTable {
 public:
  using Entry = std::pair<std::string, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  // False, and nothing changes, when `name` is already there.
  bool Add(std::string name, V value) {
    if (index_.count(name)) return false;
    index_.emplace(name, entries_.size());
    entries_.emplace_back(std::move(name), std::move(value));
    return true;
  }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  size_t count(const std::string& name) const { return index_.count(name); }

  const_iterator find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  // Throws std::out_of_range for a name the table does not hold.
  const V& at(const std::string& name) const {
    auto it = find(name);
    if (it == end()) throw std::out_of_range("NamedTable: no entry " + name);
    return it->second;
  }

 private:
  std::vector<Entry> entries_;
  std::map<std::string, size_t> index_;
};
