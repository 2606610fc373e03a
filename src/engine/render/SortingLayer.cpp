/*
 * Keeps one world's sorting layers in a vector whose order is the draw order. Ids are handed out
 * once and stay with their layer, while a layer's value is its current index, so reordering
 * changes values but never ids.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

SortingLayers::SortingLayers(World&) { layers_.push_back({0, "Default"}); }

SortingLayers& SortingLayers::Get() { return World::Current()->Service<SortingLayers>(); }

int SortingLayers::Define(std::string_view name) {
  int id = IdOf(name);
  if (id >= 0) return id;
  layers_.push_back({nextId_, std::string(name)});
  return nextId_++;
}

void SortingLayers::SetOrder(const std::vector<std::string>& names) {
  // Defining every name first means the lookups below find them all.
  for (const auto& n : names) Define(n);
  std::vector<Layer> ordered;
  for (const auto& n : names) {
    auto it = std::find_if(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.name == n; });
    // A name listed twice keeps its first place. From a list of only Default, {"Back", "Default"}
    // gives Back id 1 and value 0, Default id 0 and value 1.
    if (it != layers_.end() &&
        std::none_of(ordered.begin(), ordered.end(), [&](const Layer& l) { return l.id == it->id; }))
      ordered.push_back(*it);
  }
  for (const auto& l : layers_)
    if (std::none_of(ordered.begin(), ordered.end(), [&](const Layer& o) { return o.id == l.id; })) ordered.push_back(l);
  layers_ = std::move(ordered);
}

int SortingLayers::IdOf(std::string_view name) const {
  for (const auto& l : layers_)
    if (l.name == name) return l.id;
  return -1;
}

// The reference points into the list, so copy the name before a call that adds or reorders layers.
const std::string& SortingLayers::NameOf(int id) const {
  static const std::string kNone;
  for (const auto& l : layers_)
    if (l.id == id) return l.name;
  return kNone;
}

int SortingLayers::ValueOf(int id) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].id == id) return static_cast<int>(i);
  // This ends after one more call, because the constructor adds id 0 and no method removes a
  // layer.
  return ValueOf(0);
}

std::vector<std::string> SortingLayers::names() const {
  std::vector<std::string> out;
  for (const auto& l : layers_) out.push_back(l.name);
  return out;
}

int SortingLayers::Resolve(std::string_view name) {
  int id = IdOf(name);
  if (id >= 0) return id;
  Log::Warning("Sorting layer '" + std::string(name) + "' was not declared; added on top of the layer list");
  return Define(name);
}

}  // namespace engine
