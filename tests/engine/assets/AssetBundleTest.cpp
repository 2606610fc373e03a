/*
 * Packs a fresh three-asset bundle into a temporary folder before each test, then opens it or
 * small crafted archives and checks listing, loading, unloading and failure reports. Synchronous
 * calls are checked at once, while asynchronous requests need the worker to go idle and then a
 * frame to run before their result shows. Loaded assets live in a cache inside the bundle, so
 * several tests compare pointers or count releases to see what that cache does. Failures come back
 * as null, and the log captures count the lines they leave.
 */
#include "engine/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include "AssetsTestSupport.h"
#include "engine/assets/AssetWorker.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

using assets_test::TempFolder;
using engine::AssetBundle;
using engine::JsonAsset;
using engine::TextAsset;

// Captures warning and error lines while alive.
class LogCapture {
 public:
  // The sink keeps a pointer to this object, so the destructor has to remove it by the id stored
  // here. Otherwise a later log line would be pushed into a destroyed vector.
  LogCapture() {
    id_ = engine::Log::AddSink([this](const engine::LogLine& line) {
      if (line.level >= engine::LogLevel::Warning) lines.push_back(line.text);
    });
  }
  ~LogCapture() { engine::Log::RemoveSink(id_); }
  std::vector<std::string> lines;

 private:
  int id_;
};

class AssetBundleTest : public ::testing::Test {
 protected:
  // Runs after the members below are built, so the folder and the bundle path already exist when
  // the packing starts.
  void SetUp() override { assets_test::PackThreeAssets(temp_, bundlePath_); }

  // Runs frames until the background work is over and its results delivered.
  void FinishBackgroundWork() {
    // The wait has to come first. A frame run before the worker is idle could find no result to
    // deliver, and the request would still be open afterwards.
    world_.Service<engine::AssetWorker>().WaitIdle();
    world_.RunFrame(1.0 / 60);
  }

  engine::World world_;
  TempFolder temp_;
  // Initialised from temp_, so it must stay declared after it.
  std::filesystem::path bundlePath_ = temp_ / "three.bundle";
};

TEST_F(AssetBundleTest, ListsAssetsInManifestOrder) {
  auto bundle = AssetBundle::LoadFromFile(bundlePath_);
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->isLoaded());
  EXPECT_EQ(bundle->name(), "three.bundle");
  // Sorting by byte value would put "Lookup Table" first, so this order can come from the manifest
  // alone.
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Welcome", "Lookup Table", "blob"}));
}

TEST_F(AssetBundleTest, LoadsEachAssetByACaseInsensitivePartOfItsPath) {
  auto bundle = AssetBundle::LoadFromFile(bundlePath_);
  ASSERT_TRUE(bundle);

  // Matches inside "Text/Intro/Welcome.TXT" once case is ignored. Neither the folder above nor the
  // extension is needed.
  auto welcome = bundle->LoadAsset<TextAsset>("intro/welcome");
  ASSERT_TRUE(welcome);
  EXPECT_EQ(welcome->text(), "Hello bundle");  // the byte-order mark is not text
  // The stored bytes keep the three-byte mark that text() drops: 15 bytes against 12 characters.
  EXPECT_EQ(welcome->bytes().size(), assets_test::kWelcomeText.size());

  // The asset's name is "Lookup Table", which does not contain this string, so the match has to
  // come from the path data/tables/lookup.json.
  auto table = bundle->LoadAsset<JsonAsset>("TABLES/LOOKUP");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->json()["count"], 3);
  auto fields = table->As<std::map<std::string, nlohmann::json>>();
  ASSERT_TRUE(fields);
  // The two top-level keys, "count" and "names".
  EXPECT_EQ(fields->size(), 2u);

  auto blob = bundle->LoadAsset<TextAsset>("Blob.BIN");
  ASSERT_TRUE(blob);
  // Built from iterators because the blob starts with a zero byte, which would end a C string at
  // once.
  EXPECT_EQ(std::string(blob->bytes().begin(), blob->bytes().end()), assets_test::kBlob);

  EXPECT_TRUE(bundle->Contains("welcome.txt"));
  EXPECT_FALSE(bundle->Contains("missing"));
  // A second load gives the cached object.
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("Welcome"), welcome);
}

TEST_F(AssetBundleTest, TypedLoadsCheckTheKind) {
  auto bundle = AssetBundle::LoadFromFile(bundlePath_);
  ASSERT_TRUE(bundle);
  LogCapture log;
  // A kind mismatch gives null and one log line, not an exception.
  EXPECT_FALSE(bundle->LoadAsset<JsonAsset>("Welcome"));  // a text asset is no JSON asset
  EXPECT_EQ(log.lines.size(), 1u);
  // Any asset reads as its stored bytes.
  auto raw = bundle->LoadAsset<TextAsset>("Lookup Table");
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->text(), assets_test::kTableJson);

  // Loading everything as one type keeps the assets that fit it: one of three as JSON, but three
  // of three as text, since a text asset can wrap whatever bytes are stored.
  auto json = bundle->LoadAllAssets<JsonAsset>();
  ASSERT_EQ(json.size(), 1u);
  EXPECT_EQ(json[0]->name(), "Lookup Table");
  auto all = bundle->LoadAllAssets<TextAsset>();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2]->name(), "blob");
}

TEST_F(AssetBundleTest, ReadsEmptyAfterUnloadForEveryHolder) {
  auto bundle = AssetBundle::LoadFromFile(bundlePath_);
  ASSERT_TRUE(bundle);
  // A second pointer to the same object. The unloaded state belongs to the bundle, so both holders
  // see it.
  std::shared_ptr<AssetBundle> otherHolder = bundle;
  auto kept = bundle->LoadAsset<TextAsset>("Welcome");
  ASSERT_TRUE(kept);

  bundle->Unload(false);

  EXPECT_FALSE(otherHolder->isLoaded());
  EXPECT_TRUE(otherHolder->GetAllAssetNames().empty());
  EXPECT_FALSE(otherHolder->Contains("Welcome"));
  EXPECT_FALSE(otherHolder->LoadAsset<TextAsset>("Welcome"));
  EXPECT_TRUE(otherHolder->LoadAllAssets<TextAsset>().empty());
  EXPECT_EQ(kept->text(), "Hello bundle");  // an asset already taken stays usable
  otherHolder->Unload(true);                // a second unload is harmless
}

TEST_F(AssetBundleTest, UnloadAllReleasesCachedAssetsOfKindsThatCanRelease) {
  int released = 0;
  // The third argument is the release step for this kind. It counts through a reference, so the
  // test can tell which Unload call ran it.
  engine::AssetDecoders::Register<TextAsset>(
      "counted",
      [](engine::AssetSource& s, std::string*) { return std::make_shared<TextAsset>(std::string(s.name), s.bytes); },
      [&released](TextAsset&) { ++released; });
  engine::BundleManifest m;
  m.assets = {{"a", "counted", "a.txt"}};
  // The builder asks this callback for the content of an entry, here the single byte 'x'.
  auto bytes = engine::BuildBundle(m, [](const engine::BundleAssetEntry&, std::string*) {
    return std::optional<std::vector<uint8_t>>(std::vector<uint8_t>{'x'});
  }, nullptr);
  ASSERT_TRUE(bytes);

  auto keep = AssetBundle::LoadFromMemory(*bytes);
  // The asset has to be loaded before the unload, because releasing works on what the bundle has
  // cached. The returned pointer is dropped at once and plays no part.
  ASSERT_TRUE(keep && keep->LoadAsset<TextAsset>("a"));
  keep->Unload(false);
  EXPECT_EQ(released, 0);

  // A second bundle from the same bytes has its own cache. With the count still 0 after the first
  // one, the final 1 comes from this bundle.
  auto drop = AssetBundle::LoadFromMemory(*bytes);
  ASSERT_TRUE(drop && drop->LoadAsset<TextAsset>("a"));
  drop->Unload(true);
  EXPECT_EQ(released, 1);
}

// A kind whose assets name a neighbour: the decoder keeps the reach and uses
// it later, the way a stage built from a bundle reads its charts.
TEST_F(AssetBundleTest, ADecoderReachesItsNeighboursWhileTheBundleIsLoaded) {
  struct Pointer {
    engine::AssetSource::SiblingLoader load;
    std::string target;
  };
  engine::AssetDecoders::Register<Pointer>("pointer", [](engine::AssetSource& s, std::string*) {
    // Copies the loader out of the source, so it can be called after decoding has ended, and takes
    // the entry's bytes as the name to look for.
    return std::make_shared<Pointer>(Pointer{s.loadSibling, std::string(s.bytes.begin(), s.bytes.end())});
  });
  engine::BundleManifest m;
  m.assets = {{"p", "pointer", "p.txt"}, {"Welcome", "text", "w.txt"}};
  auto bytes = engine::BuildBundle(m, [](const engine::BundleAssetEntry& e, std::string*) {
    // The content of "p" is "welcome", which finds the asset "Welcome" because lookup ignores
    // case.
    const std::string text = e.name == "p" ? "welcome" : "hello";
    return std::optional<std::vector<uint8_t>>(std::vector<uint8_t>(text.begin(), text.end()));
  }, nullptr);
  ASSERT_TRUE(bytes);
  auto pointing = AssetBundle::LoadFromMemory(*bytes);
  ASSERT_TRUE(pointing);
  auto pointer = pointing->LoadAsset<Pointer>("p");
  ASSERT_TRUE(pointer);

  std::string why;
  auto text = engine::AssetSource::LoadSibling<TextAsset>(pointer->load, pointer->target, &why);
  ASSERT_TRUE(text) << why;
  EXPECT_EQ(text->text(), "hello") << "the neighbour of its own bundle, by the usual name rule";

  LogCapture logs;
  pointing->Unload(true);
  EXPECT_FALSE(engine::AssetSource::LoadSibling<TextAsset>(pointer->load, pointer->target, &why));
  EXPECT_NE(why.find("unloaded"), std::string::npos) << why;
  // Drops the last owner. If the stored loader kept the bundle alive, the message would still say
  // "unloaded" here and not "gone".
  pointing.reset();
  EXPECT_FALSE(engine::AssetSource::LoadSibling<TextAsset>(pointer->load, pointer->target, &why));
  EXPECT_NE(why.find("gone"), std::string::npos) << why;
}

TEST_F(AssetBundleTest, DamagedArchivesFailWithOneErrorLine) {
  auto whole = assets_test::ReadAll(bundlePath_);
  // Guards the cuts below, which take half of the bytes or remove the last 10.
  ASSERT_GT(whole.size(), 100u);
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases = {
      {"truncated", std::vector<uint8_t>(whole.begin(), whole.begin() + whole.size() / 2)},
      {"cut at the end", std::vector<uint8_t>(whole.begin(), whole.end() - 10)},
      {"not a zip", std::vector<uint8_t>(300, 'x')},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    std::filesystem::path path = temp_ / (c.name + ".bundle");
    assets_test::WriteFile(path, std::string(c.bytes.begin(), c.bytes.end()));
    // A new capture for each case, so the count of two is one line for the file open and one for
    // the memory open. The file open runs first, which is why lines[0] must carry the file name.
    LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromFile(path)) << c.name;
    EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes)) << c.name;
    ASSERT_EQ(log.lines.size(), 2u) << c.name;
    EXPECT_NE(log.lines[0].find(c.name + ".bundle"), std::string::npos) << log.lines[0];
    EXPECT_EQ(log.lines[0].find('\n'), std::string::npos);
  }
  LogCapture log;
  EXPECT_FALSE(AssetBundle::LoadFromFile(temp_ / "absent.bundle"));
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(AssetBundleTest, ArchiveWithoutAValidManifestFails) {
  struct Case {
    const char* name;
    std::vector<engine::ZipEntryData> entries;
    const char* mentions;
  };
  // The first archive has no manifest, the second has one that stops after its opening brace, and
  // the third has a well-formed one naming an entry that the archive lacks. The last case shows
  // that entries are checked at open, not at first load.
  std::vector<Case> cases = {
      {"no manifest", {{"a.txt", {'a'}, true}}, "manifest.json"},
      {"bad json", {{"manifest.json", {'{'}, true}}, "line 1"},
      {"missing entry",
       {{"manifest.json",
         [] {
           std::string t = R"({"assets": [{"name": "a", "kind": "text", "entry": "gone.txt"}]})";
           return std::vector<uint8_t>(t.begin(), t.end());
         }(),
         true}},
       "gone.txt"},
  };
  for (Case& c : cases) {
    // Zipped directly from the listed entries, so a broken manifest can be put in as it is.
    auto bytes = engine::BuildZip(c.entries, nullptr);
    ASSERT_TRUE(bytes) << c.name;
    LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromMemory(*bytes, c.name)) << c.name;
    ASSERT_EQ(log.lines.size(), 1u) << c.name;
    EXPECT_NE(log.lines[0].find(c.mentions), std::string::npos) << log.lines[0];
  }
}

TEST_F(AssetBundleTest, AsyncOpenCompletesOnALaterFrame) {
  auto request = AssetBundle::LoadFromFileAsync(bundlePath_);
  EXPECT_FALSE(request->isDone());
  world_.Service<engine::AssetWorker>().WaitIdle();
  EXPECT_FALSE(request->isDone());  // the result waits for the main thread
  world_.RunFrame(1.0 / 60);
  ASSERT_TRUE(request->isDone());
  ASSERT_TRUE(request->assetBundle());
  EXPECT_EQ(request->assetBundle()->GetAllAssetNames().size(), 3u);

  LogCapture log;
  // A missing file does not fail the call itself. The request finishes like a good one, with a
  // null bundle and an error text.
  auto bad = AssetBundle::LoadFromFileAsync(temp_ / "absent.bundle");
  FinishBackgroundWork();
  ASSERT_TRUE(bad->isDone());
  EXPECT_FALSE(bad->assetBundle());
  EXPECT_FALSE(bad->error().empty());
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(AssetBundleTest, AsyncLoadCompletesAcrossFrames) {
  auto bundle = AssetBundle::LoadFromFile(bundlePath_);
  ASSERT_TRUE(bundle);
  auto request = bundle->LoadAssetAsync<JsonAsset>("lookup");
  EXPECT_FALSE(request->isDone());
  FinishBackgroundWork();
  ASSERT_TRUE(request->isDone());
  ASSERT_TRUE(request->asset());
  EXPECT_EQ(request->asset()->json()["names"][2], "c");
  EXPECT_EQ(request->asset(), bundle->LoadAsset<JsonAsset>("lookup"));  // shares the cache

  // A cached asset still completes on a later frame, never inside the call.
  auto again = bundle->LoadAssetAsync<JsonAsset>("lookup");
  EXPECT_FALSE(again->isDone());
  // No wait for the worker here: a frame alone completes a request that the cache can answer. The
  // unknown name below also ends after one frame.
  world_.RunFrame(1.0 / 60);
  EXPECT_TRUE(again->isDone());
  EXPECT_EQ(again->asset(), request->asset());

  LogCapture log;
  auto missing = bundle->LoadAssetAsync<TextAsset>("nope");
  world_.RunFrame(1.0 / 60);
  ASSERT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->asset());
  EXPECT_NE(missing->error().find("nope"), std::string::npos);
}

TEST_F(AssetBundleTest, AsyncLoadInFlightDuringUnloadGivesNull) {
  auto bundle = AssetBundle::LoadFromFile(bundlePath_);
  ASSERT_TRUE(bundle);
  auto request = bundle->LoadAssetAsync<TextAsset>("Welcome");
  // Comes before the frame that would deliver the asset. The request must still finish, with null,
  // so that code waiting on it does not wait forever.
  bundle->Unload(true);
  LogCapture log;
  FinishBackgroundWork();
  ASSERT_TRUE(request->isDone());
  EXPECT_FALSE(request->asset());
}

}  // namespace
