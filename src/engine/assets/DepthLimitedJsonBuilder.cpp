#include "engine/assets/DepthLimitedJsonBuilder.h"

namespace engine {

bool DepthLimitedJsonBuilder::key(Json::string_t& name) {
  // A repeated key takes the later value, as the library's own parse does.
  member_ = &open_.back()->get_ref<Json::object_t&>()[std::move(name)];
  return true;
}

bool DepthLimitedJsonBuilder::Open(Json::value_t kind) {
  if (open_.size() >= static_cast<std::size_t>(maxDepth_)) {
    tooDeep_ = true;
    return false;
  }
  open_.push_back(Place(Json(kind)));
  return true;
}

bool DepthLimitedJsonBuilder::Close() {
  open_.pop_back();
  return true;
}

}  // namespace engine
