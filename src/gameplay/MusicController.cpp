#include "gameplay/MusicController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "chart/BoxBaseData.h"
#include "chart/LevelData.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "media/MusicPlayer.h"
#include "media/MusicVideoPlayer.h"
#include "media/PianoSoundController.h"
#include "media/YoutubeVideoPlayer.h"
#include "util/DebugLog.h"

namespace {

// The music branch runs from this music time on (the first instants of a
// started track are not trusted).
constexpr float kMusicBranchStart = 0.1f;

float BeatDelay() { return GameConstants::DTPMUSIC + GameConstants::DTCDEF; }

bool OnSide(const BoxBaseData& note, int side) {
  switch (side) {
    case 0: return true;
    case 1: return !note.mustHitSection;
    case 2: return note.mustHitSection;
    default: return false;
  }
}

bool KeptByFilter(const BoxBaseData& note, int longFilter) {
  switch (longFilter) {
    case -1: return true;
    case 1: return note.IsLongNote();
    case 0: return !note.IsLongNote();
    default: return false;
  }
}

// Over notes in chart order (start and end times): the most notes that a
// note and those directly after it make, up to the first later note that
// does not start within `window` of the first one's end; at least 1.
int LongestRunWithin(const std::vector<float>& starts, const std::vector<float>& ends, float window) {
  // The run of note i stops at the first later note that does not start
  // within the window of i's end. That note starts later than every note
  // between them (a start that is not a number counting as the latest): it
  // is a "record" of what follows i. Walking from the last note, the records
  // are kept on a stack, the nearest on top and each deeper one starting
  // later, so the stopping one is found by halving: O(n log n) whatever the
  // order of the starts.
  const auto before = [](float a, float b) { return !std::isnan(a) && (std::isnan(b) || a < b); };
  std::vector<size_t> records;  // indices; the top of the stack is the back
  records.reserve(starts.size());
  int most = 1;
  for (size_t i = starts.size(); i-- > 0;) {
    const float end = ends[i];
    const auto fails = [&](size_t j) { return !(starts[j] - end < window); };
    // Failing records form the front of the stack (the later starts).
    const auto firstFitting = std::partition_point(records.begin(), records.end(), fails);
    const size_t stop = firstFitting == records.begin() ? starts.size() : *(firstFitting - 1);
    most = std::max(most, static_cast<int>(stop - i));  // note i and the run after it
    while (!records.empty() && !before(starts[i], starts[records.back()])) records.pop_back();
    records.push_back(i);
  }
  return most;
}

// What the song player reads of the song, as the load begins.
std::optional<SongAudioFiles> AudioFilesOf(const Song* song) {
  if (!song) return std::nullopt;
  return SongAudioFiles{song->GetFileId(), song->GetInstrumentalFileName(), song->GetVoicesFileName(), song->hasVocal};
}

}  // namespace

void MusicController::Init(std::shared_ptr<Song> song, GameController* game) {
  if (song) song->LogInfo();
  gameController = engine::Ref<GameController>(game);
  currentSong = song ? std::make_shared<Song>(*song) : nullptr;  // the catalogue's copy: the played window and identity
  SetSongTimeRange(song);
  resetData();
  LoadLevelData(song);
  limitRound = 10;
  if (levelData && levelData->bpm > 0) {
    bpm = levelData->bpm;
    timePerBeat = 60.0f / static_cast<float>(bpm);
  }
  MapData* map = game ? game->mapData.get() : nullptr;
  if (map && map->videoPlayer) {
    engine::GameObject* videoObject = map->videoPlayer->gameObject();
    if (auto* streamed = videoObject->GetComponent<YoutubeVideoPlayer>()) {
      musicPlayer = engine::Ref<MusicPlayer>(streamed);
    } else {
      auto* local = GetComponent<MusicVideoPlayer>();
      if (!local) local = gameObject()->AddComponent<MusicVideoPlayer>();
      musicPlayer = engine::Ref<MusicPlayer>(local);
    }
  }
}

void MusicController::SetSongTimeRange(std::shared_ptr<Song> song) {
  if (!song || !currentSong) return;
  const LevelController* level = LevelController::ins.get();
  const int customStart = level ? level->startTimeCustom : 0;
  const int customEnd = level ? level->endTimeCustom : 0;
  currentSong->startTime = customStart >= 1 ? static_cast<float>(customStart) : song->startTime;
  currentSong->endTime = customEnd >= 1 && static_cast<float>(customEnd) > currentSong->startTime
                             ? static_cast<float>(customEnd)
                             : song->endTime;
}

void MusicController::resetData() {
  currentNoteIndex = 0;
  currentNoteBonus = 0;
  canStartGame = false;
  canGenerateNextNote = true;
  DebugLog::Log("Reset music controller");
}

void MusicController::LoadLevelData(std::shared_ptr<Song> song) {
  LevelData* level = GetComponent<LevelData>();
  if (!level) level = gameObject()->AddComponent<LevelData>();
  levelData = engine::Ref<LevelData>(level);
  MapData* map = gameController ? gameController->mapData.get() : nullptr;
  if (song) {
    const std::string difficulty = LevelController::ins ? LevelController::ins->gameDifficultyText() : "";
    level->Init(song->id, song->GetFileId() + difficulty, engine::Ref<MapData>(map));
  }
  if (map && map->HasVoicePlayer()) {
    LevelData* voice = gameObject()->AddComponent<LevelData>();
    voice->Init(map->voiceData);
    voice->PrepareVoiceData(*level, engine::Ref<MapData>(map));
    voiceData = engine::Ref<LevelData>(voice);
    if (map->myPlayer) map->myPlayer->InitSoundFont(voice, false);
    if (map->opPlayer) map->opPlayer->InitSoundFont(voice, false);
    if (PianoSoundController* piano = PianoSoundController::Instance(); piano && level->bpm > 0)
      piano->minLength = 20.0f / static_cast<float>(level->bpm);
  }
  // Only a stage that carries the song's music decides its vocal track; a
  // stage without clips plays the song's files, whose flag stays.
  if (map && map->musicInst && song) song->hasVocal = map->musicVoice && !map->HasBothVoicePlayer();
  maxNoteBonus = level->numNote * 150 / 400;
}

void MusicController::LoadMusic(std::shared_ptr<Song> song) {
  DebugLog::Log("StartLoadMusic :: " + std::to_string(engine::Time::time()));
  MusicPlayer* player = musicPlayer.get();
  if (!player) {
    OnSongAudioLoadError();
    return;
  }
  Unbind();
  engine::Ref<MusicController> self(this);
  completedHandler_ = player->SubscribeLoadCompleted([self] {
    if (self) self->OnSongAudioLoaded();
  });
  errorHandler_ = player->SubscribeLoadError([self] {
    if (self) self->OnSongAudioLoadError();
  });
  LevelController* level = LevelController::ins.get();
  if (level && level->customAudioClip) {
    // A song given its own clip has no vocal track from here on.
    if (song) song->hasVocal = false;
    player->LoadSongAudio(AudioFilesOf(song.get()), level->customAudioClip);
  } else {
    const MapData* map = gameController ? gameController->mapData.get() : nullptr;
    const StageMedia media = map ? map->Media() : StageMedia{};
    player->LoadSongAudio(AudioFilesOf(song.get()), map ? &media : nullptr);
  }
}

void MusicController::OnSongAudioLoaded() {
  canStartGame = true;
  canGenerateNextNote = true;
  totalTimePlay = musicPlayer ? musicPlayer->GetLength() : 0.0f;
  ClampSongRangeToAudio();
  if (currentSong) {
    if (currentSong->startTime > 0) {
      if (gameController) {
        gameController->SkipTime(currentSong->startTime);
      } else {
        SetTimePlayMusic(GetCurrentTimePlay() + currentSong->startTime);
      }
    }
  }
  DebugLog::Log("SongAudioLoadFinished");
  DebugLog::Log("totalTime :: " + std::to_string(totalTimePlay) + " -- startTime :: " +
                std::to_string(GetCurrentTimePlay()));
  if (gameController) gameController->startGame(1);
  nextMusicBeat = 0;
  nextSceneBeat = 0;
}

void MusicController::ClampSongRangeToAudio() {
  if (!currentSong) return;
  if (!(currentSong->startTime >= 0 && currentSong->startTime < totalTimePlay)) currentSong->startTime = 0;
  if (currentSong->endTime > totalTimePlay) currentSong->endTime = totalTimePlay;
}

void MusicController::OnSongAudioLoadError() {
  engine::Log::Info("SongAudioLoadError");
  // The overlay is already gone and the game cannot start: say so, rather
  // than wait in PREPARING for ever.
  if (gameController) gameController->ShowDownloadFailure(currentSong);
}

void MusicController::Update() {
  MusicPlayer* player = musicPlayer.get();
  if (!player || bpm <= 0) return;
  const float beat = 60.0f / static_cast<float>(bpm);
  const float t = player->GetTime();
  if (t >= kMusicBranchStart && t < player->GetLength() - GameConstants::DTPMUSIC) {
    if (!canStartGame) return;
    const float delayed = t - BeatDelay();
    if (delayed > beat * static_cast<float>(nextMusicBeat)) {
      nextMusicBeat = static_cast<int>(std::trunc(delayed / beat)) + 1;
      TickListeners();
    }
    SingVoiceNotes(t, beat);
    return;
  }
  const float delayed = engine::Time::timeSinceLevelLoad() - BeatDelay();
  if (delayed > beat * static_cast<float>(nextSceneBeat)) {
    nextSceneBeat = static_cast<int>(std::trunc(delayed / beat)) + 1;
    TickListeners();
  }
}

void MusicController::SingVoiceNotes(float musicTime, float beat) {
  MapData* map = gameController ? gameController->mapData.get() : nullptr;
  if (!map || !map->HasVoicePlayer() || !voiceData) return;
  for (const auto& note : voiceData->GetNextNote(musicTime)) {
    if (!note) continue;
    note->isGenerate = true;
    const float longest = beat * map->voiceBpmMaxTime;
    auto sing = [&](Character* singer, bool mine, bool theirs) {
      if (!singer || !singer->IsVoiceEnabled() || !mine) return;
      if (!theirs && musicPlayer) musicPlayer->SetVolume(true, 0);
      note->length = std::clamp(note->length, 0.0f, longest);
      singer->Sing(*note);
    };
    sing(map->myPlayer.get(), note->isBfVoice, note->isOpVoice);
    sing(map->opPlayer.get(), note->isOpVoice, note->isBfVoice);
  }
}

bool MusicController::CheckEndSong() {
  float end = currentSong && currentSong->endTime > 0 ? currentSong->endTime
                                                      : (musicPlayer ? musicPlayer->GetLength() : 0.0f);
  float limit = end - 2 * engine::Time::deltaTime() - 0.1f;
  float now = GetCurrentTimePlay();
  if (canGenerateNextNote && now > limit - 1) canGenerateNextNote = false;
  if (now < limit) return false;
  PauseMusic();
  return true;
}

void MusicController::SkipNoteToTime(float time) {
  if (!levelData) return;
  const auto& notes = levelData->boxes;
  while (currentNoteIndex < static_cast<int>(notes.size()) && notes[currentNoteIndex]->start_time <= time) {
    notes[currentNoteIndex]->isGenerate = true;
    ++currentNoteIndex;
  }
}

std::shared_ptr<BoxBaseData> MusicController::GetNextNote(float time) {
  if (!levelData || currentNoteIndex >= static_cast<int>(levelData->boxes.size())) return nullptr;
  const std::shared_ptr<BoxBaseData>& note = levelData->boxes[currentNoteIndex];
  if (!note || note->isGenerate || note->start_time > time) return nullptr;
  note->isGenerate = true;
  ++currentNoteIndex;
  return note;
}

float MusicController::GetCurrentTimePlay() { return musicPlayer ? musicPlayer->GetTime() : 0.0f; }

void MusicController::SetTimePlayMusic(float seconds) {
  if (musicPlayer) musicPlayer->ChangeTime(seconds);
}

void MusicController::PlayMusic() {
  if (musicPlayer) musicPlayer->Play();
}

void MusicController::PauseMusic() {
  if (musicPlayer) musicPlayer->Pause();
}

int MusicController::GetGameStarByNotePass(int /*notePass*/) {
  if (!(totalTimePlay > 0)) return 0;
  const float p = (GetCurrentTimePlay() + 1) / totalTimePlay * 100;
  if (p > 99) return 3;
  if (p > 60) return 2;
  if (p > 30) return 1;
  return 0;
}

void MusicController::ChangeBPM(int value) {
  if (value <= 0 || value == bpm) return;
  bpm = value;
  nextMusicBeat = 0;
}

std::shared_ptr<BoxBaseData> MusicController::GetNoteByTime(float time, int side) const {
  if (!levelData) return nullptr;
  for (const auto& note : levelData->boxes)
    if (note && note->start_time > time && OnSide(*note, side)) return note;
  return nullptr;
}

std::shared_ptr<BoxBaseData> MusicController::GetNextNoteSwap(float time, int side) const {
  const auto note = GetNoteByTime(time, side);
  if (!note) return nullptr;
  return GetNoteByTime(note->start_time, note->mustHitSection ? 1 : 2);
}

int MusicController::GetMaxNoteByTag(const std::string& tag, int longFilter, float window) const {
  std::vector<float> starts, ends;
  if (levelData) {
    for (const auto& note : levelData->boxes) {
      if (!note || !(note->note_tag ? *note->note_tag == tag : tag.empty()) || !KeptByFilter(*note, longFilter))
        continue;
      starts.push_back(note->start_time);
      ends.push_back(note->start_time + note->length);
    }
  }
  return LongestRunWithin(starts, ends, window) + 1;
}

void MusicController::Unbind() {
  completedHandler_.reset();
  errorHandler_.reset();
}

void MusicController::Dispose() {
  Unbind();
  if (musicPlayer) musicPlayer->Dispose();
}

void MusicController::RemapReferences(const engine::CloneMap& map) {
  BPMTick::RemapReferences(map);
  map.Remap(gameController);
  map.Remap(levelData);
  map.Remap(voiceData);
  map.Remap(musicPlayer);
}
