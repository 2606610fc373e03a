// The start-up loader over a streaming folder that each test fills with its
// own bundles and images: the phase order, the counts and the bar, the log
// lines, the switch to the next scene, and the cases where the plain
// sequence would leave the start-up screen stuck.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/LoadingSceneTransition.h"
#include "catalogue/GameAssetManager.h"
#include "engine/assets/BundleWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/store/AppPaths.h"
#include "engine/store/AtomicFile.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/ProgressBar.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// StartupLoader registers this scene and the loader is told to switch to it, so an active scene of
// this name proves the switch took place.
constexpr const char* kNextScene = "LoaderTest.Next";

// A PNG of width x 2 pixels: the width tells pictures apart.
std::vector<uint8_t> Png(int width) { return engine::Texture2D(width, 2).EncodeToPNG(); }

// Sets up one start-up run per test. The files must be written before Build, because the loader
// reads them once frames run. The Refs at the end are how a test looks at the run: `loader` turns
// false when the switch destroys it, while `assets`, `header` and `bar` are still read afterwards.
class StartupLoader {
 public:
  // The body runs after the member initializers, so the engine is already up and `streaming_` is
  // set when the scene and the folder are registered.
  StartupLoader() {
    engine::SceneRegistry::Register(kNextScene, [] { engine::GameObject::New("Next screen"); });
    fs::create_directories(streaming_);
    engine::AppPaths::SetStreamingAssetsPath(streaming_);
  }

  // Declared before the other data members: `streaming_` asks it for the data folder during
  // construction, and it is destroyed after the Refs, which point into its world.
  engine::testing::HeadlessEngine app;

  // A bundle file with one sprite per name; the n-th sprite is 10 + n wide.
  void WriteBundle(const std::string& path, const std::vector<std::string>& sprites) {
    engine::BundleManifest manifest;
    // The sprite's index travels in the entry name, for example "s2" for the third, and the
    // callback below reads it back to choose the width.
    for (size_t i = 0; i < sprites.size(); ++i) manifest.assets.push_back({sprites[i], "sprite", "s" + std::to_string(i)});
    auto bytes = engine::BuildBundle(
        manifest,
        [](const engine::BundleAssetEntry& entry, std::string*) -> std::optional<std::vector<uint8_t>> {
          // Entry "s2" gives 10 + 2 = 12 pixels. The entry counts positions and not sprite names:
          // "z1", alone in its bundle, has entry "s0" and is 10 wide.
          return Png(10 + std::stoi(entry.entry.substr(1)));
        },
        nullptr);
    // A failed ASSERT leaves only this helper, and the calling test goes on. ASSERT also requires
    // a void function, which is why the helpers return nothing.
    ASSERT_TRUE(bytes);
    WriteFile(path, *bytes);
  }
  void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Paths may hold a folder, as "packs/b1" does, so the parent is created first.
    fs::create_directories((streaming_ / path).parent_path());
    ASSERT_TRUE(engine::WriteFileAtomic(streaming_ / path, bytes));
  }

  // The loader as the start-up scene holds it; the header and the bar are
  // kept across the switch so the test can read them after it.
  void Build(std::vector<std::string> bundles, std::vector<std::string> discrete, bool usingAssetPacks = false) {
    // Hooks wait until the whole callback is done, so no component wakes up before its fields are
    // filled in.
    engine::World::Current()->BuildWithHooksHeld([&] {
      // Unlike the canvas, this object is not marked here to survive a scene switch. The tests
      // still read it afterwards, so they also check that the code under test keeps it.
      auto* assets = engine::GameObject::New("Assets")->AddComponent<GameAssetManager>();
      assets->installtimeAssetPackNameList = std::move(bundles);
      assets->discreteAssetNameList = std::move(discrete);
      engine::Canvas* canvas = engine::NewCanvas("LoaderCanvas");
      engine::DontDestroyOnLoad(canvas->gameObject());
      auto* header = engine::NewUIObject("Header", canvas->transform(), {400, 40})->AddComponent<engine::Text>();
      engine::GameObject* barObject = engine::NewUIObject("Bar", canvas->transform(), {400, 20});
      auto* bar = barObject->AddComponent<ProgressBar>();
      bar->slider = barObject->AddComponent<engine::Slider>();
      auto* loader = engine::GameObject::New("Loader")->AddComponent<LoadingSceneTransition>();
      loader->sceneToLoad = kNextScene;
      loader->usingAssetPacks = usingAssetPacks;
      loader->headerText = header;
      loader->progressBar = bar;
      loader->gameAssetManager = assets;
      // The locals have the same names as the members, so `this->` is needed to reach the Refs.
      this->assets = assets;
      this->header = header;
      this->bar = bar;
      this->loader = loader;
      return 0;
    });
  }

  // A vanished loader counts as settled, since a successful run ends with the scene switch that
  // destroys it. The two states catch a loader that is still alive. With asset packs on, the
  // loader stays in LOADING_ASSETBUNDLES and this never turns true.
  bool Settled() const {
    return !loader || loader->currentState() == LoadingState::LOADING_COMPLETE ||
           loader->currentState() == LoadingState::LOADING_ERROR;
  }
  void RunToEnd() {
    ASSERT_TRUE(app.RunUntil([&] { return Settled(); }, 600));
    // LOADING_COMPLETE can be seen while the loader is still alive, so these frames also leave
    // room for the switch to the next scene.
    app.RunFrames(10);  // nothing more may happen
  }

  // Keys come in the registry's own iteration order and are not sorted here, so the cases can
  // check the order of storing: "zz" before "aa".
  std::vector<std::string> BundleKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, bundle] : assets->AssetBundles()) keys.push_back(key);
    return keys;
  }
  std::vector<std::string> SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : assets->SpriteAssets()) names.push_back(name);
    return names;
  }
  int SpriteWidth(const std::string& name) const {
    const auto& sprite = assets->SpriteAssets().at(name);
    // A name stored without a sprite gives -1, a width no picture written by these tests can have.
    return sprite ? static_cast<int>(sprite->rect().width) : -1;
  }
  // The index of the first log line holding `text`, or -1.
  int LogIndex(const std::string& text) {
    auto lines = app.logs().lines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    // The search is by substring and stops at the first hit, so a short text such as "Progress"
    // finds both the bundle and the asset progress lines, and -1 then means neither was logged.
    return -1;
  }

  engine::Ref<GameAssetManager> assets;
  engine::Ref<engine::Text> header;
  engine::Ref<ProgressBar> bar;
  engine::Ref<LoadingSceneTransition> loader;

 private:
  fs::path streaming_ = app.dataFolder() / "streaming";
};

// Appends `value` unless it repeats the last one.
template <class T>
void Note(std::vector<T>& seen, const T& value) {
  // Turns one sample per check into a list of changes. Only neighbours are compared, so a value
  // that comes back later is noted again: the bar's 1 appears once after the bundles and once at
  // the end.
  if (seen.empty() || seen.back() != value) seen.push_back(value);
}

// Samples header, bar and total while the loader runs and compares the lists of changes, then
// checks the stored assets and the order of the log lines.
TEST(LoadingSceneTransitionTest, LoadsBundlesThenDiscreteAndBundleAssetsThenTheNextScene) {
  StartupLoader t;
  t.WriteBundle("b1", {"s0", "s1", "s2"});
  // An empty bundle counts in the bundle phase but adds nothing to the asset phase, so the totals
  // are 2 bundles and then 2 discrete + 3 + 0 sprites = 5.
  t.WriteBundle("b2", {});
  t.WriteFile("d1.png", Png(3));
  t.WriteFile("d2.png", Png(4));
  t.Build({"b1", "b2"}, {"d1.png", "d2.png"});
  const std::string startScene = engine::SceneManager::activeSceneName();

  std::vector<std::string> headers;
  std::vector<int> totals;
  std::vector<float> bar;
  bool askedAgainInBundles = false, askedAgainInAssets = false;
  ASSERT_TRUE(t.app.RunUntil(
      [&] {
        // Header and bar are noted before the check for a vanished loader, so their final values
        // are caught even on the round that ends the wait. The total can only be read while the
        // loader lives.
        Note(headers, t.header->text);
        Note(bar, t.bar->PercentComplete());
        if (!t.loader) return true;
        Note(totals, t.loader->totalCount());
        // Setting the current state again must start no second phase.
        const LoadingState state = t.loader->currentState();
        // The flag limits the repeated call to one. The check after the run that both flags are
        // set shows that both phases really were sampled.
        if (state == LoadingState::LOADING_ASSETBUNDLES && !askedAgainInBundles) {
          askedAgainInBundles = true;
          t.loader->SetLoadingState(state);
        }
        if (state == LoadingState::LOADING_ASSETS && !askedAgainInAssets) {
          askedAgainInAssets = true;
          // Read just before the repeated call, so any growth can only come from that call queuing
          // the assets again.
          const size_t queued = t.loader->queuedAssetCount();
          t.loader->SetLoadingState(state);
          EXPECT_EQ(t.loader->queuedAssetCount(), queued);
        }
        return false;
      },
      600));
  t.app.RunFrames(10);
  EXPECT_TRUE(askedAgainInBundles && askedAgainInAssets);

  EXPECT_EQ(headers, (std::vector<std::string>{"", "Loading AssetBundles", "Loading assets", "Loading complete"}));
  EXPECT_EQ(totals, (std::vector<int>{0, 2, 5}));
  // The bar starts at 0, is full after the bundles and stays so until the
  // first asset has been handled.
  EXPECT_EQ(bar, (std::vector<float>{0, 0.5f, 1, 0.2f, 0.4f, 0.6f, 0.8f, 1}));
  EXPECT_EQ(t.BundleKeys(), (std::vector<std::string>{"b1", "b2"}));
  // Discrete assets are stored before the bundles' sprites, although the bundle loads are asked
  // for first, as the log order below shows.
  EXPECT_EQ(t.SpriteNames(), (std::vector<std::string>{"d1.png", "d2.png", "s0", "s1", "s2"}));
  EXPECT_EQ(t.SpriteWidth("d2.png"), 4);
  EXPECT_EQ(t.SpriteWidth("s2"), 12);

  // A selection of the log, not all of it. Other lines may stand between these, but each one must
  // first appear later than the one before it.
  const std::vector<std::string> inOrder = {
      "Loaded asset bundle: b1",         "AssetBundleLoad Progress: 1 2 0.5",
      "Loaded asset bundle: b2",         "AssetBundleLoad Progress: 2 2 1",
      "All asset bundles loaded",        "Loading s0 from bundle b1",
      "Loading s2 from bundle b1",       "Finished discrete load of d1.png",
      "Asset Load Progress: 1 5 0.2",    "Finished discrete load of d2.png",
      "Finished load of s0",             "Asset Load Progress: 3 5 0.6",
      "Asset Load Progress: 5 5 1",      "All assets loaded",
  };
  // Starting at -1 makes a missing first line fail too, because LogIndex then gives -1, which is
  // not greater.
  int last = -1;
  for (const std::string& line : inOrder) {
    const int at = t.LogIndex(line);
    EXPECT_GT(at, last) << line;
    // After a missing line the highest index so far is kept, so the lines that follow are still
    // checked against the last one found.
    last = std::max(last, at);
  }
  // The repeated SetLoadingState calls above would show up here as a second line if they had
  // started a phase again.
  EXPECT_EQ(t.app.logs().Count(LogLevel::Info, "Loading s0 from bundle"), 1) << "one asset phase";
  EXPECT_EQ(t.app.logs().Count(LogLevel::Info, "Loaded asset bundle: b1"), 1) << "one bundle phase";
  EXPECT_EQ(t.app.logs().Count(LogLevel::Error), 0);
  // Without this, the next check would prove nothing if the run had begun in a scene of that name.
  EXPECT_NE(startScene, kNextScene);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), kNextScene);
  EXPECT_TRUE(t.assets) << "the registry is kept across the switch";
}

TEST(LoadingSceneTransitionTest, ProgressIsWrittenInShortestRoundTripForm) {
  EXPECT_EQ(LoadingSceneTransition::ProgressText(1, 1, 1.0f), "1 1 1");
  EXPECT_EQ(LoadingSceneTransition::ProgressText(1, 2, 0.5f), "1 2 0.5");
  // A float third needs all eight digits: 0.3333333 would read back as a different float. Whole
  // values get no decimal point, as the "1" above shows.
  EXPECT_EQ(LoadingSceneTransition::ProgressText(1, 3, 1.0f / 3.0f), "1 3 0.33333334");
}

// What the streaming folder holds for one case.
enum class File { Bundle, Missing, Damaged, Image, NotAnImage };

// `path` is both the name handed to the loader and the place the file is written. For
// File::Missing it is listed but nothing is written.
struct Source {
  std::string path;
  File file;
  std::vector<std::string> sprites = {};  // for File::Bundle
};

// One row of the table: what is in the folder, and where the loader must end. `state` decides
// which fields are checked. In a LOADING_COMPLETE case `loaded` is not looked at and `total` is
// checked only through the bar and the last progress line, because the loader may be gone by then.
struct LoaderCase {
  const char* name;
  std::vector<Source> bundles;
  std::vector<Source> discrete;
  bool usingAssetPacks;
  LoadingState state;
  const char* header;
  std::vector<std::string> bundleKeys;
  std::vector<std::string> spriteNames;
  int loaded, total;
  std::vector<std::string> errorLines;  // each logged once, at error level
  std::vector<std::pair<std::string, int>> widths = {};  // sprite name, picture width
};

class LoaderCases : public ::testing::TestWithParam<LoaderCase> {};

// Writes the case's files, runs the loader, checks what holds for every ending, and then splits
// into the completed run and the one that stays on the start-up screen.
TEST_P(LoaderCases, EndsWhereTheCaseSays) {
  const LoaderCase& c = GetParam();
  StartupLoader t;
  std::vector<std::string> bundleNames, discreteNames;
  for (const Source& s : c.bundles) {
    bundleNames.push_back(s.path);
    if (s.file == File::Bundle) t.WriteBundle(s.path, s.sprites);
    // The file exists and can be read but is no bundle, so the expected error is "does not open"
    // and not "Could not read".
    if (s.file == File::Damaged) t.WriteFile(s.path, {'P', 'K', 3, 4, 'n', 'o', 't'});
  }
  for (const Source& s : c.discrete) {
    discreteNames.push_back(s.path);
    if (s.file == File::Image) t.WriteFile(s.path, Png(7));
    // Readable bytes that do not decode as a picture. The asset still counts as handled, but
    // nothing is stored under its name.
    if (s.file == File::NotAnImage) t.WriteFile(s.path, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
  }
  t.Build(bundleNames, discreteNames, c.usingAssetPacks);
  const std::string startScene = engine::SceneManager::activeSceneName();
  if (c.usingAssetPacks) {
    // This case never settles, so RunToEnd would fail. A fixed run of frames gives the loader time
    // to do something it should not.
    t.app.RunFrames(60);
  } else {
    t.RunToEnd();
  }

  EXPECT_EQ(t.header->text, c.header);
  EXPECT_EQ(t.BundleKeys(), c.bundleKeys);
  EXPECT_EQ(t.SpriteNames(), c.spriteNames);
  for (const std::string& line : c.errorLines) EXPECT_EQ(t.app.logs().Count(LogLevel::Error, line), 1) << line;
  for (const auto& [sprite, width] : c.widths) EXPECT_EQ(t.SpriteWidth(sprite), width) << sprite;
  if (c.state == LoadingState::LOADING_COMPLETE) {
    EXPECT_EQ(engine::SceneManager::activeSceneName(), kNextScene);
    // With nothing to load there is no progress step, so the bar is expected to stay at 0 even
    // though the run completes.
    EXPECT_FLOAT_EQ(t.bar->PercentComplete(), c.total == 0 ? 0 : 1);
    const std::string count = std::to_string(c.total);
    if (c.total > 0) {
      // Files that could not be used are counted as well: one good and two bad discrete files
      // still end with "3 3 1".
      EXPECT_GE(t.LogIndex("Asset Load Progress: " + count + " " + count + " 1"), 0);
    }
    // The checks below read the loader, which the scene switch has destroyed in a completed run.
    return;
  }
  // The loader stays put on the start-up screen.
  ASSERT_TRUE(t.loader);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), startScene);
  EXPECT_EQ(t.loader->currentState(), c.state);
  EXPECT_EQ(t.loader->loadedCount(), c.loaded);
  EXPECT_EQ(t.loader->totalCount(), c.total);
  // Holds for a partly loaded run too: after one bundle of three the count stays at 1, but the bar
  // must read 0 and not a third.
  EXPECT_FLOAT_EQ(t.bar->PercentComplete(), 0);
  if (c.usingAssetPacks) {
    EXPECT_EQ(t.LogIndex("Progress"), -1) << "nothing requested";
  }
}

// In SecondBundleMissing the run stops at b2, so b3 is not stored and not even s0 from b1 is
// loaded. In DuplicateKeysAndNamesKeepTheFirst "packs/b1" shortens to the taken key b1, so its "z"
// never counts and the total is 1 discrete + 2 sprites = 3. The bundle's "x", 10 wide, loses to
// the discrete one of 7, and "y" is 10 + 1 = 11.
const LoaderCase kCases[] = {
    {"SecondBundleMissing",
     {{"b1", File::Bundle, {"s0"}}, {"b2", File::Missing}, {"b3", File::Bundle, {"s9"}}},
     {},
     false,
     LoadingState::LOADING_ERROR,
     "Error loading assets",
     {"b1"},
     {},
     1,
     3,
     {"Could not read asset bundle b2"}},
    {"DamagedArchive",
     {{"b1", File::Damaged}},
     {{"d1.png", File::Image}},
     false,
     LoadingState::LOADING_ERROR,
     "Error loading assets",
     {},
     {},
     0,
     1,
     {"Asset bundle b1 does not open"}},
    {"SubFolderBundleStoredUnderItsFileName",
     {{"packs/b1", File::Bundle, {"s0", "s1"}}},
     {},
     false,
     LoadingState::LOADING_COMPLETE,
     "Loading complete",
     {"b1"},
     {"s0", "s1"},
     2,
     2,
     {}},
    {"BundleAssetsFollowTheOrderBundlesWereStored",
     {{"zz", File::Bundle, {"z1"}}, {"aa", File::Bundle, {"a1"}}},
     {},
     false,
     LoadingState::LOADING_COMPLETE,
     "Loading complete",
     {"zz", "aa"},
     {"z1", "a1"},
     2,
     2,
     {}},
    {"EmptyLists", {}, {}, false, LoadingState::LOADING_COMPLETE, "Loading complete", {}, {}, 0, 0, {}},
    {"MissingAndUndecodableDiscreteFilesCountAsHandled",
     {},
     {{"gone.png", File::Missing}, {"d1.png", File::Image}, {"bad.png", File::NotAnImage}},
     false,
     LoadingState::LOADING_COMPLETE,
     "Loading complete",
     {},
     {"d1.png"},
     3,
     3,
     {"Could not read discrete asset gone.png", "Discrete asset bad.png is not an image"}},
    {"DuplicateKeysAndNamesKeepTheFirst",
     {{"b1", File::Bundle, {"x", "y"}}, {"packs/b1", File::Bundle, {"z"}}},
     {{"x", File::Image}},
     false,
     LoadingState::LOADING_COMPLETE,
     "Loading complete",
     {"b1"},
     {"x", "y"},
     3,
     3,
     {"Asset bundle b1 is already stored", "Asset x is already stored"},
     {{"x", 7}, {"y", 11}}},  // the discrete picture came first and stays
    {"AssetPacksOnRequestNothing",
     {{"b1", File::Bundle, {"s0"}}},
     {{"d1.png", File::Image}},
     true,
     LoadingState::LOADING_ASSETBUNDLES,
     "Loading AssetBundles",
     {},
     {},
     0,
     0,
     {}},
};

// kCases has to be defined above this, since ValuesIn reads it during static initialization, which
// follows the order in the file. The case names become part of the test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(StartupLoader, LoaderCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
