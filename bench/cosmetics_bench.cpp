// The character skins' costs, headless.
//
// BM_SelectedCharacters: the resource manager's merged skin list over 500
// heroes, 500 companions (half repeating hero ids) and 500 opponents.
// Target: under 0.5 ms.
// BM_BuildCharacterCells: a character list's cells for a 100-skin
// collection, from Open (the build, the base's first selection and use) to
// the list's destruction. Target: under 16 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "cosmetics/CharacterResourceCollectionController.h"
#include "cosmetics/ResourceManager.h"
#include "cosmetics/SelectedCharacterResource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Image.h"
#include "select/CharacterSelectCell.h"

namespace {

std::shared_ptr<CharacterResourceCollection> Collection(const std::string& name, const std::string& prefix, int count,
                                                        int repeatEvery = 0) {
  auto collection = std::make_shared<CharacterResourceCollection>();
  collection->name = name;
  for (int i = 0; i < count; ++i) {
    const bool repeat = repeatEvery > 0 && i % repeatEvery == 0;
    collection->characterResources.push_back(
        std::make_shared<CharacterResource>((repeat ? std::string("hero-") : prefix) + std::to_string(i), nullptr));
  }
  return collection;
}

void BM_SelectedCharacters(benchmark::State& state) {
  ResourceManager manager;
  manager.heroes = Collection("heroes", "hero-", 500);
  manager.companions = Collection("companions", "companion-", 500, 2);
  manager.opponents = Collection("opponents", "opponent-", 500);
  for (auto _ : state) {
    auto selected = manager.SelectedCharacters();
    benchmark::DoNotOptimize(selected.data());
  }
}
BENCHMARK(BM_SelectedCharacters)->Unit(benchmark::kMicrosecond);

void BM_BuildCharacterCells(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  SelectedCharacterResource* selected = SelectedCharacterResource::Instance();
  selected->heroes = Collection("heroes", "skin-", 100);
  engine::GameObject* templates = engine::GameObject::New("Templates");
  engine::GameObject* cellObject = engine::GameObject::New("Cell", templates->transform());
  auto* cell = cellObject->AddComponent<CharacterSelectCell>();
  cell->image = cellObject->AddComponent<engine::Image>();
  cellObject->SetActive(false);
  for (auto _ : state) {
    engine::GameObject* root = engine::GameObject::New("ListIconCharacter");
    root->SetActive(false);
    auto* list = root->AddComponent<CharacterResourceCollectionController>();
    list->collectionResourcePath = "characters/collections/heroes";
    list->listSpriteDefault = {"skin-0"};
    list->characterResourcePrefab = engine::Ref<CharacterSelectCell>(cell);
    list->tParentIcon = engine::GameObject::New("Cells", root->transform())->transform();
    list->tCharacterShow = engine::GameObject::New("Show", root->transform())->transform();
    list->Open();
    benchmark::DoNotOptimize(list->tParentIcon->childCount());
    state.PauseTiming();
    engine::DestroyImmediate(root);
    app.RunFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildCharacterCells)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
