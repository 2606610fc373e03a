#pragma once
// Sorting layers: an ordered list of named layers that renderers draw in, the
// first one drawn first (at the back). "Default" (id 0) always exists and is
// first until others are declared before it with SetOrder.
//
// Each world has its own list (SortingLayers service), so tests start clean.
// A layer's id is fixed when it is declared; its value (draw position) is its
// index in the list. A renderer given an undeclared layer name declares it
// on top of the list and logs a warning once, so content with a typo still
// draws, visibly.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class SortingLayers final : public WorldService {
 public:
  explicit SortingLayers(World& world);
  static SortingLayers& Get();  // the current world's

  // Declares a layer on top of the list (no change if it exists); returns its id.
  int Define(std::string_view name);
  // Declares the whole draw order: the named layers move to the front in
  // this order (declared if new); layers not named keep their relative
  // order after them.
  void SetOrder(const std::vector<std::string>& names);

  // The id of a declared name, or -1.
  int IdOf(std::string_view name) const;
  // The name of an id, or "" for an unknown id.
  const std::string& NameOf(int id) const;
  // Position in the draw order (0 = drawn first); unknown ids sort with Default.
  int ValueOf(int id) const;
  // Names in draw order.
  std::vector<std::string> names() const;

  // For renderers: the id of a name, declaring it (with a warning) if new.
  int Resolve(std::string_view name);

 private:
  struct Layer {
    int id;
    std::string name;
  };
  std::vector<Layer> layers_;  // draw order
  int nextId_ = 1;
};

// Static facade in the names game code uses.
class SortingLayer {
 public:
  static int NameToID(std::string_view name) { return SortingLayers::Get().IdOf(name); }
  static std::string IDToName(int id) { return SortingLayers::Get().NameOf(id); }
  static int GetLayerValueFromID(int id) { return SortingLayers::Get().ValueOf(id); }
  static int GetLayerValueFromName(std::string_view name) {
    auto& layers = SortingLayers::Get();
    return layers.ValueOf(layers.IdOf(name));
  }
  static std::vector<std::string> layers() { return SortingLayers::Get().names(); }
};

}  // namespace engine
