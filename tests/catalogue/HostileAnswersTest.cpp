// The bundle downloaders against every broken or hostile answer of a
// loopback server, with an older good bundle in place for every row: only
// a good answer (also after a redirect to another server) replaces it; every
// other row reports its failure once, leaves the older file byte for byte
// and no ".part" behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "CatalogueFixture.h"
#include "HostileAnswers.h"
#include "catalogue/BundleFileCheck.h"
#include "catalogue/BundleLoadResult.h"
#include "catalogue/FileDownloader.h"
#include "engine/store/Files.h"
#include "engine/store/PreferenceStore.h"
#include "online/IAssetClient.h"
#include "online/IFileDownloaderClient.h"
#include "online/RequestContentResult.h"
#include "online/RequestTextResult.h"
#include "util/GameExtensions.h"

namespace {

namespace fs = std::filesystem;
using hostile_test::Answer;
using hostile_test::HostileServers;

const std::string& OlderBundle() {
  static const std::string bundle =
      catalogue_test::BundleText({{"stage", "prefab", catalogue_test::Prefab("older stage")}});
  return bundle;
}
const std::string& GoodBundle() {
  static const std::string bundle =
      catalogue_test::BundleText({{"stage", "prefab", catalogue_test::Prefab("newer stage")}});
  return bundle;
}

// The frame bound is generous: a real server's transfer, and the stall's
// one-second window, span many headless frames. Each frame waits for the
// server's next event rather than spinning while it works.
constexpr int kMaxFrames = 5'000'000;

class HostileAnswers : public catalogue_test::CatalogueWorld {
 protected:
  void SetUp() override {
    CatalogueWorld::SetUp();
    hostile_test::Lower();
    client_ = MakeApplicationClient();
  }

  // What one download reported.
  struct Report {
    int results = 0;          // result items, or callbacks of the callback form
    bool succeeded = false;
    std::string failure;      // the RequestTextResult's text
  };

  // Runs `download` with the older bundle at `path`, then checks the file
  // against the row.
  template <class Download>
  void Row(Answer answer, const fs::path& path, Download download) {
    SCOPED_TRACE(hostile_test::Name(answer));
    catalogue_test::WriteFile(path, OlderBundle());
    const Report report = download();
    EXPECT_EQ(report.results, 1) << "exactly one answer";
    EXPECT_EQ(report.succeeded, hostile_test::Succeeds(answer));
    if (!report.failure.empty() || !hostile_test::Succeeds(answer)) {
      EXPECT_EQ(report.failure, hostile_test::DownloaderFailure(answer));
    }
    const std::string expected = hostile_test::Succeeds(answer) ? GoodBundle() : OlderBundle();
    EXPECT_TRUE(engine::ReadFileText(path).value_or("") == expected) << "the file is the older one, byte for byte, or the good body";
    EXPECT_FALSE(fs::exists(path.string() + ".part"));
  }

  static Report FromItems(const catalogue_test::Recording& recording) {
    Report report;
    report.results = recording.Count<BundleLoadResult>() + recording.Count<RequestContentResult>() +
                     recording.Count<RequestTextResult>();
    if (auto bundle = recording.First<BundleLoadResult>()) report.succeeded = bundle->AssetBundle() != nullptr;
    if (recording.First<RequestContentResult>()) report.succeeded = true;
    if (auto failure = recording.First<RequestTextResult>()) report.failure = failure->GetText();
    return report;
  }

  ApplicationClient* client_ = nullptr;
};

TEST_F(HostileAnswers, FileDownloader) {
  HostileServers servers(GoodBundle());
  for (Answer answer : hostile_test::kAllAnswers) {
    const std::string url = servers.Url(answer);
    engine::PreferenceStore::Default().DeleteKey("CachedAssetDataKey/" + GameExtensions::SanitizeKey(url));
    Row(answer, *FileDownloader::LocalPathFor(url), [&] {
      return FromItems(*Run(client_->FileDownloaderClient().Download(url, true), kMaxFrames, Frames::AwaitingNetwork));
    });
  }
}

TEST_F(HostileAnswers, CachedFileDownloaderRoutine) {
  HostileServers servers(GoodBundle());
  for (Answer answer : hostile_test::kAllAnswers) {
    const fs::path path = Data() / "maps" / hostile_test::Name(answer);
    Row(answer, path, [&] {
      return FromItems(*Run(
          client_->AssetClient().Download(servers.Url(answer), path.string(), false, BundleFileCheck::Check()),
          kMaxFrames, Frames::AwaitingNetwork));
    });
  }
}

TEST_F(HostileAnswers, CachedFileDownloaderCallbacks) {
  HostileServers servers(GoodBundle());
  for (Answer answer : hostile_test::kAllAnswers) {
    const fs::path path = Data() / "maps" / hostile_test::Name(answer);
    Row(answer, path, [&] {
      auto report = std::make_shared<Report>();
      app_.logs().Clear();
      client_->AssetClient().Download(
          servers.Url(answer), path.string(), [report] { ++report->results, report->succeeded = true; },
          [report] { ++report->results; }, nullptr, false, BundleFileCheck::Check());
      app_.RunUntilAnswered([&] { return report->results > 0; }, kMaxFrames);
      app_.RunFrames(3);
      // The callback form reports its failure text to the error log.
      if (!report->succeeded) {
        for (const auto& line : app_.logs().lines())
          if (line.text == hostile_test::DownloaderFailure(answer)) report->failure = line.text;
      }
      return *report;
    });
  }
}

}  // namespace
