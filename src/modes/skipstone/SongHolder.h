#pragma once
// SongHolder: one row of the Skipstone song list: the song's name and three
// star marks, the first `stars` of them in `activeStars` and the rest in
// `inactiveStars` (all inactive for 0 or a negative count). A row chooses
// nothing.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Skipstone {

class SongSkipstone;

class SongHolder : public engine::Component {
  ENGINE_COMPONENT(SongHolder)

 public:
  std::shared_ptr<SongSkipstone> song;
  engine::Ref<engine::Text> songName;
  std::array<engine::Ref<engine::Image>, 3> stars;
  engine::Color activeStars{1, 0.85f, 0.25f, 1};
  engine::Color inactiveStars{0.35f, 0.35f, 0.45f, 1};

  void SetSong(std::shared_ptr<SongSkipstone> shown);
  // Reads the song's stars, colours the marks and shows the name.
  void UpdateInfo();

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Skipstone
