#pragma once
// SongManager: fills the Skipstone song list before its first frame: every
// SongSkipstone of the built-in folder "Songs" (in the order Resources
// gives them), one copy of `songHolderPrefab` per song under
// `contentHolder`, and the info line "Skipstone song list: <n> songs".
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Skipstone {

class SongSkipstone;

class SongManager : public engine::Component {
  ENGINE_COMPONENT(SongManager)

 public:
  static constexpr const char* kSongsFolder = "Songs";

  engine::Ref<engine::GameObject> songHolderPrefab;
  engine::Ref<engine::Transform> contentHolder;
  std::vector<std::shared_ptr<SongSkipstone>> songs;

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Skipstone
