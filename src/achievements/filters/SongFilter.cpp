#include "achievements/filters/SongFilter.h"

#include "achievements/GameResultActivity.h"
#include "app/LevelController.h"
#include "engine/log/Log.h"
#include "util/TextUtil.h"

std::shared_ptr<SongFilter> SongFilter::Create(int32_t index) {
  auto filter = std::make_shared<SongFilter>();
  filter->songIndex = index;
  return filter;
}

std::shared_ptr<Song> SongFilter::GetTargetSong() {
  if (!LevelController::ins) return nullptr;
  const auto& songs = LevelController::ins->listSong;
  if (targetSpecificSong) {
    for (const auto& song : songs)
      if (song && song->id == songId) return song;
    return nullptr;
  }
  if (songIndex >= 0 && static_cast<size_t>(songIndex) < songs.size()) return songs[static_cast<size_t>(songIndex)];
  // A negative index is as far out as one past the end: the last song
  // stands in, and with an empty list there is none to stand in.
  engine::Log::Error("Song filter " + name + " has index is out of range" + std::to_string(songIndex));
  return songs.empty() ? nullptr : songs.back();
}

bool SongFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  const auto song = GetTargetSong();
  if (!song) return false;
  const auto* result = dynamic_cast<const GameResultActivity*>(gameEvent.get());
  return result && result->MatchRecorder().SongId() == song->id;
}

std::string SongFilter::Description() {
  // Without a target song the name reads as empty.
  const auto song = GetTargetSong();
  return "Play " + (song ? song->songName : std::string()) + " song";
}

std::string SongFilter::ReplaceKeywords(const std::string& text) {
  const auto song = GetTargetSong();
  if (!song) return text;
  std::string result = TextUtil::ReplaceAll(text, "~songName~", song->songName);
  result = TextUtil::ReplaceAll(result, "~singer~", song->singer);
  return TextUtil::ReplaceAll(result, "~week~", std::to_string(song->week));
}

std::shared_ptr<engine::Sprite> SongFilter::Icon() {
  const auto song = GetTargetSong();
  return song ? song->opCharacterIcon : nullptr;
}
