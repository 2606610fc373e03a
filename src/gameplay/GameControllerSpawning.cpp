// GameController: note spawning and scrolling.
#include <algorithm>
#include <string>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "chart/BoxBaseData.h"
#include "chart/LevelData.h"
#include "chart/NoteMappingData.h"
#include "engine/core/Objects.h"
#include "engine/time/Time.h"
#include "gameplay/BoxBase.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "save/SettingController.h"
#include "ui/GameObjectPool.h"

namespace {

// Turns chart notes into boxes on screen and scrolls the container that holds them. GenerateNote
// pulls the notes up to spawnHorizon, settles their side and lane, drops player's notes that come
// too close together, and hands the rest to SpawnNoteBoxes, which builds boxes through CreateBox
// and the pools. The lane records written after a player's note (start, length, box) are what the
// spacing tests read for the next one, so notes must be handled in order. Boxes keep local
// positions worked out from time and boxSpeed, while scrolling moves their container;
// ResetBoxesContainer works both out again after a change of speed.
constexpr std::string_view kTutorialSongId = "tutorial";
// The short size of a mapped note that is drawn as a short note only.
constexpr float kShortOnlyScale = 0.5f;

// Lanes 0 and 1 pair, and lanes 3 and 2.
bool IsPairLane(int a, int b) { return (a < 2) == (b < 2) && a != b; }

// Boxes come from pools: once the lane's last box has passed and been
// recycled, the same object may stand for a later note of another lane, so
// it is the lane's last box only while it is still out with that note.
BoxBase* StillLaneBox(const engine::Ref<BoxBase>& last, float lastStart) {
  BoxBase* box = last.get();
  if (!box || !box->gameObject()->activeSelf() || box->noteStartTime != lastStart) return nullptr;
  return box;
}

}  // namespace

// Loops until GetNextNote has nothing more before the horizon, so one call may spawn several
// notes. The count against numNote is checked on entry, not between the notes of one call.
void GameController::GenerateNote() {
  if (!musicController) return;
  const LevelData* level = musicController->levelData.get();
  if (!level || generatedNoteCount >= level->numNote || !musicController->CanGenerateNextNote()) return;
  const bool swapOption = LevelController::ins && LevelController::ins->isSwapCharacter;
  const NoteMappingData* mapping = mapData ? mapData->noteMappingData.get() : nullptr;

  while (std::shared_ptr<BoxBaseData> note = musicController->GetNextNote(spawnHorizon)) {
    spawnGroup.clear();
    // Length in seconds becomes length in units, with DBSIZE as the floor: 0.5 s at speed 6 gives
    // 3 units if DBSIZE is smaller, and a note of zero length gets DBSIZE.
    const float scaled = std::max(note->length * boxSpeed, GameConstants::DBSIZE);
    if (note->isSkip) continue;
    const std::string tag = note->note_tag.value_or(std::string());
    // A handler that returns true takes the note over: no box is made and generatedNoteCount stays
    // as it was. It runs before the side swap and before the check for negative ids, so it sees
    // the side as charted and is also told of notes with a negative id.
    if (Kovra::EventHandler::ins &&
        Kovra::EventHandler::ins->HandleEvent(
            this, GameEventPoint::GENERATE_NOTE,
            NoteHookData(note->note_id, tag, note->mustHitSection)))
      continue;
    // A note with a negative id exists for the handler above and gets no box. Its id is set to 0
    // in the shared note data before it is passed over.
    if (note->note_id < 0) {
      note->note_id = 0;
      continue;
    }
    // Two swaps cancel out: a player's note with both on gives (true != true) != true, which is
    // true again. The result is written back to the note, and the box later shares that same note
    // data.
    note->mustHitSection = (note->mustHitSection != swapOption) != isDataSwap;
    NoteSpawn spawn{note, tag, scaled};
    spawn.isPlayer = note->mustHitSection;
    // Must use the same threshold as TakeBoxObject, or the mapped test below would look up the
    // prefab of one length while the box is taken from the pool of the other.
    spawn.isLong = scaled >= DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
    spawn.mapped = !tag.empty() && mapping &&
                   mapping->GetNotePrefab(note->note_id, note->note_tag, spawn.isPlayer, spawn.isLong) != nullptr;
    spawn.lane = ((note->note_id % 4) + 4) % 4;
    spawn.start = note->start_time;

    // A dropped note still counts as generated, since it uses up one of the level's numNote.
    if (spawn.isPlayer && DropsPlayerNote(spawn)) {
      ++generatedNoteCount;
    } else {
      SpawnNoteBoxes(spawn);
    }
    // The group holds the boxes of a single note, so it reaches three only when isTestGroupNote is
    // on and its boxes were made.
    if (spawnGroup.size() >= 3) PairGroupLanes(spawnGroup);
    prevSpawnLane = spawnLane;
    prevSpawnLane2 = spawnLane2;
    spawnLane = spawnLane2 = -1;
  }
}

// Spacing: a player's note is dropped when it comes too close after the
// notes before it.

bool GameController::CrowdsLane(const NoteSpawn& spawn) const {
  // Besides starting too close, a note is dropped when it would end before the lane's last note
  // does. With a last note at 10 of length 2, a note at 11 of length 0.5 ends at 11.5, before 12,
  // and is dropped; one of length 1 ends at 12 and passes this test. SpawnNoteBoxes handles the
  // overlap of those that pass.
  const float lastStart = laneLastStartTime[spawn.lane];
  return spawn.start - lastStart <= GameConstants::TIMEB2NCI ||
         spawn.start < lastStart + laneLastLength[spawn.lane] - spawn.note->length;
}

bool GameController::FollowsPlayerNoteTooSoon(const NoteSpawn& spawn) const {
  // The gap runs from the end of the last player's note in whichever lane it was, so a note that
  // starts before that end has a negative gap.
  return spawn.start - lastPlayerNoteEnd < minTimeBetweenTwoNote;
}

bool GameController::FollowsSpecialNoteTooSoon(const NoteSpawn& spawn) const {
  // Measured from start to start and kept per tag, so notes of different tags do not hold each
  // other back. A tag with no record passes.
  auto last = specialNoteLastTime.find(spawn.tag);
  return last != specialNoteLastTime.end() && spawn.start - last->second < minTimeBetweenTwoSpecialNote;
}

bool GameController::RepeatsLaneBox(const NoteSpawn& spawn) const {
  // Catches a second note at the very start time of the box still out in this lane; the times are
  // compared exactly.
  const BoxBase* laneBox = StillLaneBox(laneLastBox[spawn.lane], laneLastStartTime[spawn.lane]);
  return laneBox && laneBox->noteStartTime == spawn.start;
}

bool GameController::DropsPlayerNote(const NoteSpawn& spawn) const {
  // A mapped note keeps its own spacing, from the last note of its tag.
  if (spawn.mapped) return FollowsSpecialNoteTooSoon(spawn) || RepeatsLaneBox(spawn);
  return CrowdsLane(spawn) || FollowsPlayerNoteTooSoon(spawn) || RepeatsLaneBox(spawn);
}

bool GameController::ShowsOpponentNote(float start) const {
  // Opponent's notes are hidden rather than dropped: when this is false the box is still made,
  // counted and linked, with show off. The lead is strict, so a gap of exactly MINTSOAMN hides the
  // note.
  const bool leadOk = start - lastPlayerNoteEnd > GameConstants::MINTSOAMN;
  const bool tutorialOk = songID != kTutorialSongId || GameConstants::ISOPNINTU == 1;
  return leadOk && SettingController::isDisplayOpNote() && tutorialOk && (!mapData || mapData->isShowOpNote);
}

// The note's box (and, testing group notes, two more in the next lanes) into
// spawnGroup; a player's note first cuts the lane's long note short where it
// begins, and after becomes the lane's last note.
void GameController::SpawnNoteBoxes(const NoteSpawn& spawn) {
  const std::shared_ptr<BoxBaseData>& note = spawn.note;
  const int lane = spawn.lane;
  const float start = spawn.start;
  if (spawn.isPlayer) {
    // Has to come before the lane records are overwritten at the end, as it needs the earlier
    // note's start and length. A long note begun at 10 and met by another long one at 11 is cut to
    // 1 s, or 6 units at speed 6. A short newcomer leaves it uncut.
    BoxBase* laneBox = StillLaneBox(laneLastBox[lane], laneLastStartTime[lane]);
    if (laneBox && start < laneLastStartTime[lane] + laneLastLength[lane] && laneBox->isLongNote && spawn.isLong)
      laneBox->SetScaleBoxForLongNote((start - laneBox->noteStartTime) * boxSpeed);
    lastPlayerNoteEnd = start + note->length;
  }
  const bool show = isTwoJiverMode || spawn.isPlayer || ShowsOpponentNote(start);
  BoxBase* box =
      CreateBox(start, note->length, spawn.scaled, spawn.isPlayer, note->note_id, 0, show, spawn.tag, note->midi);
  if (box) {
    box->boxBaseData = note;
    spawnGroup.emplace_back(box);
  }
  // Extra lanes wrap round: a note with id 3 gets its extra boxes in lanes 0 and 1. Their index k
  // makes CreateBox put them on the first box's row.
  if (isTestGroupNote) {
    for (int k = 1; k <= 2; ++k) {
      BoxBase* extra = CreateBox(start, note->length, spawn.scaled, spawn.isPlayer, (note->note_id + k) % 4, k, show,
                                 spawn.tag, note->midi);
      --generatedNoteCount;
      if (extra) {
        extra->boxBaseData = note;
        spawnGroup.emplace_back(extra);
      }
    }
  }
  // The start stored here must be the one given to the box, because StillLaneBox recognises the
  // box by that equality. If no box could be made, the empty reference makes the lane read as
  // having none out, while its times still count for spacing.
  if (spawn.isPlayer) {
    laneLastStartTime[lane] = start;
    laneLastLength[lane] = note->length;
    laneLastBox[lane] = engine::Ref<BoxBase>(box);
    if (spawn.mapped) specialNoteLastTime[spawn.tag] = start;
  }
}

// Each player's box of the group is tied to one of the group's boxes in its
// pair lane, both ways.
void GameController::PairGroupLanes(const std::vector<engine::Ref<BoxBase>>& group) {
  // For lanes 3, 0 and 1, boxes 0 and 1 are tied and 3 stays alone, its partner being lane 2. When
  // the loop reaches the second box of a pair, relationshipBox is already set and it is passed
  // over.
  for (const engine::Ref<BoxBase>& memberRef : group) {
    BoxBase* member = memberRef.get();
    if (!member || member->isOpponent || member->relationshipBox) continue;
    for (const engine::Ref<BoxBase>& otherRef : group) {
      BoxBase* other = otherRef.get();
      if (other && other != member && IsPairLane(member->lane, other->lane)) {
        member->relationshipBox = engine::Ref<BoxBase>(other);
        other->relationshipBox = engine::Ref<BoxBase>(member);
        break;
      }
    }
  }
}

// Takes length in seconds and scaledLength in units. When no object can be had it returns null
// before touching the count, the row reference or the chain of boxes.
BoxBase* GameController::CreateBox(float startTime, float length, float scaledLength, bool isPlayer, int noteId,
                                   int extraIndex, bool show, const std::string& tag, int midi) {
  engine::GameObject* object = TakeBoxObject(scaledLength, noteId, tag, isPlayer);
  BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
  if (!box) return nullptr;
  const bool opponent = !isPlayer;
  // In the two-player layout a note's half is its player's: the player's
  // sections belong to the first player, who sits at the bottom (falling
  // notes) while the play state's isSelectPlayer1 is set.
  const bool selectPlayer1 = !LevelController::ins || LevelController::ins->isSelectPlayer1;
  const bool downToUp = isTwoJiverMode && !isNoteDownToUp ? selectPlayer1 != isPlayer : isNoteDownToUp;
  box->isNoteDownToUp = downToUp;
  if (engine::GameObject* container = GetBoxsContainer(downToUp))
    box->transform()->SetParent(container->transform(), false);
  const NoteMappingData* mapping = mapData ? mapData->noteMappingData.get() : nullptr;
  if (mapping) {
    const std::optional<std::string> noteTag = tag.empty() ? std::nullopt : std::optional<std::string>(tag);
    // Changes just the drawn scale: the object was already taken above by the note's real length,
    // so a long note still uses the long pool.
    if (auto entry = mapping->FindNoteMapping(noteId, noteTag, isPlayer); entry && entry->isShortNoteOnly)
      scaledLength = kShortOnlyScale;
  }
  const auto lanes = GetDefaultBoxPos(downToUp, opponent);
  const float rowY = lanes[0] ? lanes[0]->localPosition().y : 0.0f;
  // The offset includes timeMoved, which makes up for the distance the container has already
  // scrolled. With an offset of 1 s, a start of 4 s and speed 6, the box goes 30 units from the
  // row: above it when falling, below it when rising.
  const float t = GetSpawnTimeOffset() + startTime;
  const auto [lane, lanePosition] = GetLaneSpawnPosition(noteId, downToUp, opponent);
  float y = downToUp ? rowY - t * boxSpeed : rowY + t * boxSpeed;
  if (extraIndex != 0 && lastBoxTransform) y = lastBoxTransform->localPosition().y;

  // Raised before initBox, so the first box is number 1.
  ++generatedNoteCount;
  const LevelData* level = musicController ? musicController->levelData.get() : nullptr;
  const float boxLength = length == 0 && level ? static_cast<float>(level->minLength) : length;
  box->initBox(generatedNoteCount, boxLength, {lanePosition.x, y, lanePosition.z}, lane, noteId, opponent, show, tag,
               startTime, noteId, midi);
  box->setScaleBox(scaledLength);
  box->isLastBox = level && generatedNoteCount == level->numNote;
  // Extra boxes do not replace the row reference, so both extras of a note line up with its first
  // box.
  if (extraIndex == 0) {
    lastBoxTransform = engine::Ref<engine::Transform>(box->transform());
    lastBoxLength = scaledLength;
  }
  if (isPlayer && !show) box->ignoreTouch = true;
  // Boxes form one chain in order of creation, across lanes and sides, extras included.
  if (lastBox) {
    box->previousBox = lastBox;
    lastBox->nextBox = engine::Ref<BoxBase>(box);
  }
  lastBox = engine::Ref<BoxBase>(box);
  return box;
}

engine::GameObject* GameController::TakeBoxObject(float scaledLength, int noteId, const std::string& tag,
                                                  bool isPlayer) {
  const bool isLong = scaledLength >= DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
  std::shared_ptr<GameObjectPool> pool = GetPoolGameObject(tag, isLong);
  // An empty pool is topped up with one item below and asked again, so running out costs an
  // instantiation in the middle of play.
  if (engine::GameObject* object = pool->Take()) return object;
  engine::Transform* parent = boxsContainer ? boxsContainer->transform() : nullptr;
  const NoteMappingData* mapping = mapData ? mapData->noteMappingData.get() : nullptr;
  if (mapping) {
    const std::optional<std::string> noteTag = tag.empty() ? std::nullopt : std::optional<std::string>(tag);
    if (auto prefab = mapping->GetNotePrefab(noteId, noteTag, isPlayer, isLong)) {
      // The pool copies its items from a scene object, so an inactive one is made from the
      // template, handed over as the source and destroyed once copied.
      engine::GameObject* made = engine::Instantiate(*prefab, parent);
      made->SetActive(false);
      pool->CreateItem(made, parent);
      engine::DestroyImmediate(made);
      return pool->Take();
    }
  }
  engine::GameObject* source = isLong ? boxSquareLongPrefab.get() : boxSquarePrefab.get();
  if (!source) return nullptr;
  pool->CreateItem(source, parent);
  return pool->Take();
}

std::pair<int, engine::Vec3> GameController::GetLaneSpawnPosition(int noteId, bool downToUp, bool opponent) {
  // Id 7 gives lane 3. The clamp keeps the index within the four lanes, as the remainder of a
  // negative id is negative.
  const int lane = std::clamp(noteId % 4, 0, 3);
  const auto lanes = GetDefaultBoxPos(downToUp, opponent);
  return {lane, lanes[lane] ? lanes[lane]->localPosition() : engine::Vec3{}};
}

float GameController::GetSpawnTimeOffset() {
  const float stageOffset = mapData ? mapData->DataOffsetTime() : 0.0f;
  // The player's delay and the stage's offset are in milliseconds, the rest in seconds: 250 and
  // -50 together add 0.2 s.
  return timeMoved - spawnHorizon + GameConstants::DTPMUSIC + GameConstants::DTCDEF +
         (SettingController::timeNoteDelay() + stageOffset) / 1000.0f;
}

void GameController::ScrollContainer(engine::GameObject* container, PreciseSum& sum, bool rising) {
  if (!container) return;
  engine::Transform* t = container->transform();
  const engine::Vec3 at = t->localPosition();
  // The step is worked out in double and added through the container's own running sum, as many
  // tiny float additions would let the position drift from the music.
  const double step = static_cast<double>(boxSpeed) * static_cast<double>(engine::Time::deltaTime());
  t->set_localPosition({at.x, sum.Add(at.y, rising ? step : -step), at.z});
}

// Sets the position outright from timeMoved instead of adding to it: 10 s at speed 6 puts a
// falling container at -60.
void GameController::PlaceContainer(engine::GameObject* container, bool rising) {
  if (!container) return;
  engine::Transform* t = container->transform();
  const engine::Vec3 at = t->localPosition();
  const float travelled = boxSpeed * timeMoved;
  t->set_localPosition({at.x, rising ? travelled : -travelled, at.z});
}

void GameController::MoveBoxes() { ScrollContainer(boxsContainer.get(), containerYSum_, false); }

void GameController::ResetBoxesContainer() {
  if (!boxsContainer) return;
  PlaceContainer(boxsContainer.get(), false);
  // Must be read after spawnHorizon has been renewed for the new speed, as ChangeSpeed does. The
  // boxes in use are then placed by the same time formula as in CreateBox; touched ones stay where
  // they are.
  const float a = GetSpawnTimeOffset();
  for (const auto& pool : NotePools()) {
    for (const auto& ref : pool->inUseObjects) {
      BoxBase* box = ref ? ref->GetComponent<BoxBase>() : nullptr;
      if (!box || box->isTouched) continue;
      const auto lanes = GetDefaultBoxPos(box->isNoteDownToUp, box->isOpponent);
      const float rowY = lanes[0] ? lanes[0]->localPosition().y : 0.0f;
      const engine::Vec3 p = box->transform()->localPosition();
      // A rising box is also lowered by whatever its size exceeds DBSIZE, so one of exactly that
      // size is not shifted.
      const float y = box->isNoteDownToUp ? rowY - (a + box->noteStartTime) * boxSpeed - box->sizeY + GameConstants::DBSIZE
                                      : (a + box->noteStartTime) * boxSpeed + rowY;
      box->transform()->set_localPosition({p.x, y, p.z});
    }
  }
}

// Moves the container without changing timeMoved, so the next ResetBoxesContainer discards this
// shift.
void GameController::UpdateBoxPosition(float distance) {
  if (!boxsContainer) return;
  engine::Transform* container = boxsContainer->transform();
  container->set_localPosition(container->localPosition() + engine::Vec3{0, distance, 0});
}

// The same four lane transforms serve both directions and both sides here; callers still pass the
// layout they mean.
std::array<engine::Ref<engine::Transform>, 4> GameController::GetDefaultBoxPos(bool /*downToUp*/, bool /*opponent*/) {
  return defaulBoxPos;
}

engine::GameObject* GameController::GetBoxsContainer(bool /*downToUp*/) { return boxsContainer.get(); }

engine::Transform* GameController::GetPerfectArea(bool /*downToUp*/) { return tTapArea.get(); }

bool GameController::IsReversedLayout() { return isNoteDownToUp || isTwoJiverMode; }

// The two-player layout counts even with isNoteDownToUp off, because CreateBox then sends one
// side's notes upwards.
bool GameController::IsHasNoteDownToUp() { return isNoteDownToUp || isTwoJiverMode; }

bool GameController::IsOpNoteSameWithPlayer() { return opNoteSameWithPlayer; }
