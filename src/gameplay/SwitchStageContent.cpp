/*
 * Builds a stage whose scenery is swapped while the song plays. One table, kSubStages, drives both
 * halves: AddSubStageLoader copies its rows into the time list of a loader on the stage, and
 * RegisterSubStages registers a template builder for each row. The ids are the link between the
 * two, so both have to read the same table. When a template is built, BuildSubStage creates a root
 * with its own MapData, then the backdrop, the hero and whatever the row's Scenery asks for.
 */
#include "gameplay/SwitchStageContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/AllModLoader.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "gameplay/SkeletalCharacter.h"
#include "gameplay/SkeletalCharacterContent.h"
#include "gameplay/SpectrumBarsContent.h"
#include "gameplay/StageContent.h"
#include "gameplay/StageProps.h"
#include "hud/TextScoreBonusEffect.h"

namespace SwitchStageContent {
namespace {

// What a sub-stage holds besides its backdrop and its sprite hero.
enum class Scenery {
  Moving,    // a sprite opponent, parallax layers, a prop following the hero,
             // random particles, a lane marker and the spectrum bars
  Spinning,  // the skeletal opponent, the spinning prop and its counter
  HeroOnly,  // no opponent and no popup anchor
};

struct SubStage {
  const char* id;
  float time;  // music time after which it takes over (not read for the first)
  engine::Color backdrop;
  engine::Color hero;
  // Tints the sprite opponent of Scenery::Moving, the one case that reads it.
  engine::Color opponent;
  Scenery scenery;
};

// Rows are in rising time order (0, 3.5, 7.5) and reach the loader in that order. The last row can
// leave its opponent colour empty because HeroOnly builds no opponent.
constexpr SubStage kSubStages[] = {
    {"switch-a", 0.0f, {0.16f, 0.2f, 0.36f, 1}, {0.35f, 0.65f, 1.0f, 1}, {1.0f, 0.45f, 0.45f, 1}, Scenery::Moving},
    {"switch-b", 3.5f, {0.32f, 0.16f, 0.3f, 1}, {0.35f, 0.65f, 1.0f, 1}, {0.95f, 0.7f, 0.3f, 1}, Scenery::Spinning},
    {"switch-c", 7.5f, {0.14f, 0.3f, 0.2f, 1}, {0.5f, 0.85f, 0.6f, 1}, {}, Scenery::HeroOnly},
};

// Behind the cast and the lanes, filling the camera's width.
constexpr engine::Vec3 kBackdropPlace{0, 0, 5};
constexpr engine::Vec3 kBackdropScale{8, 10, 1};
// Below zero, so sprites of order 0 and up draw over the backdrop whatever order they were created
// in.
constexpr int kBackdropSortingOrder = -20;

void AddBackdrop(engine::Color color, engine::Transform* parent) {
  engine::GameObject* backdrop = engine::GameObject::New("Backdrop", parent);
  // Place and scale are local, so the backdrop follows its sub-stage's root.
  backdrop->transform()->set_localPosition(kBackdropPlace);
  backdrop->transform()->set_localScale(kBackdropScale);
  auto* renderer = backdrop->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = StageContent::Quad(color);
  renderer->sortingOrder = kBackdropSortingOrder;
}

engine::GameObject* BuildSubStage(const SubStage& sub, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::New(sub.id, parent);
  engine::Transform* place = root->transform();
  auto* stage = root->AddComponent<MapData>();
  AddBackdrop(sub.backdrop, place);
  // Built ahead of the switch, because Scenery::Moving passes the hero's transform to its
  // following prop.
  Character* hero = StageContent::BuildCharacter("Hero", true, sub.hero, place);
  stage->myPlayer = engine::Ref<Character>(hero);
  switch (sub.scenery) {
    case Scenery::Moving:
      stage->opPlayer = engine::Ref<Character>(StageContent::BuildCharacter("Rival", false, sub.opponent, place));
      StageProps::AddParallaxLayers(place);
      StageProps::AddFollowingProp(place, hero->transform());
      StageProps::AddRandomParticles(place);
      StageProps::AddLaneMarker(place);
      SpectrumBarsContent::Build("Bars", place);
      break;
    case Scenery::Spinning:
      stage->opPlayer = engine::Ref<Character>(SkeletalCharacterContent::BuildStageOpponent(place));
      StageProps::AddSpinningProp(place);
      break;
    case Scenery::HeroOnly:
      break;
  }
  if (sub.scenery != Scenery::HeroOnly)
    stage->textScoreBonusEffect = engine::Ref<TextScoreBonusEffect>(StageContent::AddRatingAnchor(place));
  return root;
}

}  // namespace

// Each call adds another AllModLoader and points the stage at the newest, so call it once per
// stage.
void AddSubStageLoader(MapData& stage) {
  auto* loader = stage.gameObject()->AddComponent<AllModLoader>();
  // The id goes in bare here; the "maps/" prefix is added only at registration.
  for (const SubStage& sub : kSubStages) loader->listMapId.push_back(TimingMap{sub.time, sub.id, {}});
  loader->mapPoolSize = kPoolSize;
  stage.allModLoader = engine::Ref<AllModLoader>(loader);
}

void RegisterSubStages() {
  // Each builder captures its row by value. The copy of `id` is only a pointer, but it points at a
  // string literal that lives as long as the program, so the builder can run at any later time.
  for (const SubStage& sub : kSubStages)
    engine::Template::Register(std::string("maps/") + sub.id,
                               [sub](engine::Transform* parent) { return BuildSubStage(sub, parent); });
}

}  // namespace SwitchStageContent
