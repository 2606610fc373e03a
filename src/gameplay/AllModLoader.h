#pragma once
// AllModLoader: a base-stage component that changes the stage's scenery and
// cast at set music times. `listMapId` names the sub-stages in showing
// order; entry k (k >= 1) takes over on the first frame whose music time is
// strictly greater than its `time`.
//
// A pool of up to `mapPoolSize` entries, counted from the shown one, is
// loaded ahead from "maps/" + id and instantiated hidden: the first pool
// before the song under the loading overlay ("Loading map {id} - progress
// {p}"), the next one quietly after each switch, each followed by a release
// of unreferenced assets. A switch waits 0.1 s under the overlay, then in one
// frame unregisters the stage from the beat clock, destroys the outgoing
// sub-stage, shows the incoming one (SetCurrentMap) and registers again; it
// never loads anything.
//
// SetCurrentMap lends the shown sub-stage's cast to the base stage's
// MapData: hero, opponent and rating anchor when the sub-stage has them,
// otherwise the base stage's own ones (as the set-up left them, shown or
// hidden), so the base stage never names an object of a destroyed
// sub-stage; companion, tap effect and game-over animation always.
//
// Sound rules beyond the plain switch:
// - a switch starts only when the incoming sub-stage object exists: while
//   its load runs the switch waits; an entry whose template is missing (or
//   whose id is not a safe file id, logged once) is dropped from the run and
//   the shown sub-stage stays until the next entry's own time;
// - pool loads may run side by side, but a load whose entry already holds an
//   object when its asset arrives makes none, so each entry has one object;
// - an empty list is done at once, never switches, and warns once;
// - sub-stages still held when the loader goes are destroyed with it.
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/TimingMap.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class Character;
class MapData;
class TextScoreBonusEffect;

class AllModLoader : public engine::Component {
  ENGINE_COMPONENT(AllModLoader)

 public:
  static constexpr float kFadeSeconds = 0.1f;

  std::vector<TimingMap> listMapId;
  int mapPoolSize = 5;
  bool isLoadMapDone = false;
  int currentMapIndex = 0;
  bool isChangingMap = false;

  TimingMap* GetCurrentMap();
  TimingMap* GetNextMap();
  // The MapData of the shown sub-stage, or nullptr while it has no object.
  MapData* CurrentMap();
  void SetCurrentMap();
  // The switch's own frame, after its fade-in: the stage leaves the beat
  // clock, the shown sub-stage is destroyed, the next one is shown and
  // ticks, and the next pool load starts. Nothing when no game runs or the
  // next sub-stage has no object.
  void SwitchToNextMap();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  enum class EntryLoad { NotStarted, Loading, Found, Missing };
  // Per entry of listMapId, in the same order: loads keep the serial across
  // their waits, since a dropped entry shifts the positions behind it.
  struct EntryState {
    std::uint64_t serial = 0;
    EntryLoad load = EntryLoad::NotStarted;
  };
  // What the base stage held in the slots a sub-stage may lend, noted before
  // the first lending.
  struct BaseSlots {
    bool noted = false;
    engine::Ref<Character> myPlayer;
    engine::Ref<Character> opPlayer;
    engine::Ref<TextScoreBonusEffect> textScoreBonusEffect;
  };

  void SyncEntryStates();
  int IndexOfSerial(std::uint64_t serial) const;
  engine::Routine LoadMapPool(bool showLoading);
  engine::Routine LoadEntry(std::uint64_t serial, bool showLoading);
  engine::Routine ChangeToNextMap();

  std::vector<EntryState> entryStates_;
  std::uint64_t nextSerial_ = 1;
  int poolGeneration_ = 0;
  BaseSlots baseSlots_;
  std::string switchLogLine_;  // kept, so a switch's log line allocates nothing
};
