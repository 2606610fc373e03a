#pragma once
// DownloadFixture: the one home of the song that no build carries, for the
// tests of the download path (the map download, its cache, its failure
// popup and toast) and for a manual run against a real server.
//
// The fixture song, kSongId ("song4-download"), plays Song Two's music and
// chart from a map bundle of its own: it is free play only, so no story
// week changes, and its one address (normal; every difficulty falls back to
// it) is the only thing a run can download for it.
//
//   SongEntry(url)        its catalogue entry (JSON), its map bundle at url
//   MapBundle(&error)     that bundle: the stage "song4-download" and, named
//                         by the stage's "noteDatas", its chart (section
//                         format, made by chartgen from songs/song2.json)
//   BundleWithoutMap(&error)
//                         the same bundle without its stage: it opens, but
//                         holds no map (the song's data damaged)
//   PublishedCatalogue(catalogue, url, downloads, &error)
//                         a catalogue (SongData JSON text) with the fixture
//                         song appended at url, and each id of `downloads`
//                         published as a download at url too
//   CatalogueBundle(json, &error)
//                         a catalogue bundle: "assets/songdata.asset"
//   RefusedAddress()      engine::testing's: "http://127.0.0.1:<port>" of a
//                         port this process bound and closed, so a request
//                         there is refused
//
// Server: an engine::testing::HttpTestServer (127.0.0.1, a free port) that
// serves kCataloguePath (the published catalogue's bundle) and kBundlePath
// (the fixture song's map bundle, or the bundle without its map, unless the
// options refuse it). A gtest
// starts one in process; the content_server command (main.cpp) serves one
// for the scripted game runs and a manual run.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/HttpTestServer.h"

namespace download_fixture {

inline constexpr const char* kSongId = "song4-download";
inline constexpr const char* kBundlePath = "/bundles/song4-download";
inline constexpr const char* kCataloguePath = "/songdata";
// The description of the chart in its bundle (tools/chartgen/songs/).
inline constexpr const char* kChartDescription = "song2";
// The bundle's asset names: the stage first, then its chart.
inline constexpr const char* kStageAsset = "assets/maps/song4-download.prefab";
inline constexpr const char* kChartAsset = "assets/level/song4-download.json";

nlohmann::json SongEntry(const std::string& url);
std::optional<std::vector<uint8_t>> MapBundle(std::string* error);
std::optional<std::vector<uint8_t>> BundleWithoutMap(std::string* error);
std::optional<std::string> PublishedCatalogue(std::string_view catalogue, const std::string& url,
                                              const std::vector<std::string>& downloads, std::string* error);
std::optional<std::vector<uint8_t>> CatalogueBundle(const std::string& catalogueJson, std::string* error);
using engine::testing::RefusedAddress;

class Server {
 public:
  struct Options {
    // The catalogue to publish (SongData JSON); by default the shipped one.
    std::filesystem::path catalogue = DOWNLOAD_FIXTURE_CATALOGUE;
    // The fixture song's address refuses (RefusedAddress) instead of
    // answering with its bundle.
    bool refused = false;
    // The fixture song's address answers with BundleWithoutMap.
    bool withoutMap = false;
    // Catalogue songs published as downloads at the fixture song's address.
    std::vector<std::string> downloads;
  };

  // Nothing, with `error` set, when the catalogue cannot be read or the
  // bundles cannot be made.
  static std::unique_ptr<Server> Start(const Options& options, std::string* error);

  int port() const { return http_.port(); }
  std::string CatalogueUrl() const { return http_.url(kCataloguePath); }
  // Where the published catalogue says the fixture song's map is.
  const std::string& SongUrl() const { return songUrl_; }
  // Requests for the fixture song's map bundle so far.
  int BundleRequests() const { return bundleRequests_; }

 private:
  Server() = default;
  engine::testing::HttpTestServer http_;
  std::string songUrl_;
  std::atomic<int> bundleRequests_{0};
};

}  // namespace download_fixture
