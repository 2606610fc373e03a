#pragma once
// Pool: copies of one template object kept for reuse (the road's platforms,
// back platforms and moving platforms, the ring effects). Items waiting in
// the pool are hidden children of the pool's object, taken first in, first
// out; an item taken belongs to its taker until it is returned. The pool
// never destroys an item and has no upper size.
//
// When the pool wakes it makes `startAmount` items (none for 0 or less); an
// empty pool makes one more when it is asked for an item. The queue is a
// ring over one buffer, so taking and returning allocate nothing once it
// has grown.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Skipstone {

class Pool : public engine::Component {
  ENGINE_COMPONENT(Pool)

 public:
  static constexpr const char* kPerfectTrigger = "Perfect";

  int startAmount = 1;
  engine::Ref<engine::GameObject> itemPrefab;

  // The next waiting item (the one waiting longest), shown; none only when
  // the pool has no template.
  engine::GameObject* GetItem();
  // Queues the item at the tail and shows or hides it; it takes the
  // template's name and loses a pending "Perfect" trigger of its animator.
  void ReturnItem(engine::GameObject* item, bool active);
  // The same, leaving the item shown or hidden as it is.
  void ReturnItem(engine::GameObject* item);
  // Makes `count` new hidden items and queues them.
  void AddItems(int count);
  // Items waiting.
  size_t count() const { return count_; }

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Queue(engine::GameObject* item);
  void Tidy(engine::GameObject& item) const;

  std::vector<engine::Ref<engine::GameObject>> ring_;
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace Skipstone
