/*
 * Ends a load: the callback runs first, then the item to yield is returned. Empty callbacks are
 * skipped, since calling an empty std::function throws.
 */
#include "catalogue/TemplateObjectSource.h"

#include <memory>

#include "catalogue/LoadYieldMarker.h"
#include "catalogue/ObjectLoadResult.h"

namespace TemplateObjectDelivery {

std::any Failed(const IObjectResource::FailureCallback& onFailed) {
  if (onFailed) onFailed();
  return std::make_shared<LoadYieldMarker>();
}

std::any Delivered(engine::GameObject* object, const Pick& pick, const IObjectResource::ObjectCallback& onSuccess,
                   const IObjectResource::FailureCallback& onFailed) {
  if (!object) return Failed(onFailed);
  // A null from the pick is not turned into a failure: onSuccess then receives null.
  engine::Object* value = pick ? pick(*object) : object;
  if (onSuccess) onSuccess(value);
  return std::make_shared<ObjectLoadResult>(value);
}

}  // namespace TemplateObjectDelivery
