#include "modes/freeplay/SongOptionPopup.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"

void SongOptionPopup::Awake() { ins = engine::Ref<SongOptionPopup>(this); }

void SongOptionPopup::Show(std::shared_ptr<Song> shownSong, GameMode mode) {
  song = std::move(shownSong);
  gameMode = mode;
  engine::GameObject* shown = container ? container.get() : gameObject();
  if (shown && !shown->activeSelf()) shown->SetActive(true);
}

void SongOptionPopup::RemapReferences(const engine::CloneMap& map) { map.Remap(container); }
