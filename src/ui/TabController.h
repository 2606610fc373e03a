#pragma once
// TabController: groups the TabHeaders below it so that turning one header
// on first turns every header of the group off.
//
// Start (virtual) collects `headers`: every TabHeader on this object and
// below it, hidden ones included, in depth-first order. A subclass that
// builds its headers itself (the free-play tab row) replaces Start and sets
// `headers`. DisableAllTab called before any collection, with no headers
// set, collects them first; destroyed entries are skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TabHeader;

class TabController : public engine::Component {
  ENGINE_COMPONENT(TabController)

 public:
  std::vector<engine::Ref<TabHeader>> headers;

  // setActive(false) on every header, first to last.
  void DisableAllTab();

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void CollectHeaders();

 private:
  bool collected_ = false;
};
