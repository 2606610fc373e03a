// The character skins' costs, headless.
//
// BM_SelectedCharacters: the resource manager's merged skin list over 500
// heroes, 500 companions (half repeating hero ids) and 500 opponents.
// Target: under 0.5 ms.
// BM_BuildCharacterCells: a character list's cells for a 100-skin
// collection, from Open (the build, the base's first selection and use) to
// the list's destruction. Target: under 16 ms.
// BM_NoteColourChange: one colour from the picker on a four-lane theme
// previewed in the note list: stored and applied to every tinted renderer
// (counters: renderers, heap allocations per change). Target: under 20 us
// with no allocation.
// BM_BuildHealthBarCells: a health-bar list of 30 items from Open to its
// destruction, each cell with its live copy of the bar. Target: under 100 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <filesystem>
#include <fstream>

#include "main/GameContent.h"
#include "catalogue/CatalogueContent.h"
#include "cosmetics/CharacterResourceCollectionController.h"
#include "cosmetics/CustomObjectListController.h"
#include "cosmetics/HealthBarSelectCell.h"
#include "cosmetics/ListNoteSelect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "cosmetics/ResourceManager.h"
#include "cosmetics/SelectedCharacterResource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Image.h"
#include "select/CharacterSelectCell.h"

namespace {

// Ids are the prefix plus the index. With repeatEvery above zero, entries whose index it divides
// take the "hero-" prefix instead, so they coincide with ids of a hero collection built the same
// way: prefix "companion-" and repeatEvery 2 give hero-0, companion-1, hero-2, companion-3.
std::shared_ptr<CharacterResourceCollection> Collection(const std::string& name, const std::string& prefix, int count,
                                                        int repeatEvery = 0) {
  auto collection = std::make_shared<CharacterResourceCollection>();
  collection->name = name;
  for (int i = 0; i < count; ++i) {
    // The first test also keeps the default of 0 from reaching the modulo, which would divide by
    // zero.
    const bool repeat = repeatEvery > 0 && i % repeatEvery == 0;
    collection->characterResources.push_back(
        std::make_shared<CharacterResource>((repeat ? std::string("hero-") : prefix) + std::to_string(i), nullptr));
  }
  return collection;
}

// The collections are built once, outside the loop. Of the 1,500 entries, 250 companions repeat a
// hero id, so the merge meets duplicates as well as new ids. The result is a local of the loop
// body, so its destruction is timed too.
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

// The cell template is made once under its own object and outlives each list; the list object
// itself is new in every iteration.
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
    // The object is switched off before the component is added, and the fields are filled in
    // before Open is called.
    root->SetActive(false);
    auto* list = root->AddComponent<CharacterResourceCollectionController>();
    list->collectionResourcePath = "characters/collections/heroes";
    // This is the first id that Collection makes from the prefix "skin-", so the default names a
    // skin of the set.
    list->listSpriteDefault = {"skin-0"};
    list->characterResourcePrefab = engine::Ref<CharacterSelectCell>(cell);
    list->tParentIcon = engine::GameObject::New("Cells", root->transform())->transform();
    list->tCharacterShow = engine::GameObject::New("Show", root->transform())->transform();
    list->Open();
    benchmark::DoNotOptimize(list->tParentIcon->childCount());
    // Tearing the list down and running a frame happen with the clock stopped; the time covers
    // making the list object, filling it in and Open.
    state.PauseTiming();
    engine::DestroyImmediate(root);
    app.RunFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildCharacterCells)->Unit(benchmark::kMillisecond);

// A list's cell template: a plain object with the cell `Cell` and an icon.
template <class Cell>
Cell* CellTemplate(engine::Transform* parent) {
  // Cell must be a component with an image field that accepts an engine::Image. The template hangs
  // from the given parent and is left inactive, so it is not itself shown as a cell.
  engine::GameObject* object = engine::NewUIObject("Cell", parent, {150, 170});
  auto* cell = object->AddComponent<Cell>();
  cell->image = engine::NewUIObject("Icon", object->transform(), {100, 100})->AddComponent<engine::Image>();
  object->SetActive(false);
  return cell;
}

// One list with its preview is opened before the loop and kept throughout, so an iteration costs a
// colour change and not the building of the list.
void BM_NoteColourChange(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  RegisterGameTemplates();
  CatalogueContent::RegisterForWorld();
  engine::GameObject* root = engine::GameObject::New("ListNotes");
  root->SetActive(false);
  auto* list = root->AddComponent<ListNoteSelect>();
  list->selectId = "NOTE-";
  list->prefabFolder = "notes";
  list->isLoadAsync = false;
  list->listSpriteDefault = {"neon"};
  list->noteResourcePrefab = engine::Ref<CharacterSelectCell>(CellTemplate<CharacterSelectCell>(root->transform()));
  list->tParentIcon = engine::GameObject::New("Cells", root->transform())->transform();
  list->tCharacterShow = engine::GameObject::New("Show", root->transform())->transform();
  // The key begins with the list's selectId, and it is written before Open so that neon is already
  // the stored choice when the list opens.
  engine::PreferenceStore::Default().SetString("NOTE-InUseCharacter", "neon");
  list->Open();
  app.RunFrames(5);
  // The renderer count below dereferences the preview, so a missing one ends the benchmark with an
  // error.
  if (!list->previewTheme) {
    state.SkipWithError("no neon preview");
    return;
  }
  int renderers = 0;
  for (auto* renderer : list->previewTheme->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
    (void)renderer;
    ++renderers;
  }
  uint64_t allocations = 0;
  int i = 0;
  for (auto _ : state) {
    // The green value alternates, 0.75 on the first change and 0.25 on the second, so no change
    // repeats the colour before it.
    const float g = (i++ & 1) ? 0.25f : 0.75f;
    const uint64_t before = engine::testing::AllocationCount();
    list->OnNoteColorChanged({1, g, 1, 1});
    allocations += engine::testing::AllocationCount() - before;
  }
  state.counters["renderers"] = renderers;
  // kAvgIterations divides the total by the iteration count: 2,000 allocations over 1,000 changes
  // would report 2.
  state.counters["allocs_per_change"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NoteColourChange)->Unit(benchmark::kMicrosecond);

// The content root is process-wide state here: it points at a temporary folder while the lists are
// built and is put back at the end.
void BM_BuildHealthBarCells(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  RegisterGameTemplates();
  CatalogueContent::RegisterForWorld();
  // A 30-item collection beside the shipped items, in a content folder of
  // its own.
  const std::filesystem::path shipped = engine::Resources::contentRoot();
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "cosmetics-bench-content";
  // Clears what an interrupted earlier run may have left. The healthbars folder must exist before
  // the copy, which creates only the last directory of its target.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "healthbars");
  std::filesystem::copy(shipped / "healthbars" / "items", root / "healthbars" / "items");
  {
    // The enclosing block closes the stream, and so flushes the file, before a list reads it.
    std::ofstream file(root / "healthbars" / "Bench30.json");
    file << "{\"collection\": [";
    const char* ids[] = {"default-health-bar", "bar-red", "bar-gold", "bar-event"};
    // The comma goes before every entry but the first, keeping the JSON valid. Thirty entries
    // cycle through four ids, so the first two appear eight times and the last two seven.
    for (int i = 0; i < 30; ++i) file << (i ? "," : "") << "\"healthbars/items/" << ids[i % 4] << "\"";
    file << "]}";
  }
  engine::Resources::set_contentRoot(root);
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  // The template belongs to the canvas and not to the panel, so destroying a panel leaves it for
  // the next iteration.
  auto* cell = CellTemplate<HealthBarSelectCell>(canvas->transform());
  int copies = 0, cells = 0;
  for (auto _ : state) {
    engine::GameObject* panel = engine::NewUIObject("ListHealthBars", canvas->transform(), {540, 480});
    panel->SetActive(false);
    auto* list = panel->AddComponent<CustomObjectListController>();
    list->selectId = "healthbar-";
    list->collectionResourcePath = "healthbars/Bench30";
    list->listSpriteDefault = {"default-health-bar"};
    list->characterResourcePrefab = engine::Ref<CharacterSelectCell>(cell);
    list->tParentIcon = engine::NewUIObject("Cells", panel->transform(), {520, 170})->transform();
    list->tCharacterShow = engine::NewUIObject("Show", panel->transform(), {500, 120})->transform();
    list->Open();
    app.RunFrame();  // the cells' first frame makes their copies
    benchmark::DoNotOptimize(list->tParentIcon->childCount());
    state.PauseTiming();
    // Counted afresh with the clock stopped, so the counters describe the last list built; copies
    // equals cells when every cell has made its bar.
    copies = 0;
    cells = list->tParentIcon->childCount();
    for (auto* made : list->tParentIcon->gameObject()->GetComponentsInChildren<HealthBarSelectCell>(false))
      if (made->copy) ++copies;
    engine::DestroyImmediate(panel);
    app.RunFrame();
    state.ResumeTiming();
  }
  state.counters["copies"] = copies;
  state.counters["cells"] = cells;
  // The shipped root is restored before the temporary folder is deleted, so the content root never
  // names a folder that is gone.
  engine::Resources::set_contentRoot(shipped);
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_BuildHealthBarCells)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
