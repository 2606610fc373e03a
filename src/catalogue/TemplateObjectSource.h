#pragma once
// TemplateObjectSource<Interface>: the part that the object sources taking
// a template object from one place (a pack bundle, a streaming bundle, the
// built-in resources) share: the two load operations of IObjectResource,
// which differ only in what they pick out of the template object, and the
// ending of a load (callback, then the one result item or marker; see
// IObjectResource). A source implements Run; its routine may wait, but
// must not touch the source after a wait (copy what it needs into Run's
// routine), since the source may be gone by then.
#include <any>
#include <functional>

#include "catalogue/IObjectResource.h"
#include "catalogue/LoadedAssetHandle.h"

namespace TemplateObjectDelivery {

// Which part of the template object a load hands out; empty: the object.
using Pick = std::function<engine::Object*(engine::GameObject&)>;

// Calls onFailed, then gives the failure marker to yield.
std::any Failed(const IObjectResource::FailureCallback& onFailed);
// The template object's picked part after onSuccess, as the result to
// yield; no object gives Failed(onFailed). A pick that finds nothing still
// succeeds, with an empty result.
std::any Delivered(engine::GameObject* object, const Pick& pick, const IObjectResource::ObjectCallback& onSuccess,
                   const IObjectResource::FailureCallback& onFailed);

}  // namespace TemplateObjectDelivery

template <class Interface>
class TemplateObjectSource : public LoadedAssetHandle, public Interface {
 public:
  using ObjectCallback = IObjectResource::ObjectCallback;
  using FailureCallback = IObjectResource::FailureCallback;
  using Pick = TemplateObjectDelivery::Pick;

  engine::Routine LoadObject(std::function<void(engine::GameObject*)> onSuccess = {},
                             FailureCallback onFailed = {}) final {
    ObjectCallback success;
    if (onSuccess) success = [onSuccess](engine::Object* o) { onSuccess(dynamic_cast<engine::GameObject*>(o)); };
    return Run(nullptr, std::move(success), std::move(onFailed));
  }
  engine::Routine LoadComponent(ComponentQuery query, ObjectCallback onSuccess, FailureCallback onFailed) final {
    Pick pick = [query](engine::GameObject& object) -> engine::Object* { return query.pick(object); };
    return Run(std::move(pick), std::move(onSuccess), std::move(onFailed));
  }

 protected:
  virtual engine::Routine Run(Pick pick, ObjectCallback onSuccess, FailureCallback onFailed) = 0;
};
