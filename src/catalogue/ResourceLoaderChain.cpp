/*
 * Runs a load over the chain's sources in two ways that share one idea: a SourceCall hides whether
 * a component or a whole object is asked for, so RunRoutineForm and StepRoutine are each written
 * once. The routine form loops over the sources and judges them by what they yield. The callback
 * form starts a routine on the host for a source and moves on when that source calls its failure
 * callback. Both read sources_ while they run, so the list should be filled before loading.
 */
#include "catalogue/ResourceLoaderChain.h"

#include "catalogue/LoadYieldMarker.h"
#include "catalogue/ObjectLoadResult.h"
#include "engine/log/Log.h"
#include "online/IRequestResult.h"
#include "util/DebugLog.h"

std::shared_ptr<ResourceLoaderChain> ResourceLoaderChain::Create(engine::Component* boundedObject) {
  // The constructor is private, so std::make_shared cannot reach it. The shared_ptr is required
  // because the loads call shared_from_this.
  return std::shared_ptr<ResourceLoaderChain>(new ResourceLoaderChain(boundedObject));
}

ResourceLoaderChain& ResourceLoaderChain::Add(std::shared_ptr<IObjectResource> source) {
  sources_.push_back(std::move(source));
  return *this;
}

ResourceLoaderChain::SourceCall ResourceLoaderChain::ComponentCall(ComponentQuery query) {
  return [query](IObjectResource& source, IObjectResource::ObjectCallback onSuccess,
                 IObjectResource::FailureCallback onFailed) {
    return source.LoadComponent(query, std::move(onSuccess), std::move(onFailed));
  };
}

ResourceLoaderChain::SourceCall ResourceLoaderChain::ObjectCall() {
  return [](IObjectResource& source, IObjectResource::ObjectCallback onSuccess,
            IObjectResource::FailureCallback onFailed) {
    std::function<void(engine::GameObject*)> success;
    // An empty onSuccess stays empty. Wrapped regardless, it would look callable to the source and
    // throw std::bad_function_call when called.
    if (onSuccess) success = [onSuccess](engine::GameObject* object) { onSuccess(object); };
    return source.LoadObject(std::move(success), std::move(onFailed));
  };
}

engine::Routine ResourceLoaderChain::LoadObject() { return RunRoutineForm(shared_from_this(), ObjectCall()); }

void ResourceLoaderChain::LoadObject(std::function<void(engine::GameObject*)> onSuccess,
                                     IObjectResource::FailureCallback onFailed) {
  IObjectResource::ObjectCallback success;
  if (onSuccess) success = [onSuccess](engine::Object* loaded) { onSuccess(dynamic_cast<engine::GameObject*>(loaded)); };
  RunCallbackForm(ObjectCall(), std::move(success), std::move(onFailed));
}

// Static, with the chain passed by value: the coroutine frame owns a reference, so the chain
// outlives a caller that drops it during a wait.
engine::Routine ResourceLoaderChain::RunRoutineForm(std::shared_ptr<ResourceLoaderChain> chain, SourceCall call) {
  size_t failures = 0;
  for (size_t i = 0; i < chain->sources_.size(); ++i) {
    if (failures >= chain->sources_.size()) break;
    engine::Routine source = call(*chain->sources_[i], {}, {});
    while (auto next = co_await source.NextYield()) {
      std::any item = std::move(*next);
      if (auto result = YieldedAs<ObjectLoadResult>(item)) {
        co_yield result;
        co_return;
      }
      // With two sources that yield one marker each, failures goes 0, 1, 2, and 2 >= 2 reports the
      // failure below.
      if (YieldedAs<LoadYieldMarker>(item)) ++failures;
    }
  }
  if (failures >= chain->sources_.size()) {
    engine::Log::Warning("LOAD OBJECT FAILED");
    co_yield std::make_shared<LoadYieldMarker>();
  }
}

void ResourceLoaderChain::RunCallbackForm(SourceCall call, IObjectResource::ObjectCallback onSuccess,
                                          IObjectResource::FailureCallback onFailed) {
  DebugLog::Log("START LOAD OBJECT: " + std::to_string(sources_.size()));
  // Without a host no step starts, and neither callback is called.
  if (engine::Component* host = host_.get())
    host->StartCoroutine(StepRoutine(shared_from_this(), 0, std::move(call), std::move(onSuccess), std::move(onFailed)));
}

engine::Routine ResourceLoaderChain::StepRoutine(std::shared_ptr<ResourceLoaderChain> chain, size_t index,
                                                 SourceCall call, IObjectResource::ObjectCallback onSuccess,
                                                 IObjectResource::FailureCallback onFailed) {
  if (index >= chain->sources_.size()) {
    if (onFailed) onFailed();
    co_yield std::make_shared<LoadYieldMarker>();
    co_return;
  }
  // Each call moves the load on to the next source, in a new step routine.
  auto next = std::make_shared<size_t>(index);
  std::weak_ptr<ResourceLoaderChain> weak = chain;
  // The call and both callbacks are captured by copy, because a source may call this after the
  // step has ended. The chain is held weakly, so a source that keeps the callback does not keep
  // its own chain alive.
  IObjectResource::FailureCallback nextSource = [weak, next, call, onSuccess, onFailed] {
    auto self = weak.lock();
    if (!self) return;
    // The counter is shared by all copies of this std::function: from index 0, the first call
    // starts step 1 and the next starts step 2.
    ++*next;
    if (engine::Component* host = self->host_.get())
      host->StartCoroutine(StepRoutine(self, *next, call, onSuccess, onFailed));
  };
  co_await call(*chain->sources_[index], onSuccess, std::move(nextSource));
}
