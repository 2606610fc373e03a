// The object loader chain over scripted sources (routine and callback
// forms), the built-in, streaming and asset-pack sources, and the
// downloaded-bundle source against a loopback server.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "CatalogueFixture.h"
#include "app/GameConstants.h"
#include "catalogue/AssetBundleResource.h"
#include "catalogue/AssetPackBundleResource.h"
#include "catalogue/BundleLoadResult.h"
#include "catalogue/LoadYieldMarker.h"
#include "catalogue/ObjectLoadResult.h"
#include "catalogue/ResourceLoaderChain.h"
#include "catalogue/ResourcesFolderResource.h"
#include "catalogue/StreamingAssetResource.h"
#include "engine/assets/AssetPackService.h"
#include "engine/assets/TextAsset.h"
#include "engine/store/AppPaths.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/time/Time.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"

namespace {

namespace fs = std::filesystem;
using catalogue_test::Recording;
using engine::LogLevel;

// Fail calls the failure callback and yields a marker, never a result. MarkerThenResult yields the
// same marker but goes on to succeed, so a chain that took a marker for failure would give up too
// early.
enum class Outcome { Succeed, Fail, MarkerThenResult, WaitThenSucceed };

// A source that does what its script says and counts its calls.
class ScriptedSource : public IObjectResource {
 public:
  ScriptedSource(Outcome outcome, engine::Object* value) : outcome_(outcome), value_(value) {}
  int calls = 0;

  // Turns the typed callback into an ObjectCallback and hands over to LoadComponent, so both entry
  // points share one script and one call counter. A value that is not a GameObject reaches the
  // caller as null through the dynamic_cast.
  engine::Routine LoadObject(std::function<void(engine::GameObject*)> onSuccess, FailureCallback onFailed) override {
    ObjectCallback success;
    // An empty onSuccess stays empty. Wrapped, it would pass the check in Run and then throw
    // std::bad_function_call when the wrapper called it.
    if (onSuccess) success = [onSuccess](engine::Object* o) { onSuccess(dynamic_cast<engine::GameObject*>(o)); };
    return LoadComponent({}, std::move(success), std::move(onFailed));
  }
  engine::Routine LoadComponent(ComponentQuery, ObjectCallback onSuccess, FailureCallback onFailed) override {
    // LoadComponent is a plain function that returns a coroutine, so the call is counted at once,
    // even if the routine is never driven to its end.
    ++calls;
    return Run(outcome_, engine::Ref<engine::Object>(value_), std::move(onSuccess), std::move(onFailed));
  }

 private:
  // Static, with its parameters taken by value: they are copied into the coroutine frame, so a
  // suspended routine does not reach back into the source through this.
  static engine::Routine Run(Outcome outcome, engine::Ref<engine::Object> value, ObjectCallback onSuccess,
                             FailureCallback onFailed) {
    if (outcome == Outcome::Fail) {
      if (onFailed) onFailed();
      co_yield std::make_shared<LoadYieldMarker>();
      co_return;
    }
    if (outcome == Outcome::MarkerThenResult) co_yield std::make_shared<LoadYieldMarker>();
    // The wait is engine time, so the chain has to pass it on to whatever drives it for the
    // routine to get any further.
    if (outcome == Outcome::WaitThenSucceed) co_await engine::WaitForSeconds(1);
    // The callback runs before the result is yielded, so a caller using both has seen the callback
    // by the time the item arrives.
    if (onSuccess) onSuccess(value.get());
    co_yield std::make_shared<ObjectLoadResult>(value.get());
  }
  Outcome outcome_;
  engine::Object* value_;
};

// One row of the table that both chain tests walk. Sources and calls run in parallel by index.
struct ChainCase {
  const char* name;
  std::vector<Outcome> sources;
  int winner;  // index of the source whose value arrives, -1 for none
  // Expected calls per source. {1, 0} says that the first source delivered and the second must not
  // be asked at all, while {1, 1} says that the first failed and the chain moved on.
  std::vector<int> calls;
};

// Built on the first call and then shared, so the routine form and the callback form are held to
// the same expectations.
const std::vector<ChainCase>& ChainCases() {
  static const std::vector<ChainCase> cases = {
      {"empty chain", {}, -1, {}},
      {"first succeeds", {Outcome::Succeed, Outcome::Succeed}, 0, {1, 0}},
      {"first fails, second succeeds", {Outcome::Fail, Outcome::Succeed}, 1, {1, 1}},
      {"both fail", {Outcome::Fail, Outcome::Fail}, -1, {1, 1}},
      {"a marker then a result", {Outcome::MarkerThenResult, Outcome::Succeed}, 0, {1, 0}},
      {"a source that waits", {Outcome::WaitThenSucceed}, 0, {1}},
  };
  return cases;
}

class ObjectSources : public catalogue_test::CatalogueWorld {
 protected:
  // Keeps the scripted sources and their values beside the chain, so that a test can read the
  // counters and compare pointers after the load. Index i means the same source in both vectors.
  struct Chain {
    std::shared_ptr<ResourceLoaderChain> chain;
    std::vector<std::shared_ptr<ScriptedSource>> sources;
    std::vector<engine::GameObject*> values;
  };
  // Gives source i its own object, which lets a test tell by pointer which source won. New sources
  // for each case also start the counters at 0.
  Chain MakeChain(const ChainCase& c) {
    Chain out{ResourceLoaderChain::Create(host_), {}, {}};
    for (size_t i = 0; i < c.sources.size(); ++i) {
      out.values.push_back(engine::GameObject::New("value " + std::to_string(i)));
      out.sources.push_back(std::make_shared<ScriptedSource>(c.sources[i], out.values.back()));
      out.chain->Add(out.sources.back());
    }
    return out;
  }
  // Walks the expected counts, not the sources, so a table row must not list more counts than it
  // has sources or the index runs past the end.
  void ExpectCalls(const Chain& chain, const ChainCase& c) {
    for (size_t i = 0; i < c.calls.size(); ++i) EXPECT_EQ(chain.sources[i]->calls, c.calls[i]) << "source " << i;
  }
  // Writes a single pack called skins and points the shared service at its folder. Call it before
  // the first load that needs the pack.
  void UsePackFolder(const std::vector<catalogue_test::Asset>& assets) {
    const fs::path folder = Data() / "store-packs";
    catalogue_test::WriteFile(folder / "skins", catalogue_test::BundleText(assets));
    engine::AssetPackConfig config;
    config.folder = folder;
    // The pack file is written as plain "skins", so no extension may be added when the service
    // looks for it.
    config.fileExtension = "";
    engine::AssetPackService::Get().Configure(config);
  }
};

// Start shows what the first step alone produces, and RunToEnd then drives the rest. The split
// separates sources that answer at once from the one that waits.
TEST_F(ObjectSources, TheRoutineFormTriesSourcesInTurn) {
  for (const ChainCase& c : ChainCases()) {
    SCOPED_TRACE(c.name);
    // Warnings are counted per case, so those of the previous case must go first.
    app_.logs().Clear();
    Chain chain = MakeChain(c);
    auto recording = Start(chain.chain->LoadObject());
    // The empty check has to come first, because sources[0] on an empty vector is undefined.
    if (c.sources.empty() || c.sources[0] != Outcome::WaitThenSucceed) {
      // One item is expected for the marker-then-result case too, so the chain keeps the source's
      // marker to itself. Likewise a failed first source leaves no trace in the items when the
      // second succeeds.
      EXPECT_EQ(recording->items.size(), 1u) << "complete within the first step";
    } else {
      EXPECT_TRUE(recording->items.empty()) << "the source's wait reached the driver";
    }
    const double started = engine::Time::time();
    ASSERT_TRUE(RunToEnd(recording));
    EXPECT_EQ(recording->items.size(), 1u);
    if (c.winner >= 0) {
      auto result = recording->First<ObjectLoadResult>();
      ASSERT_NE(result, nullptr);
      EXPECT_EQ(result->LoadedObject(), chain.values[c.winner]);
      EXPECT_EQ(app_.logs().Count(LogLevel::Warning, "LOAD OBJECT FAILED"), 0);
    } else {
      // Taken with the single item checked above, the marker is all that a failed chain yields,
      // whether it had no sources or two failing ones.
      EXPECT_EQ(recording->Count<LoadYieldMarker>(), 1);
      EXPECT_EQ(app_.logs().Count(LogLevel::Warning, "LOAD OBJECT FAILED"), 1);
    }
    if (!c.sources.empty() && c.sources[0] == Outcome::WaitThenSucceed) {
      EXPECT_GE(engine::Time::time() - started, 1.0);
    }
    ExpectCalls(chain, c);
  }
}

// The returned routine is not driven here: the chain has to run by itself while the app's frames
// go by.
TEST_F(ObjectSources, TheCallbackFormCallsBackOnce) {
  for (const ChainCase& c : ChainCases()) {
    SCOPED_TRACE(c.name);
    app_.logs().Clear();
    Chain chain = MakeChain(c);
    int successes = 0, failures = 0;
    engine::GameObject* got = nullptr;
    // The lambdas hold references to locals of this loop pass, so the load has to finish before
    // the pass ends.
    chain.chain->LoadObject([&](engine::GameObject* o) { ++successes; got = o; }, [&] { ++failures; });
    // Long enough for the slowest row, whose source waits 1 second before it succeeds.
    app_.RunFor(1.5);
    if (c.winner >= 0) {
      EXPECT_EQ(successes, 1);
      EXPECT_EQ(failures, 0);
      EXPECT_EQ(got, chain.values[c.winner]);
    } else {
      EXPECT_EQ(successes, 0);
      EXPECT_EQ(failures, 1);
    }
    EXPECT_EQ(app_.logs().Count(LogLevel::Warning, "LOAD OBJECT FAILED"), 0) << "the callback form logs nothing";
    ExpectCalls(chain, c);
  }
}

// Goes through the switch settings in turn: EGABL 0 fails without a request, EGABL 1 with GABDG 1
// fails after the pack was fetched, and EGABL 1 with GABDG 0 delivers.
TEST_F(ObjectSources, TheAssetPackSourceFollowsItsSwitches) {
  // Both paths contain "hero_model", so the name "Hero" matches both whatever its case, and the
  // order in the bundle decides which one is delivered.
  UsePackFolder({{"assets/skins/hero_model", "prefab", catalogue_test::Prefab("hero_model", "Character")},
                 {"assets/skins/hero_model_alt", "prefab", catalogue_test::Prefab("hero_model_alt", "Character")}});
  // The pack holds no MapData, so a MapData from this chain can only have come from the built-in
  // source behind it.
  auto packThenBuiltIn = [&] {
    auto chain = ResourceLoaderChain::Create(host_);
    chain->Add(std::make_shared<AssetPackBundleResource>("Hero", "skins"));
    chain->Add(std::make_shared<ResourcesFolderResource>("maps/song1"));
    return chain;
  };

  GameConstants::EGABL = 0;
  auto off = Start(packThenBuiltIn()->Load<MapData>());
  EXPECT_EQ(off->items.size(), 1u) << "switched off: fails at once, the built-in source delivers";
  ASSERT_TRUE(RunToEnd(off));
  ASSERT_NE(off->First<ObjectLoadResult>(), nullptr);
  EXPECT_NE(off->First<ObjectLoadResult>()->LoadedAs<MapData>(), nullptr);

  GameConstants::EGABL = 1;
  GameConstants::GABDG = 1;
  int failures = 0;
  auto pack = std::make_shared<AssetPackBundleResource>("Hero", "skins");
  auto afterRequest = Run(pack->Load<Character>(nullptr, [&] { ++failures; }));
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(afterRequest->Count<LoadYieldMarker>(), 1);
  EXPECT_TRUE(engine::AssetPackService::Get().IsPackDownloaded("skins")) << "it failed after the request";
  // The switches are still those of the late failure, so this shows that a source failing after
  // its request lets the next one try, just as one that fails at once does.
  auto fallsThrough = Run(packThenBuiltIn()->Load<MapData>());
  EXPECT_NE(fallsThrough->First<ObjectLoadResult>(), nullptr) << "the chain goes on";

  GameConstants::GABDG = 0;
  Character* delivered = nullptr;
  // The same source object that failed above is used again: the earlier failure must not stick to
  // it.
  auto found = Run(pack->Load<Character>([&](Character* c) { delivered = c; }, nullptr));
  auto result = found->First<ObjectLoadResult>();
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result->LoadedAs<Character>(), nullptr);
  EXPECT_EQ(result->LoadedAs<Character>(), delivered);
  EXPECT_EQ(delivered->gameObject()->name(), "hero_model") << "the first of two matches";

  auto noMatch = Run(std::make_shared<AssetPackBundleResource>("villain", "skins")->LoadObject());
  EXPECT_EQ(noMatch->Count<LoadYieldMarker>(), 1);
  // The asset name matches here, but the prefab was written with a Character and no MapData. A
  // missing component counts as a failure for this source, unlike the built-in one.
  auto noComponent = Run(pack->Load<MapData>());
  EXPECT_EQ(noComponent->Count<LoadYieldMarker>(), 1);
}

// With no wifi, the scripted answer decides whether the download goes ahead. A refusal ends like
// other failures, with one callback and one marker.
TEST_F(ObjectSources, TheAssetPackSourceReadsTheCellularAnswer) {
  UsePackFolder({{"hero", "prefab", catalogue_test::Prefab("hero", "Character")}});
  GameConstants::EGABL = 1;
  GameConstants::GABDG = 0;
  engine::AssetPackService& service = engine::AssetPackService::Get();
  service.SetWifiAvailable(false);
  service.SetCellularConfirmationAnswer(false);
  int failures = 0;
  auto declined = Run(std::make_shared<AssetPackBundleResource>("hero", "skins")->LoadObject(nullptr, [&] { ++failures; }));
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(declined->items.size(), 1u);
  EXPECT_EQ(declined->Count<LoadYieldMarker>(), 1);

  service.SetCellularConfirmationAnswer(true);
  // Drops what the declined attempt logged, so the count below belongs to the accepted load alone.
  app_.logs().Clear();
  auto accepted = Run(std::make_shared<AssetPackBundleResource>("hero", "skins")->LoadObject());
  EXPECT_NE(accepted->First<ObjectLoadResult>(), nullptr);
  EXPECT_EQ(app_.logs().Count(LogLevel::Info, "asked to download over cellular data"), 1) << "asked once";
}

TEST_F(ObjectSources, BuiltInAndStreamingSources) {
  int failures = 0;
  // A path with no resource gives an error in the log, one failure callback and a single item.
  auto missing = Run(std::make_shared<ResourcesFolderResource>("characters/none")->LoadObject(nullptr, [&] { ++failures; }));
  EXPECT_EQ(app_.logs().Count(LogLevel::Error, "Couldn't not load object from characters/none"), 1);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(missing->items.size(), 1u);

  int successes = 0;
  // The resource exists but carries no Character. That still counts as success, so callers of this
  // source must check the object for null even in the success callback.
  auto lacking = Run(std::make_shared<ResourcesFolderResource>("maps/song1")->Load<Character>([&](Character* c) {
    ++successes;
    EXPECT_EQ(c, nullptr);
  }));
  ASSERT_NE(lacking->First<ObjectLoadResult>(), nullptr);
  EXPECT_EQ(lacking->First<ObjectLoadResult>()->LoadedObject(), nullptr) << "success with an empty object";
  EXPECT_EQ(successes, 1);

  // An empty bundle name is kept as it is and gets no address prefix, and the load then fails
  // without waiting.
  auto empty = StreamingAssetResource::Create("", "hero");
  EXPECT_EQ(empty->AssetBundleName(), "");
  auto none = Start(empty->LoadObject());
  EXPECT_EQ(none->Count<LoadYieldMarker>(), 1) << "fails in its first step";

  // Two assets match "HERO" when case is ignored. The first in the bundle wins, so the object
  // named "a" is expected.
  const fs::path streaming = Data() / "streaming";
  catalogue_test::WriteFile(streaming / "skins.bundle", catalogue_test::BundleText({{"assets/Hero_A", "prefab", catalogue_test::Prefab("a")},
                                                                                   {"assets/hero_b", "prefab", catalogue_test::Prefab("b")}}));
  engine::AppPaths::SetStreamingAssetsPath(streaming);
  auto streamed = StreamingAssetResource::Create("skins.bundle", "HERO");
  EXPECT_TRUE(streamed->AssetBundleName().starts_with("jar:file://"));
  auto first = Start(streamed->LoadObject());
  ASSERT_NE(first->First<ObjectLoadResult>(), nullptr) << "all in its first step";
  ASSERT_TRUE(RunToEnd(first));
  EXPECT_EQ(first->First<ObjectLoadResult>()->LoadedAs<engine::GameObject>()->name(), "a");
  // The log lists the asset paths in bundle order and in their written case, although matching
  // ignores case.
  EXPECT_TRUE(app_.logs().Contains("assets/Hero_A, assets/hero_b"));
  auto again = Run(streamed->LoadObject());
  EXPECT_EQ(again->First<ObjectLoadResult>()->LoadedObject(), first->First<ObjectLoadResult>()->LoadedObject())
      << "the bundle is already open";
}

// The server is shared by the whole suite, while the application client and the request counter
// are set afresh for each test.
class BundleSource : public catalogue_test::CatalogueWorld {
 protected:
  static void SetUpTestSuite() {
    server_ = new engine::testing::HttpTestServer();
    // Serves two bundles by path and answers 404 to the rest. The counter goes up before the path
    // is looked at, so refused requests count too.
    server_->Handle("GET", "/skins/*", [](const httplib::Request& req, httplib::Response& res) {
      ++requests_;
      if (req.path == "/skins/hero")
        res.set_content(catalogue_test::BundleText({{"assets/skins/Hero.prefab", "prefab", catalogue_test::Prefab("hero", "Character")}}), "application/octet-stream");
      else if (req.path == "/skins/manager")
        res.set_content(catalogue_test::BundleText({{"Assets/Data/ResourceManagerCollection.asset", "text", "collection"}}),
                        "application/octet-stream");
      else
        res.status = 404;
    });
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  // The base world is set up first, since the client is made on top of it. The counter is reset
  // because the server outlives the single test.
  void SetUp() override {
    CatalogueWorld::SetUp();
    MakeApplicationClient();
    requests_ = 0;
  }
  inline static engine::testing::HttpTestServer* server_ = nullptr;
  // Atomic, because the server's handler may run on another thread while a test reads the count.
  inline static std::atomic<int> requests_{0};
};

TEST_F(BundleSource, ASkinArrivesThenItsBundleIsReleased) {
  AssetBundleResource source(server_->url("/skins/hero"), "hero");
  Character* delivered = nullptr;
  auto recording = Run(source.Load<Character>([&](Character* c) { delivered = c; }), 2'000'000);
  std::vector<std::string> kinds;
  // Items of other kinds are skipped, so the comparison checks just the order: the object comes
  // first, and the bundle follows once the routine is driven further.
  for (const auto& item : recording->items) {
    if (YieldedAs<ObjectLoadResult>(item)) kinds.push_back("object");
    if (YieldedAs<BundleLoadResult>(item)) kinds.push_back("bundle");
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"object", "bundle"}));
  ASSERT_NE(delivered, nullptr);
  EXPECT_EQ(recording->First<ObjectLoadResult>()->LoadedAs<Character>(), delivered);
  EXPECT_EQ(source.AssetBundle(), nullptr) << "run to its end: the bundle is unloaded";
  // One more frame lets anything put off until the next frame happen before the Character is
  // looked at again.
  app_.RunFrame();
  EXPECT_NE(recording->First<ObjectLoadResult>()->LoadedAs<Character>(), nullptr) << "the Character stays usable";
}

// Stops driving right after the first result, as a caller that disposes the routine.
engine::Routine UntilFirstResult(engine::Routine inner, std::shared_ptr<Recording> recording) {
  // Pulls the inner routine by hand, one item at a time. An empty answer means that it ended
  // without yielding an object.
  while (auto next = co_await inner.NextYield()) {
    std::any item = std::move(*next);
    recording->items.push_back(item);
    // The item is already recorded, so the test can still find it. Leaving here means that inner
    // is never resumed, and it is destroyed along with this routine's frame, which is the disposal
    // under test.
    if (YieldedAs<ObjectLoadResult>(item)) break;
    co_yield item;
  }
  // This routine fills the recording itself, so it also has to report the end that RunToEnd waits
  // for.
  recording->ended = true;
}

// The full run above unloads the bundle by reaching its end. Here the source has to release it
// although its routine was dropped halfway.
TEST_F(BundleSource, DisposedAfterItsResultTheBundleIsReleased) {
  AssetBundleResource source(server_->url("/skins/hero"), "HERO");
  auto recording = std::make_shared<Recording>();
  host_->StartCoroutine(UntilFirstResult(source.Load<Character>(), recording));
  ASSERT_TRUE(RunToEnd(recording, 2'000'000));
  ASSERT_NE(recording->First<ObjectLoadResult>(), nullptr);
  EXPECT_EQ(source.AssetBundle(), nullptr);
}

TEST_F(BundleSource, DataAssetsComeBackAsCopiesAndBadInputsFail) {
  // "resourceManager" is neither the full name nor the right case, yet it finds
  // ResourceManagerCollection.asset.
  AssetBundleResource manager(server_->url("/skins/manager"), "resourceManager");
  std::shared_ptr<engine::TextAsset> copy;
  auto recording = Run(manager.Load<engine::TextAsset>([&](std::shared_ptr<engine::TextAsset> c) { copy = c; }), 2'000'000);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->text(), "collection");
  // The callback and the yielded result share one copy, compared here by pointer.
  EXPECT_EQ(recording->First<ObjectLoadResult>()->LoadedAsset<engine::TextAsset>(), copy);

  // This counter runs on through the loads below: 1 after the empty URL, 2 after the 404, and
  // still 2 after the missing asset.
  int failures = 0;
  AssetBundleResource emptyUrl("", "hero");
  auto none = Run(emptyUrl.Load<Character>(nullptr, [&] { ++failures; }));
  EXPECT_EQ(none->items.size(), 1u);
  EXPECT_EQ(none->Count<LoadYieldMarker>(), 1);
  EXPECT_EQ(failures, 1);
  // The one request is the manager bundle loaded above.
  EXPECT_EQ(requests_, 1) << "no request for an empty URL";

  // The query goes out with the request, but the logged address is expected without it.
  AssetBundleResource gone(server_->url("/skins/gone?t=1"), "hero");
  auto failed = Run(gone.Load<Character>(nullptr, [&] { ++failures; }), 2'000'000);
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(failed->Count<LoadYieldMarker>(), 1);
  EXPECT_TRUE(app_.logs().Contains("Couldn't load pack hero : " + server_->url("/skins/gone")));

  AssetBundleResource missingAsset(server_->url("/skins/hero"), "villain");
  auto noMatch = Run(missingAsset.Load<Character>(nullptr, [&] { ++failures; }), 2'000'000);
  EXPECT_EQ(noMatch->Count<LoadYieldMarker>(), 1);
  EXPECT_EQ(failures, 2) << "a missing asset calls no callback";

  // The exception comes out of the call itself, so no routine has to be driven to see it.
  EXPECT_THROW(manager.LoadObject(), std::logic_error);
}

}  // namespace
