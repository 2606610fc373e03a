/*
 * Turns the graph of linked challenges into a tree of items under rootContainer. Start builds the
 * map through Show and BuildRoadMap, and the first Update starts the scroll tween.
 * LayoutChallenges does the walk, with a shared path vector holding the challenges above the
 * current position so that Acyclic can cut links back onto it. The scroll value lives in a static
 * of BaseChallenge, so it outlasts this screen object.
 */
#include "modes/challenge/ChallengeController.h"

#include <algorithm>
#include <set>

#include "app/SceneLoading.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "modes/challenge/ChallengeAchievementDetail.h"
#include "util/GameExtensions.h"

void ChallengeController::Start() {
  SceneController::Start();
  Show();
  // Comes after Show, so the map is already built when the overlay is told to end.
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
}

void ChallengeController::Update() { RestoreScrollPosition(); }

void ChallengeController::Show() {
  gameObject()->SetActive(true);
  BuildRoadMap();
}

void ChallengeController::Hide() { LoadScene(std::string(SCENE_MODE_SELECT)); }

void ChallengeController::BuildRoadMap() {
  engine::Transform* root = rootContainer.get();
  if (root) GameExtensions::DestroyChildren(root->gameObject());
  // Drops the subscriptions of the previous build's items; CreateChallengeItem fills the list
  // again for the new ones.
  itemTaps_.clear();
  const std::shared_ptr<BaseChallenge> start = challengeRoadMap ? challengeRoadMap->StartChallenge() : nullptr;
  if (start && root) {
    // LayoutChallenges sets CanPlay only on the targets of links, so the start challenge, which
    // heads the walk, has to be opened here.
    start->CanPlay = true;
    std::vector<const BaseChallenge*> path;
    LayoutChallenges(root, {start}, path);
  }
  LogCounts();
}

// Compares addresses, not ids, and looks only at the current path. A challenge reached over two
// branches is therefore no cycle: with start leading to A and B, and both leading to C, C gets one
// item under A and another under B.
bool ChallengeController::Acyclic(const std::vector<const BaseChallenge*>& path, const BaseChallenge& next) {
  if (std::find(path.begin(), path.end(), &next) == path.end()) return true;
  engine::Log::Error("Road map: link from " + (path.empty() ? std::string() : path.back()->id) + " to " + next.id +
                     " makes a cycle");
  return false;
}

// Follows a chain in the loop and recurses only at a fork. For start, then A, then B and C, the
// first two passes place start and A, the third puts a fork under A's item, and one nested call
// per branch lays out what follows B and C. On return, path has the length it had on entry.
void ChallengeController::LayoutChallenges(engine::Transform* parent,
                                           const std::vector<std::shared_ptr<BaseChallenge>>& challenges,
                                           std::vector<const BaseChallenge*>& path) {
  const size_t depth = path.size();
  std::vector<std::shared_ptr<BaseChallenge>> current = challenges;
  while (!current.empty()) {
    // Runs before this row's items are made, so the CanPlay of a following challenge is already
    // written when its own item is shown in a later pass or nested call.
    for (const auto& challenge : current) {
      const bool gotOver = challenge->IsGotOver();
      for (const auto& next : challenge->NextChallenges()) next->CanPlay = gotOver;
    }
    if (current.size() == 1) {
      // An own shared_ptr, because current is cleared below while this challenge's links are still
      // to be read.
      const std::shared_ptr<BaseChallenge> challenge = current.front();
      parent = CreateChallengeItem(parent, challenge, ChallengeItemStyle::Alone());
      // Pushed before the links are tested, so a challenge that links to itself is caught as well.
      path.push_back(challenge.get());
      current.clear();
      for (const auto& next : challenge->NextChallenges())
        if (Acyclic(path, *next)) current.push_back(next);
      continue;
    }
    engine::GameObject* fork = forkChallengeTemplate ? engine::Instantiate(*forkChallengeTemplate) : nullptr;
    // With no fork holder the branches and all that follows them are left out, but the path is
    // still restored below.
    if (!fork) break;
    fork->SetActive(true);
    GameExtensions::SetParentAndResetScale(fork->transform(), parent);
    const size_t n = current.size();
    for (size_t i = 0; i < n; ++i) {
      // This part is reached only with two or more challenges, so Left and Right fall on different
      // items: two give Left, Right; three give Left, Center, Right.
      const ChallengeItemStyle style = i == 0       ? ChallengeItemStyle::Left()
                                       : i == n - 1 ? ChallengeItemStyle::Right()
                                                    : ChallengeItemStyle::Center();
      engine::Transform* item = CreateChallengeItem(fork->transform(), current[i], style);
      path.push_back(current[i].get());
      std::vector<std::shared_ptr<BaseChallenge>> next;
      for (const auto& link : current[i]->NextChallenges())
        if (Acyclic(path, *link)) next.push_back(link);
      LayoutChallenges(item, next, path);
      // The nested call has already removed its own entries, so this takes off exactly the branch
      // pushed above.
      path.pop_back();
    }
    break;
  }
  // Chain steps push without popping; cutting back to the entry length keeps the caller's pop_back
  // on its own entry.
  path.resize(depth);
}

engine::Transform* ChallengeController::CreateChallengeItem(engine::Transform* parent,
                                                            const std::shared_ptr<BaseChallenge>& challenge,
                                                            const ChallengeItemStyle& style) {
  engine::GameObject* object = engine::Instantiate(*singleChallengeTemplate);
  object->set_name(challenge->id);
  object->SetActive(true);
  auto* item = object->GetComponent<ChallengeItemController>();
  if (item) item->Show(challenge, style, challengeAchievementDetail.get());
  GameExtensions::SetParentAndResetScale(object->transform(), parent);
  if (item) {
    // The tap handler holds a Ref and tests it at each click, so it does not rely on a raw pointer
    // to the screen.
    engine::Ref<ChallengeController> self(this);
    itemTaps_.push_back(item->AddOnChallengeItemClickedEvent([self] {
      if (ChallengeController* screen = self.get()) screen->RememberScrollPosition();
    }));
  }
  return object->transform();
}

// Walks the links with an explicit stack. The seen set ends the walk on cycles and counts a shared
// challenge once: start, A, B and a C under both give 4 challenges, though the map shows five
// items.
void ChallengeController::LogCounts() const {
  std::set<const BaseChallenge*> seen;
  std::vector<const BaseChallenge*> open;
  if (challengeRoadMap && challengeRoadMap->StartChallenge()) open.push_back(challengeRoadMap->StartChallenge().get());
  int playable = 0, gotOver = 0;
  while (!open.empty()) {
    const BaseChallenge* challenge = open.back();
    open.pop_back();
    if (!seen.insert(challenge).second) continue;
    if (challenge->CanPlay) ++playable;
    if (challenge->IsGotOver()) ++gotOver;
    for (const auto& next : challenge->NextChallenges()) open.push_back(next.get());
  }
  engine::Log::Info("Challenge road map: " + std::to_string(seen.size()) + " challenges, " + std::to_string(playable) +
                    " playable, " + std::to_string(gotOver) + " got over");
}

void ChallengeController::RememberScrollPosition() {
  // The vertical scrollbar's value is the view's vertical normalised position.
  if (engine::ScrollRect* scroll = scrollContainer.get())
    BaseChallenge::VerticalMapScrollValue = scroll->verticalNormalizedPosition();
}

void ChallengeController::RestoreScrollPosition() {
  if (scrollRestored) return;
  // Set before the tests below, so the first frame uses up the only attempt even when there is
  // nothing to restore.
  scrollRestored = true;
  engine::ScrollRect* scroll = scrollContainer.get();
  if (!BaseChallenge::PlayingChallenge || !scroll) return;
  // The tween calls both lambdas on later frames, so they capture a Ref: once the view is gone,
  // reading gives 0 and writing does nothing.
  engine::Ref<engine::ScrollRect> target(scroll);
  engine::DoFloat(
      [target] { return target ? target->verticalNormalizedPosition() : 0.0f; },
      [target](float value) {
        if (engine::ScrollRect* view = target.get()) view->set_verticalNormalizedPosition(value);
      },
      BaseChallenge::VerticalMapScrollValue, kScrollSeconds)
      .SetTarget(scroll);
}

void ChallengeController::RemapReferences(const engine::CloneMap& map) {
  SceneController::RemapReferences(map);
  map.Remap(rootContainer);
  map.Remap(singleChallengeTemplate);
  map.Remap(forkChallengeTemplate);
  map.Remap(challengeAchievementDetail);
  map.Remap(scrollContainer);
}
