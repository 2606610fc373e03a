#pragma once
// SongOptionPopup: the song-option popup of the free-play list. So far what
// a song cell calls: `ins` (the popup created last; as a Ref it reads empty
// once its scene is gone) and Show, which keeps the song and mode and shows
// `container` (the popup's own object when unset). Its options and its own
// play path come with the free-play screens.
#include <memory>

#include "app/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class Song;

class SongOptionPopup : public engine::Component {
  ENGINE_COMPONENT(SongOptionPopup)

 public:
  static inline engine::Ref<SongOptionPopup> ins;

  engine::Ref<engine::GameObject> container;
  std::shared_ptr<Song> song;
  GameMode gameMode = GameMode::FreePlay;

  void Awake() override;
  void Show(std::shared_ptr<Song> shownSong, GameMode mode);

  void RemapReferences(const engine::CloneMap& map) override;
};
