#include "gameplay/BuiltInStageContent.h"

#include "catalogue/CatalogueContent.h"
#include "catalogue/PrefabAssetKind.h"
#include "catalogue/SongMapCheck.h"
#include "chart/NoteMappingDataResource.h"
#include "engine/assets/DataResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "gameplay/Character.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "gameplay/MapData.h"
#include "gameplay/StageContent.h"
#include "gameplay/StageTriggerContent.h"
#include "gameplay/SwitchStageContent.h"
#include "hud/TutorialDialogTemplates.h"

namespace BuiltInStageContent {
namespace {

// A built-in stage; `startSeconds` above 0 gives it a start animation of
// that length, a `mapping` path its note mapping asset, and `extra` adds
// what this stage shows beyond the common content.
void RegisterStage(const std::string& path, const std::string& name, float startSeconds = 0,
                   const std::string& mapping = {}, void (*extra)(MapData&) = nullptr) {
  engine::Template::Register(path, [name, startSeconds, mapping, extra](engine::Transform* parent) {
    engine::GameObject* stage = engine::GameObject::New(name, parent);
    MapData* map = StageContent::Fill(*stage);
    if (startSeconds > 0) StageContent::AddStartAnimation(*map, startSeconds);
    if (!mapping.empty()) map->noteMappingData = engine::Resources::Load<NoteMappingData>(mapping);
    if (extra) extra(*map);
    return stage;
  });
}

// What "song1" on easy shows beyond the common stage: a chart event of each
// kind, the stage's own script, a tappable button over the lanes and its
// trigger actions.
void AddEasyStageShow(MapData& stage) {
  StageContent::AddChartEvents(stage);
  StageContent::AddStageScript(stage);
  StageContent::AddLaneTapButton(stage);
  StageTriggerContent::Add(stage);
}

// The tutorial stage teaches its lessons on a chart of its own, the same on
// every difficulty; "Level/tutorial" stays the chart that a missing one
// falls back to.
void AddTutorialLessonsChart(MapData& stage) {
  if (auto lessons = engine::Resources::Load<engine::TextAsset>(std::string(CatalogueContent::kTutorialLessonsChart)))
    stage.noteDatas.push_back(std::move(lessons));
}

// The tutorial stage: its lessons chart and its start dialogue.
void AddTutorialStageShow(MapData& stage) {
  AddTutorialLessonsChart(stage);
  TutorialDialogTemplates::AddStartDialog(stage);
}

// The default map, the stage the customisation view's map list offers
// first: the common stage over a backdrop and floor of its own colours.
void AddDefaultMapLook(MapData& stage) {
  engine::Transform* root = stage.transform();
  engine::GameObject* backdrop = engine::GameObject::New("Backdrop", root);
  backdrop->transform()->set_localScale({8, 12, 1});
  auto* sky = backdrop->AddComponent<engine::SpriteRenderer>();
  sky->sprite = StageContent::Quad(engine::Color{0.12f, 0.22f, 0.3f, 1});
  sky->sortingOrder = -20;
  engine::GameObject* floor = engine::GameObject::New("Floor", root);
  floor->transform()->set_localPosition({0, -3.5f, 0});
  floor->transform()->set_localScale({8, 2, 1});
  auto* ground = floor->AddComponent<engine::SpriteRenderer>();
  ground->sprite = StageContent::Quad(engine::Color{0.2f, 0.4f, 0.3f, 1});
  ground->sortingOrder = -10;
}

}  // namespace

void Register() {
  RegisterStage(CatalogueContent::kDefaultMapPath, "default-map", 0, {}, AddDefaultMapLook);
  RegisterStage("maps/tutorial", "tutorial", 0, {}, AddTutorialStageShow);
  DefaultNoteTemplates::RegisterAltNote();
  RegisterStage("maps/song1", "song1", 0, "maps/song1-mapping", StageContent::AddCompanion);
  RegisterStage("maps/song1-easy", "song1-easy", 1, {}, AddEasyStageShow);
  // Hard and hell: song1's stage and settings, switching through sub-stages.
  RegisterStage("maps/song1-hard", "song1-hard", 0, "maps/song1-mapping", SwitchStageContent::AddSubStageLoader);
  SwitchStageContent::RegisterSubStages();
  // Week 2's first song: the common stage, which every difficulty plays.
  RegisterStage("maps/song2", "song2");
  // The one song of real length: the common stage on every difficulty.
  RegisterStage("maps/encore", "encore");
  RegisterStage("maps/encore-easy", "encore-easy");
  RegisterStage("maps/encore-hard", "encore-hard");
  // A delivered stage names its charts, assets of its own bundle, under
  // "noteDatas" (one for every difficulty, or one per difficulty).
  PrefabAssetKind::RegisterComponent("MapData", [](engine::GameObject& object, const nlohmann::json& entry,
                                                   const PrefabAssetKind::NeighbourText& neighbours) {
    MapData* map = StageContent::Fill(object);
    auto charts = entry.find("noteDatas");
    if (charts == entry.end() || !charts->is_array()) return;
    for (const nlohmann::json& name : *charts)
      if (name.is_string())
        if (auto chart = neighbours(name.get<std::string>())) map->noteDatas.push_back(std::move(chart));
  });
  // A song's bundle holds its map only when the map is such a stage.
  SongMapCheck::isStage = [](const engine::GameObject& map) { return map.GetComponent<MapData>() != nullptr; };
  PrefabAssetKind::RegisterComponent("Character", [](engine::GameObject& object, const nlohmann::json&,
                                                     const PrefabAssetKind::NeighbourText&) {
    object.AddComponent<Character>();
  });
}

}  // namespace BuiltInStageContent
