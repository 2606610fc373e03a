/*
 * Start and outside callers share one refresh path, which rereads the saved score each time.
 */
#include "select/HighScore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataPrefs.h"
#include "util/TextUtil.h"

void HighScore::Start() { RefreshInfo(gameMode, id); }

engine::Text* HighScore::FindText() const {
  const engine::Transform* own = transform();
  // Inactive children count too, since a zero score may have hidden this label earlier.
  for (int i = 0; i < own->childCount(); ++i)
    if (engine::Text* text = own->GetChild(i)->gameObject()->GetComponentInChildren<engine::Text>(true)) return text;
  return GetComponent<engine::Text>();
}

void HighScore::RefreshInfo(GameMode mode, const std::string& songId) {
  // Kept so that a Start running after this call repeats the same song.
  gameMode = mode;
  id = songId;
  const int32_t score = PlayerDataPrefs::GetHighScore(gameMode, id);
  if (engine::Text* text = FindText()) text->text = std::string(kPrefix) + TextUtil::FormatScore(score);
  gameObject()->SetActive(score > 0);
}
