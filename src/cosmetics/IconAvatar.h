#pragma once
// IconAvatar: the still preview a selection list shows in place of a live
// one (a locked skin, or one whose object could not load): the cell's icon
// in the list's avatar image, aspect kept, with the live holder hidden.
#include <memory>

namespace engine {
class Image;
class Sprite;
class Transform;
}  // namespace engine

namespace IconAvatar {

void Show(engine::Image* avatar, engine::Transform* liveHolder, const std::shared_ptr<engine::Sprite>& icon);
void SetShown(engine::Image* avatar, bool shown);

}  // namespace IconAvatar
