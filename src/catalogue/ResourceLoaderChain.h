#pragma once
// ResourceLoaderChain: an ordered list of object sources tried in turn until
// one delivers the object. Made by Create (bound to a component, which runs
// the callback form's routines), filled by Add, loaded any number of times;
// every load starts again at the first source.
//
// Routine form (Load<T>(), LoadObject()): the routine calls each source with
// no callbacks and drives the source's routine itself. A source's
// ObjectLoadResult is yielded and ends the load (later sources are never
// called); a LoadYieldMarker counts a failure and the same source is driven
// on; other yielded values are ignored. When every source has failed (an
// empty chain at once) it logs "LOAD OBJECT FAILED" and yields one marker.
// A source's waits (co_await on time, a frame or an operation) are handed to
// the routine's own driver, and the source resumes after them: a source that
// must wait for the store (the asset-pack source) finishes instead of
// spinning inside one step. A source that never waits finishes within the
// driver's first step, as before.
//
// Callback form (Load<T>(onSuccess, onFailed), LoadObject(...)): a step
// routine per source on the host. The source gets the caller's onSuccess and
// a next-source callback; each call of that callback starts the step for
// the following source. Past the last source the caller's onFailed is called
// once and one marker is yielded (no log line). A source that fails without
// calling its failure callback would stall this form; every source here
// calls it.
//
// Errors raised inside a source are not caught.
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/IObjectResource.h"
#include "engine/core/Ref.h"

class ResourceLoaderChain : public std::enable_shared_from_this<ResourceLoaderChain> {
 public:
  using SourceCall = std::function<engine::Routine(IObjectResource& source, IObjectResource::ObjectCallback onSuccess,
                                                   IObjectResource::FailureCallback onFailed)>;

  static std::shared_ptr<ResourceLoaderChain> Create(engine::Component* boundedObject);

  ResourceLoaderChain& Add(std::shared_ptr<IObjectResource> source);
  const std::vector<std::shared_ptr<IObjectResource>>& sources() const { return sources_; }

  template <class T>
  engine::Routine Load() {
    return RunRoutineForm(shared_from_this(), ComponentCall(ComponentQuery::For<T>()));
  }
  engine::Routine LoadObject();

  template <class T>
  void Load(std::function<void(T*)> onSuccess, IObjectResource::FailureCallback onFailed) {
    IObjectResource::ObjectCallback success;
    if (onSuccess) success = [onSuccess](engine::Object* loaded) { onSuccess(dynamic_cast<T*>(loaded)); };
    RunCallbackForm(ComponentCall(ComponentQuery::For<T>()), std::move(success), std::move(onFailed));
  }
  void LoadObject(std::function<void(engine::GameObject*)> onSuccess, IObjectResource::FailureCallback onFailed);

 private:
  explicit ResourceLoaderChain(engine::Component* host) : host_(host) {}

  static SourceCall ComponentCall(ComponentQuery query);
  static SourceCall ObjectCall();
  static engine::Routine RunRoutineForm(std::shared_ptr<ResourceLoaderChain> chain, SourceCall call);
  void RunCallbackForm(SourceCall call, IObjectResource::ObjectCallback onSuccess,
                       IObjectResource::FailureCallback onFailed);
  static engine::Routine StepRoutine(std::shared_ptr<ResourceLoaderChain> chain, size_t index, SourceCall call,
                                     IObjectResource::ObjectCallback onSuccess,
                                     IObjectResource::FailureCallback onFailed);

  std::vector<std::shared_ptr<IObjectResource>> sources_;
  engine::Ref<engine::Component> host_;
};
