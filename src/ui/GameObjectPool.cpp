/*
 * Moves Refs between a free list and an in-use list, so objects are switched on and off instead of
 * being made and destroyed each time. CreateItem makes the copies for both Take's growth step and
 * the prefill routine, and leaves them on the free list. Engine calls that switch or destroy
 * objects can run hooks that destroy others or call back into the pool, which is why Refs are
 * tested again after them. The delayed and prefill routines hold a shared_ptr to the pool while
 * they wait.
 */
#include "ui/GameObjectPool.h"

#include <algorithm>
#include <string>

#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "ui/PoolItemMonoBehaviour.h"
#include "util/CoroutineFunction.h"
#include "util/DebugLog.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Keeps the live entries in order, which first in, first out relies on.
void DropDead(std::vector<Ref<GameObject>>& list) {
  std::erase_if(list, [](const Ref<GameObject>& g) { return !g; });
}

void LogNotShared(const char* operation) {
  engine::Log::Error(std::string("GameObjectPool.") + operation +
                     ": the pool is not held by a std::shared_ptr; nothing was done");
}

}  // namespace

GameObject* GameObjectPool::Take() {
  // Runs at most twice: when nothing is free, the first pass makes a copy and the second takes it
  // from the free list. With only A in use, A is copied and the copy is handed out, leaving both
  // in use.
  for (bool grown = false;; grown = true) {
    while (!freeObjects.empty()) {
      Ref<GameObject> g = freeObjects.front();
      freeObjects.erase(freeObjects.begin());
      if (!g) continue;
      // Listed before activation, so a hook that gives the object back during SetActive finds it
      // in the in-use list.
      inUseObjects.push_back(g);
      g->SetActive(true);
      return g.get();
    }
    // One growth step per call: a copy that its creation callback destroyed
    // is not made again and again.
    if (grown || inUseObjects.empty() || !inUseObjects.front()) return nullptr;
    GameObject* first = inUseObjects.front().get();
    DebugLog::Log("getInCache overloaded : " + first->name() + " : " + std::to_string(inUseObjects.size()));
    CreateItem(first, first->transform()->parent());
  }
}

bool GameObjectPool::HasFree() const {
  return std::ranges::any_of(freeObjects, [](const Ref<GameObject>& g) { return static_cast<bool>(g); });
}

void GameObjectPool::AddInUse(Ref<GameObject> g) { inUseObjects.push_back(g); }

void GameObjectPool::PutBack(Ref<GameObject> g) {
  // Generation 0 is a Ref that was never set. A Ref to a destroyed object passes this test, so
  // that its in-use entry can still be found and erased.
  if (g.id().generation == 0) return;  // never an object
  if (auto it = std::ranges::find(inUseObjects, g); it != inUseObjects.end()) inUseObjects.erase(it);
  if (!g) return;
  if (std::ranges::find(freeObjects, g) == freeObjects.end()) freeObjects.push_back(g);
}

void GameObjectPool::PutBack(Ref<GameObject> g, bool active) {
  if (g) g->SetActive(active);
  PutBack(g);
}

void GameObjectPool::PutBackDelayed(Ref<GameObject> g, float delay) {
  if (delay <= 0) return;
  std::shared_ptr<GameObjectPool> self = weak_from_this().lock();
  if (!self) return LogNotShared("PutBackDelayed");
  CoroutineFunction* host = CoroutineFunction::Instance();
  if (!host) return;  // the application is quitting
  host->StartCoroutine(PutBackCor(std::move(self), g, delay));
}

// Static, with parameters taken by value: the coroutine keeps its own copies across the wait and
// never touches a `this` pointer.
engine::Routine GameObjectPool::PutBackCor(std::shared_ptr<GameObjectPool> pool, Ref<GameObject> g, float time) {
  co_await engine::WaitForSeconds(time);
  if (pool) pool->PutBack(g);
}

void GameObjectPool::ReturnAll() {
  DropDead(inUseObjects);
  for (const Ref<GameObject>& g : inUseObjects)
    if (g) g->SetActive(false);
  // Free [C] with in use [A, B] becomes free [C, A, B], so C is still taken next.
  DropDead(freeObjects);
  // A hook run by the deactivation may have destroyed an object at once.
  for (const Ref<GameObject>& g : inUseObjects)
    if (g) freeObjects.push_back(g);
  inUseObjects.clear();
}

void GameObjectPool::DestroyAll() {
  // Copies: a destroyed object's hooks may call back into this pool.
  std::vector<Ref<GameObject>> inUse = std::move(inUseObjects), free = std::move(freeObjects);
  // A moved-from vector has no guaranteed content; clearing makes sure that hooks calling back see
  // an empty pool.
  inUseObjects.clear();
  freeObjects.clear();
  for (const Ref<GameObject>& g : inUse)
    if (g) engine::DestroyImmediate(g.get());
  for (const Ref<GameObject>& g : free)
    if (g) engine::DestroyImmediate(g.get());
}

void GameObjectPool::CreateItem(GameObject* source, engine::Transform* parent) {
  if (!source) return;
  GameObject* copy = engine::Instantiate(*source, parent);
  if (!copy) return;
  // The raw pointer cannot tell whether the deactivation below destroyed the copy; the Ref can.
  Ref<GameObject> made(copy);
  copy->SetActive(false);
  if (!made) return;  // its OnDisable destroyed it
  freeObjects.push_back(made);
  // Room for every object the pool holds to be in use at once, so taking
  // one never grows the list in a played frame.
  inUseObjects.reserve(freeObjects.size() + inUseObjects.size());
  // Set before the callback runs, so the callback sees a copy that is already listed and linked. A
  // pool without a shared_ptr owner gives a null link.
  if (auto* item = copy->GetComponent<PoolItemMonoBehaviour>()) item->pool = weak_from_this().lock();
  if (onObjectCreated) onObjectCreated(copy);
}

engine::Routine GameObjectPool::PreCachedCor(GameObject* source, engine::Transform* parent, int count) {
  // This is a plain function, not a coroutine, so ownership and Refs are taken at the call itself,
  // before the routine first runs. Whether a parent was given is passed along separately, because
  // a destroyed parent and no parent both read as an empty Ref.
  std::shared_ptr<GameObjectPool> self = weak_from_this().lock();
  if (!self) {
    LogNotShared("PreCachedCor");
    return NothingToDo();
  }
  return PreCache(std::move(self), Ref<GameObject>(source), Ref<engine::Transform>(parent), parent != nullptr,
                  count);
}

void GameObjectPool::WakeWholeTree(GameObject& tree) {
  // Under a parent that is not shown nothing would wake: the tree wakes at
  // the scene's root and goes back with its local values as they were.
  engine::Transform* parent = tree.transform()->parent();
  // The recursion goes one level deep: at the root the tree has no parent, so the inner call does
  // the waking.
  if (parent && !parent->gameObject()->activeInHierarchy()) {
    tree.transform()->SetParent(nullptr, false);
    WakeWholeTree(tree);
    tree.transform()->SetParent(parent, false);
    return;
  }
  // Only parts whose own flag is off are listed; the others wake with their ancestors. Refs are
  // kept because a waking part may destroy another.
  std::vector<Ref<GameObject>> asleep;
  tree.VisitTree(true, [&asleep](const GameObject& part) {
    if (!part.activeSelf()) asleep.emplace_back(const_cast<GameObject*>(&part));
    return true;
  });
  for (const Ref<GameObject>& part : asleep)
    if (part) part->SetActive(true);
  for (auto it = asleep.rbegin(); it != asleep.rend(); ++it)
    if (*it) (*it)->SetActive(false);
}

engine::Routine GameObjectPool::NothingToDo() { co_return; }

engine::Routine GameObjectPool::PreCache(std::shared_ptr<GameObjectPool> pool, Ref<GameObject> source,
                                         Ref<engine::Transform> parent, bool hasParent, int count) {
  count = std::min(count, kMostPreCached);
  // A count of 0 or less ends here. Otherwise the full count is made on top of what is free: 5
  // free and a count of 20 end with 25.
  if (static_cast<long long>(pool->freeObjects.size()) >= count) co_return;
  DebugLog::Log("PreCachedCor name : " + (source ? source->name() : std::string()) +
                " count = " + std::to_string(count));
  for (int made = 0; made < count;) {
    // Tested before each copy, since the source or parent may go during a waited frame or in a
    // creation callback.
    if (!source || (hasParent && !parent)) co_return;
    pool->CreateItem(source.get(), parent.get());
    ++made;
    // A count of 70 waits after copies 32, 64 and 70.
    if (made % kPreCachedPerFrame == 0 || made == count) co_await engine::NextFrame();
  }
}
