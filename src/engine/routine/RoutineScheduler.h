#pragma once
// RoutineScheduler: the routines started on components, stepped by the world
// at three points of the frame (after the fixed steps, after Update, at the
// end of the frame). Its entries live in recycled blocks (RecycledBlocks),
// so starting a routine in a warm frame allocates nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/RecycledBlocks.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;
class World;

class RoutineScheduler {
 public:
  enum class Point { AfterFixedStep, AfterUpdate, EndOfFrame };

  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();

  // Runs the routine up to its first wait; the handle is empty if it ended.
  RoutineHandle Start(Component& host, Routine routine);
  void Stop(uint64_t id);
  // The routine started under `id` has neither ended nor been stopped.
  bool IsRunning(uint64_t id) const;
  void StopAll(const Component& host);
  void Step(Point point);
  int64_t fixedStepCount() const { return fixedSteps_; }
  void CountFixedStep() { ++fixedSteps_; }
  size_t runningCount() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t id;
    Ref<Component> host;
    RoutineState state;
    Routine routine;
    bool running = false;
    bool stopRequested = false;
  };
  bool Ready(const Entry& e, Point point) const;
  // Resumes the entry; returns false when it finished or failed.
  bool Resume(Entry& e);
  // One warning for a timed wait given a bad length (see Routine.h).
  void WarnOfRefusedWait(Entry& e);

  World& world_;
  using Entries = std::map<uint64_t, Entry, std::less<>, RecycledAllocator<std::pair<const uint64_t, Entry>>>;
  Entries entries_;  // by id = start order; an entry's address holds while it is listed
  std::vector<uint64_t> stepIds_;
  uint64_t nextId_ = 1;
  int64_t fixedSteps_ = 0;
};

}  // namespace engine
