#include "engine/routine/RoutineScheduler.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

using Kind = WaitCondition::Kind;

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
  if (!routine.valid() || routine.done()) return {};
  const uint64_t id = nextId_++;
  Entry& e = entries_.try_emplace(id).first->second;
  e.id = id;
  e.host = Ref<Component>(&host);
  e.routine = std::move(routine);
  e.routine.Attach(&e.state);
  if (!Resume(e)) {
    Stop(id);
    return {};
  }
  return RoutineHandle(id);
}

void RoutineScheduler::Stop(uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  if (it->second.running) {
    it->second.stopRequested = true;  // destroyed once it suspends
  } else {
    entries_.erase(it);
  }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
  auto it = entries_.find(id);
  if (it == entries_.end() || it->second.stopRequested) return false;
  // A routine whose host went away or left the active hierarchy is gone,
  // even before the next step drops its entry.
  const Component* host = it->second.host.get();
  return host && host->gameObject() && host->gameObject()->activeInHierarchy();
}

void RoutineScheduler::StopAll(const Component& host) {
  // The routines the host has now, found one at a time (no list is made: a
  // host may go in a frame of play): a stop may end routines, whose
  // teardown may start or stop others, so the search starts afresh each
  // time, after the last id stopped.
  const uint64_t startedBefore = nextId_;
  for (uint64_t after = 0;;) {
    auto it = entries_.upper_bound(after);
    while (it != entries_.end() && it->first < startedBefore && it->second.host.get() != &host) ++it;
    if (it == entries_.end() || it->first >= startedBefore) return;
    after = it->first;
    Stop(after);
  }
}

bool RoutineScheduler::Ready(const Entry& e, Point point) const {
  const WaitCondition& w = e.state.wait;
  const TimeState& t = world_.time();
  bool laterFrame = t.frameCount > w.frame;
  switch (w.kind) {
    case Kind::FixedUpdate:
      return point == Point::AfterFixedStep && fixedSteps_ > w.fixedStep;
    case Kind::EndOfFrame:
      return point == Point::EndOfFrame;
    default:
      break;
  }
  if (point != Point::AfterUpdate || !laterFrame) return false;
  switch (w.kind) {
    case Kind::None:
    case Kind::NextFrame: return true;
    case Kind::Seconds: return t.time + 1e-9 >= w.until;
    case Kind::SecondsRealtime: return t.realtimeSinceStartup + 1e-9 >= w.until;
    case Kind::Until: return !w.ready || w.ready();
    case Kind::Operation: return !w.operation || w.operation->isDone();
    default: return false;
  }
}

bool RoutineScheduler::Resume(Entry& e) {
  e.running = true;
  e.routine.ResumeLeaf();
  e.running = false;
  if (e.stopRequested) return false;
  if (!e.routine.done()) {
    WarnOfRefusedWait(e);
    return true;
  }
  if (auto ex = e.routine.exception()) {
    std::string where = e.host ? std::string(e.host->TypeName()) : std::string("Routine");
    try {
      std::rethrow_exception(ex);
    } catch (const std::exception& err) {
      Log::Error(where + ".Coroutine: " + err.what());
    } catch (...) {
      Log::Error(where + ".Coroutine: unknown exception");
    }
  }
  return false;
}

void RoutineScheduler::WarnOfRefusedWait(Entry& e) {
  std::optional<float>& refused = e.state.wait.refusedSeconds;
  if (!refused) return;
  const char* wait = e.state.wait.kind == Kind::SecondsRealtime ? "WaitForSecondsRealtime" : "WaitForSeconds";
  std::string host = "a routine without a host";
  if (Component* c = e.host.get()) {
    host = std::string(c->TypeName());
    if (c->gameObject()) host += " on '" + c->gameObject()->name() + "'";
  }
  std::ostringstream line;
  line << host << ".Coroutine: " << wait << "(" << *refused
       << ") is not a length of time; the routine resumes at the next frame";
  Log::Warning(line.str());
  refused.reset();
}

void RoutineScheduler::Step(Point point) {
  // The ids as the step starts, in a list kept across frames (a step never
  // runs inside another).
  std::vector<uint64_t>& ids = stepIds_;
  ids.clear();
  for (auto& [id, e] : entries_) ids.push_back(id);
  for (uint64_t id : ids) {
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    Entry& e = it->second;
    Component* host = e.host.get();
    // Routines keep running on a disabled component, not on an inactive object.
    if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
      entries_.erase(it);
      continue;
    }
    if (!Ready(e, point)) continue;
    if (!Resume(e)) entries_.erase(id);
  }
}

}  // namespace engine
