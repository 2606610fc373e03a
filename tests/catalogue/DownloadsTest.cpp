// The two download clients, run as one table against the engine's fake
// transport and against a real server on 127.0.0.1: every response kind
// hands out exactly one result, and only a whole, non-empty 2xx body ever
// lands in the file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "CatalogueFixture.h"
#include "catalogue/BundleLoadResult.h"
#include "catalogue/FileDownloader.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/WebRequestService.h"
#include "engine/store/Files.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HttpTestServer.h"
#include "online/CachedFileDownloader.h"
#include "online/IAssetClient.h"
#include "online/IFileDownloaderClient.h"
#include "online/RequestContentResult.h"
#include "online/RequestProgress.h"
#include "online/RequestTextResult.h"

namespace {

namespace fs = std::filesystem;
using catalogue_test::Recording;
using engine::LogLevel;

enum class Transport { Fake, Server };
// The cached downloader appears twice because it has two forms: a routine that yields its results,
// and a call that reports through callbacks.
enum class Client { FileDownloader, CachedRoutine, CachedCallback };
// The answers differ in how they end: Slow is complete but takes many frames, CutOff promises more
// bytes than it sends, and Refused never gets a connection.
enum class Kind { Ok, NotFound, Empty, Slow, CutOff, Refused };

const char* Name(Transport t) { return t == Transport::Fake ? "fake" : "server"; }
const char* Name(Client c) {
  return c == Client::FileDownloader ? "FileDownloader" : c == Client::CachedRoutine ? "cached routine" : "cached callback";
}
// The same paths serve both transports, so a kind means the same request whether the fake or the
// server answers.
const char* Path(Kind k) {
  switch (k) {
    case Kind::Ok: return "/files/ok";
    case Kind::NotFound: return "/files/missing";
    case Kind::Empty: return "/files/empty";
    case Kind::Slow: return "/files/slow";
    case Kind::CutOff: return "/files/cut";
    case Kind::Refused: return "/files/refused";
  }
  return "";
}

// A bundle whose one asset is stored uncompressed, so its size is what it says.
std::string BundleOfSize(size_t bytes) {
  std::string payload(bytes, '\0');
  // Fills the payload with repeatable noise from a linear congruential generator. The unsigned
  // product wraps at 32 bits by design, and the top byte is used because the low bits of such a
  // generator repeat after short periods. The fixed start value gives the same bytes on every run,
  // so downloaded files can be compared with the original.
  uint32_t x = 12345;
  for (char& c : payload) {
    x = x * 1664525u + 1013904223u;
    c = static_cast<char>(x >> 24);
  }
  return catalogue_test::BundleText({{"noise", "audio", payload}, {"stage", "prefab", catalogue_test::Prefab("stage")}});
}

// Built on first use and then shared. The server's handlers and the test may both ask for it; C++
// makes the first initialisation of a local static happen once even across threads. The whole
// bundle is somewhat larger than the 1024 bytes of noise, as it also holds a prefab and the
// bundle's own structure.
const std::string& SmallBundle() {
  static const std::string bundle = BundleOfSize(1024);
  return bundle;
}
// Large enough to be sent in visible pieces, for the slow and the cut-off answers.
const std::string& LargeBundle() {
  static const std::string bundle = BundleOfSize(256 * 1024);
  return bundle;
}
constexpr const char* kNotFoundPage = "<html><body>not found</body></html>";

class Downloads : public catalogue_test::CatalogueWorld {
 protected:
  static void SetUpTestSuite() {
    server_ = new engine::testing::HttpTestServer();
    server_->Handle("GET", "/files/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(SmallBundle(), "application/octet-stream");
    });
    server_->Handle("GET", "/files/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content(kNotFoundPage, "text/html");
    });
    server_->Handle("GET", "/files/empty", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("", "application/octet-stream");
    });
    server_->Handle("GET", "/files/notbundle", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("plain text, not a zip", "text/plain");
    });
    server_->Handle("GET", "/files/slow", [](const httplib::Request&, httplib::Response& res) {
      // Sends the body in 16 pieces with 50 ms before each, about 0.8 s in all, so that progress
      // can be seen while frames run. The piece size is rounded up so that 16 pieces always
      // suffice, and the last one is cut to what is left: a total of 33 would go out as 11 pieces
      // of 3.
      const size_t total = LargeBundle().size();
      res.set_content_provider(total, "application/octet-stream", [total](size_t offset, size_t, httplib::DataSink& sink) {
        const size_t chunk = (total + 15) / 16;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sink.write(LargeBundle().data() + offset, std::min(chunk, total - offset));
        return true;
      });
    });
    server_->Handle("GET", "/files/cut", [](const httplib::Request&, httplib::Response& res) {
      // The full length is announced, but after the first half the provider returns false and
      // httplib drops the connection. The client gets fewer bytes than promised and has to notice
      // that by itself.
      const size_t total = LargeBundle().size();
      res.set_content_provider(total, "application/octet-stream", [total](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset >= total / 2) return false;  // the server dies half-way
        sink.write(LargeBundle().data() + offset, total / 2 - offset);
        return true;
      });
    });
    refused_ = new nettest::LoopbackSocket(false);
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
    delete refused_;
    refused_ = nullptr;
  }

  void SetUp() override {
    CatalogueWorld::SetUp();
    // Made anew for each test, since the download clients are reached through this process object
    // and belong to the test's own world.
    client_ = MakeApplicationClient();
  }

  std::string Url(Transport transport, Kind kind) const {
    if (transport == Transport::Fake) return std::string("https://fake.test") + Path(kind);
    // On the real transport this kind uses the separate loopback socket; the server has no route
    // for it and would answer instead of refusing.
    if (kind == Kind::Refused) return refused_->url(Path(kind));
    return server_->url(Path(kind));
  }

  // Gives the fake transport the same answers as the server's routes, so one table of expectations
  // fits both. Call it before the first download of a test; fake_ is null until then. It also
  // keeps the list of requests, which the cache tests count.
  void UseFake() {
    auto& fake = app_.UseFakeHttp();
    fake.Route("GET", "https://fake.test/files/ok").Body(SmallBundle());
    fake.Route("GET", "https://fake.test/files/missing").Status(404).Body(kNotFoundPage);
    fake.Route("GET", "https://fake.test/files/empty").Body("");
    fake.Route("GET", "https://fake.test/files/slow").Body(LargeBundle()).Delay(30);
    // Cut at half the body, the same point at which the server's route stops.
    fake.Route("GET", "https://fake.test/files/cut").Body(LargeBundle()).CutOff(LargeBundle().size() / 2);
    fake.Route("GET", "https://fake.test/files/refused").Fail();
    fake.Route("GET", "https://fake.test/files/notbundle").Body("plain text, not a zip");
    fake_ = &fake;
  }

  // Where each client puts the file of `url`.
  fs::path LocalPath(Client client, const std::string& url) const {
    // This client picks the place itself and gives no path for an address it refuses, so call this
    // with acceptable addresses.
    if (client == Client::FileDownloader) return *FileDownloader::LocalPathFor(url);
    // The cached client writes where the caller says. The query is cut off first:
    // ".../files/ok?token=x" becomes assets/ok, the same file as without the query.
    return Data() / "assets" / fs::path(url.substr(0, url.find('?'))).filename();
  }

  // What one download gave, whichever client ran it. The routine forms fill the recording and the
  // callback form fills the two counts; progress is filled for all of them.
  struct Outcome {
    std::shared_ptr<Recording> recording;
    int successes = 0, failures = 0;
    std::vector<float> progress;
  };

  // Runs one download to its end and brings the three client forms to one shape. The allowToCache
  // argument reaches the cached client alone; the file downloader is always run with caching on.
  Outcome Download(Client client, const std::string& url, bool allowToCache = true, int maxFrames = 1'000'000) {
    Outcome out;
    const std::string path = LocalPath(client, url).string();
    if (client == Client::FileDownloader) {
      out.recording = Run(client_->FileDownloaderClient().Download(url, true), maxFrames);
    } else if (client == Client::CachedRoutine) {
      out.recording = Run(client_->AssetClient().Download(url, path, allowToCache), maxFrames);
    } else {
      // Stays empty for the callback form, so the helpers below can count in it without a null
      // check.
      out.recording = std::make_shared<Recording>();
      // Shared with the callbacks by pointer, so one that fires after the frame bound has passed
      // still writes to living memory.
      auto state = std::make_shared<Outcome>();
      client_->AssetClient().Download(
          url, path, [state] { ++state->successes; }, [state] { ++state->failures; },
          [state](float p) { state->progress.push_back(p); }, allowToCache);
      app_.RunUntil([&] { return state->successes + state->failures > 0; }, maxFrames);
      // A few more frames after the first result give a wrong second callback the chance to arrive
      // and be counted.
      app_.RunFrames(3);
      out.successes = state->successes;
      out.failures = state->failures;
      out.progress = state->progress;
    }
    // The routine forms report progress as yielded items, so it is collected from the recording
    // afterwards, in the order it came.
    if (client != Client::CachedCallback)
      for (const auto& item : out.recording->items)
        if (auto p = YieldedAs<RequestProgress>(item)) out.progress.push_back(p->GetProgress());
    return out;
  }

  // Adds up successes and failures of every form, so a sum of 1 rules out both a download that
  // ends silently and one that answers twice.
  static int Results(const Outcome& o) {
    return o.recording->Count<BundleLoadResult>() + o.recording->Count<RequestContentResult>() +
           o.recording->Count<RequestTextResult>() + o.successes + o.failures;
  }
  // Empty for the callback form, whose failure callback carries no text; that is why the table
  // checks texts for the routine forms alone.
  static std::string FailureText(const Outcome& o) {
    auto text = o.recording->First<RequestTextResult>();
    return text ? text->GetText() : "";
  }
  static bool Succeeded(Client client, const Outcome& o) {
    // A result object is not enough here: it must also hold an opened bundle.
    if (client == Client::FileDownloader) {
      auto result = o.recording->First<BundleLoadResult>();
      return result && result->AssetBundle();
    }
    if (client == Client::CachedRoutine) return o.recording->Count<RequestContentResult>() == 1;
    return o.successes == 1 && o.failures == 0;
  }

  void RunTable(Transport transport);

  inline static engine::testing::HttpTestServer* server_ = nullptr;
  inline static nettest::LoopbackSocket* refused_ = nullptr;
  ApplicationClient* client_ = nullptr;
  engine::FakeWebTransport* fake_ = nullptr;
};

// The cached forms run without caching here, so an earlier file at the path
// is downloaded over (or, on a failure, must survive); their cache hits are
// tested on their own.
void Downloads::RunTable(Transport transport) {
  {
    if (transport == Transport::Fake) UseFake();
    for (Client client : {Client::FileDownloader, Client::CachedRoutine, Client::CachedCallback}) {
      for (Kind kind : {Kind::Ok, Kind::NotFound, Kind::Empty, Kind::Slow, Kind::CutOff, Kind::Refused}) {
        SCOPED_TRACE(std::string(Name(transport)) + " / " + Name(client) + " / " + Path(kind));
        const std::string url = Url(transport, kind);
        const fs::path path = LocalPath(client, url);
        // Both cached forms use the same file, and kinds are repeated per client, so what an
        // earlier row left is cleared first.
        fs::remove(path);
        const bool older = kind == Kind::NotFound;  // an earlier copy that must survive
        if (older) catalogue_test::WriteFile(path, "older copy");
        // Without a time entry a stored file counts as expired. This makes the downloader really
        // send the request in the NotFound row, instead of answering from the older copy.
        if (client == Client::FileDownloader) engine::PreferenceStore::Default().DeleteKey("CachedAssetDataKey/" + GameExtensions::SanitizeKey(url));
        app_.logs().Clear();

        // Headless frames run as fast as the machine goes, so a real server's
        // transfer spans many of them: the bound is on frames, not time.
        Outcome o = Download(client, url, client == Client::FileDownloader, 2'000'000);
        EXPECT_EQ(Results(o), 1) << "exactly one result";
        // The partial file must be gone in every case, after a failure as well as after a success.
        EXPECT_FALSE(fs::exists(path.string() + ".part"));
        switch (kind) {
          case Kind::Ok:
          case Kind::Slow: {
            EXPECT_TRUE(Succeeded(client, o));
            const std::string& body = kind == Kind::Ok ? SmallBundle() : LargeBundle();
            // Compared inside EXPECT_TRUE, so a mismatch does not print the whole binary body as
            // EXPECT_EQ would.
            EXPECT_TRUE(engine::ReadFileText(path).value_or("") == body) << "the file holds exactly the body";
            // The file downloader also has to note the time of the copy, since without that entry
            // it would not use the file again.
            if (client == Client::FileDownloader) {
              EXPECT_TRUE(engine::PreferenceStore::Default()
                              .FindString("CachedAssetDataKey/" + GameExtensions::SanitizeKey(url))
                              .has_value());
            }
            if (kind == Kind::Slow) {
              EXPECT_GE(o.progress.size(), 3u) << "progress while frames run";
              if (transport == Transport::Server) {
                // Keeps values strictly between 0 and 1 that are higher than the last one kept: 0,
                // 0.25, 0.25, 0.5, 1 leaves 0.25 and 0.5. Three such steps show real movement, not
                // one value repeated over many frames. This is asked of the real server alone.
                std::vector<float> rising;
                for (float p : o.progress)
                  if (p > 0 && p < 1 && (rising.empty() || p > rising.back())) rising.push_back(p);
                EXPECT_GE(rising.size(), 3u);
              }
            }
            break;
          }
          case Kind::NotFound:
            EXPECT_FALSE(Succeeded(client, o));
            // The error page must not reach the file: a failed download leaves the earlier copy as
            // it was.
            EXPECT_EQ(engine::ReadFileText(path).value_or(""), "older copy");
            if (client != Client::CachedCallback) {
              EXPECT_EQ(FailureText(o), "HTTP error 404");
            }
            EXPECT_TRUE(app_.logs().Count(LogLevel::Error, "HTTP error 404") >= 1);
            if (client == Client::CachedCallback) {
              EXPECT_EQ(o.failures, 1);
            }
            break;
          case Kind::Empty:
            EXPECT_FALSE(Succeeded(client, o));
            // An empty body counts as a failure even with a good status, and no empty file may be
            // left behind.
            EXPECT_FALSE(fs::exists(path));
            if (client != Client::CachedCallback) {
              EXPECT_EQ(FailureText(o), "Empty downloaded file!");
            }
            break;
          // Here the outcome is fixed but not the wording, which is left open for both transports.
          case Kind::CutOff:
            EXPECT_FALSE(Succeeded(client, o));
            EXPECT_FALSE(fs::exists(path));
            break;
          case Kind::Refused:
            EXPECT_FALSE(Succeeded(client, o));
            EXPECT_FALSE(fs::exists(path));
            // Exactly one line, where the 404 case above accepts several.
            EXPECT_EQ(app_.logs().Count(LogLevel::Error, "Connection error!!!"), 1);
            if (client == Client::CachedCallback) {
              EXPECT_EQ(o.failures, 1);
            } else {
              EXPECT_EQ(FailureText(o), "Connection error!!!");
            }
            break;
        }
      }
    }
  }
}

TEST_F(Downloads, EveryResponseKindOverTheFakeTransport) { RunTable(Transport::Fake); }

TEST_F(Downloads, EveryResponseKindOverALoopbackServer) { RunTable(Transport::Server); }

TEST_F(Downloads, FileDownloaderCopiesExpireAfterTheirHours) {
  UseFake();
  engine::WallClock::Fake({2026, 5, 1, 8, 0, 0});
  const std::string url = "https://fake.test/files/ok";
  ASSERT_TRUE(Succeeded(Client::FileDownloader, Download(Client::FileDownloader, url)));
  ASSERT_EQ(fake_->requests().size(), 1u);

  // 47 h is within the limit, and the 2 h added below make 49 h, which is past it, so the limit
  // lies between the two.
  engine::WallClock::Advance(47 * 3600);
  EXPECT_TRUE(Succeeded(Client::FileDownloader, Download(Client::FileDownloader, url)));
  EXPECT_EQ(fake_->requests().size(), 1u) << "47 h: the stored copy opens";

  engine::WallClock::Advance(2 * 3600);
  EXPECT_TRUE(Succeeded(Client::FileDownloader, Download(Client::FileDownloader, url)));
  EXPECT_EQ(fake_->requests().size(), 2u) << "49 h: fetched again";

  // The fetch at 49 h has just renewed the entry, so its removal is the one reason for the third
  // request.
  engine::PreferenceStore::Default().DeleteKey("CachedAssetDataKey/" + GameExtensions::SanitizeKey(url));
  EXPECT_TRUE(Succeeded(Client::FileDownloader, Download(Client::FileDownloader, url)));
  EXPECT_EQ(fake_->requests().size(), 3u) << "no time entry: expired although the file is there";
}

TEST_F(Downloads, FileDownloaderRefusesWhatCannotBeAFileOrABundle) {
  UseFake();
  // A body that is no bundle is refused before it could replace anything.
  Outcome notBundle = Download(Client::FileDownloader, "https://fake.test/files/notbundle");
  EXPECT_EQ(notBundle.recording->First<BundleLoadResult>(), nullptr);
  EXPECT_EQ(FailureText(notBundle), "Downloaded file is not valid!");
  // Neither the final file, the partial one nor a time entry may remain, or a later call could
  // take the text for a stored bundle.
  EXPECT_FALSE(fs::exists(Data() / "files" / "notbundle"));
  EXPECT_FALSE(fs::exists(Data() / "files" / "notbundle.part"));
  EXPECT_FALSE(engine::PreferenceStore::Default()
                   .FindString("CachedAssetDataKey/" + GameExtensions::SanitizeKey("https://fake.test/files/notbundle"))
                   .has_value());

  // Addresses that give no usable local file: dot segments, a backslash, no file name, or a scheme
  // other than the web's. Each must still end with one failure text instead of staying silent.
  for (const char* url : {"https://fake.test/files/../../escape", "https://fake.test/a/./b", "ftp://fake.test/files/ok",
                          "https://fake.test/files/a%5Cb\\c", "https://fake.test/", "file:///etc/passwd"}) {
    SCOPED_TRACE(url);
    auto recording = Run(client_->FileDownloaderClient().Download(url, true));
    EXPECT_EQ(recording->Count<RequestTextResult>(), 1);
  }
  // The one request is that of the "notbundle" download above.
  EXPECT_EQ(fake_->requests().size(), 1u) << "refused URLs send nothing";
  // Where the first address would land if its two ".." steps were followed from the files folder:
  // one level above the data folder.
  EXPECT_FALSE(fs::exists(Data().parent_path() / "escape"));

  app_.logs().Clear();
  // Both clients are tried with a marker in the query, whatever the outcome, because the check is
  // on the log lines alone.
  Download(Client::FileDownloader, "https://fake.test/files/ok?token=s3cret");
  Download(Client::CachedRoutine, "https://fake.test/files/ok?token=s3cret");
  for (const auto& line : app_.logs().lines()) EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
}

TEST_F(Downloads, CachedDownloaderAnswersFromANonEmptyFileOnly) {
  UseFake();
  const fs::path path = Data() / "assets" / "cached";
  catalogue_test::WriteFile(path, "cached bytes");
  auto hit = Run(client_->AssetClient().Download("https://fake.test/files/ok", path.string(), true));
  // A hit yields the result and nothing else, not even progress.
  ASSERT_EQ(hit->items.size(), 1u);
  EXPECT_EQ(hit->First<RequestContentResult>()->GetText(), "cached bytes");
  int successes = 0;
  // The failure and progress callbacks may be null. Capturing the counter by reference is fine
  // because a hit calls back before Download returns.
  client_->AssetClient().Download("https://fake.test/files/ok", path.string(), [&] { ++successes; }, nullptr, nullptr, true);
  EXPECT_EQ(successes, 1) << "a cache hit answers before the call returns";
  EXPECT_TRUE(fake_->requests().empty());

  // The same path now holds an empty file, which must be fetched again and replaced by the full
  // body.
  catalogue_test::WriteFile(path, "");
  auto refetch = Run(client_->AssetClient().Download("https://fake.test/files/ok", path.string(), true));
  EXPECT_EQ(refetch->Count<RequestContentResult>(), 1);
  EXPECT_EQ(fake_->requests().size(), 1u) << "an empty file is no cache hit";
  EXPECT_TRUE(engine::ReadFileText(path).value_or("") == SmallBundle());
}

}  // namespace

namespace {

TEST_F(Downloads, WithoutCachingTheDownloadGoesToAFileOfItsOwn) {
  UseFake();
  // With caching off the bundle is still opened from a file, but one under Cached/tmp. The usual
  // place gets no copy and no time entry is written, so a later cached call cannot mistake this
  // download for its own.
  auto recording = Run(client_->FileDownloaderClient().Download("https://fake.test/files/ok", false));
  auto result = recording->First<BundleLoadResult>();
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result->AssetBundle(), nullptr);
  EXPECT_FALSE(fs::exists(Data() / "files" / "ok")) << "the cached place is left alone";
  EXPECT_FALSE(fs::is_empty(Data() / "Cached" / "tmp"));
  EXPECT_FALSE(engine::PreferenceStore::Default()
                   .FindString("CachedAssetDataKey/" + GameExtensions::SanitizeKey("https://fake.test/files/ok"))
                   .has_value());
}

}  // namespace
