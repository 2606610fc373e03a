/*
 * Builds the fixture's catalogue and map bundles in memory and serves them over HTTP. Start reads
 * the catalogue, fixes the song's address, writes that address into the catalogue, packs both
 * bundles and only then registers the handlers. Failures travel up as an empty result with the
 * reason in `error`, so a server is returned only when everything could be made.
 */
#include "DownloadFixture.h"

#include <algorithm>

#include "StageBundle.h"
#include "chartgen/ChartSet.h"
#include "engine/assets/Json.h"
#include "engine/store/Files.h"

namespace download_fixture {
namespace {

// Gives {"songUrls": [{"difficultMode": 1, "assetUrl": url}]}. The explicit array call keeps the
// single entry wrapped in a list.
nlohmann::json NormalUrl(const std::string& url) {
  return {{"songUrls", nlohmann::json::array({{{"difficultMode", 1}, {"assetUrl", url}}})}};
}

// The string is only a byte container here: the iterator pair copies zero bytes too, so binary
// bundles survive.
std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The fixture song's bundle: its chart, after its stage when `withStage`.
std::optional<std::vector<uint8_t>> Bundle(bool withStage, std::string* error) {
  auto chart = chartgen::ChartText(chartgen::DescriptionFile(CHARTGEN_SONGS_DIR, kChartDescription),
                                   chartgen::ChartForm::Section, error);
  if (!chart) return std::nullopt;
  std::vector<stage_bundle::Asset> assets;
  // The stage text is given kChartAsset, the name under which the chart is packed next. The two
  // must stay equal, or the stage would point at a chart that the bundle doesn't hold.
  if (withStage) assets.push_back({kStageAsset, "prefab", stage_bundle::StageText(kSongId, kChartAsset)});
  assets.push_back({kChartAsset, "text", *chart});
  return stage_bundle::PackAssets(assets, error);
}

}  // namespace

std::optional<std::vector<uint8_t>> MapBundle(std::string* error) { return Bundle(true, error); }

std::optional<std::vector<uint8_t>> BundleWithoutMap(std::string* error) { return Bundle(false, error); }

// isIncludeInBuild false together with songUrlCollection marks the song as a download;
// PublishedCatalogue sets the same pair on existing songs.
nlohmann::json SongEntry(const std::string& url) {
  return {{"id", kSongId},
          {"songName", "Song Four"},
          {"singer", "Second Singer"},
          {"fileId", kChartDescription},
          {"week", 2},
          {"weekId", "week2"},
          {"myCharacterIcon", "CharacterIcons/hero"},
          {"opCharacterIcon", "CharacterIcons/second_singer"},
          {"hasVocal", true},
          {"isIncludeInBuild", false},
          {"isFreePlayOnly", true},
          {"songUrlCollection", NormalUrl(url)}};
}

// Works on a parsed copy, so the caller's text stays as it was. One unknown id in `downloads`
// fails the whole call rather than publishing part of the list.
std::optional<std::string> PublishedCatalogue(std::string_view catalogue, const std::string& url,
                                              const std::vector<std::string>& downloads, std::string* error) {
  engine::JsonResult parsed = engine::ParseJson(catalogue);
  if (!parsed || !parsed.value.is_object() || !parsed.value.contains("listSong") ||
      !parsed.value["listSong"].is_array()) {
    if (error) *error = "catalogue: " + (parsed ? std::string("no \"listSong\" array") : parsed.error);
    return std::nullopt;
  }
  // A reference into parsed.value, so the edits and the appended song show up in the dump at the
  // end.
  nlohmann::json& songs = parsed.value["listSong"];
  for (const std::string& id : downloads) {
    // is_object is tested first because value() throws on anything but an object. An entry without
    // an id reads as "".
    auto song = std::find_if(songs.begin(), songs.end(),
                             [&](const nlohmann::json& entry) { return entry.is_object() && entry.value("id", "") == id; });
    if (song == songs.end()) {
      if (error) *error = "catalogue: no song \"" + id + "\"";
      return std::nullopt;
    }
    (*song)["isIncludeInBuild"] = false;
    (*song)["songUrlCollection"] = NormalUrl(url);
  }
  // Appended after the loop, so `downloads` is matched against the given catalogue only, not
  // against the fixture song.
  songs.push_back(SongEntry(url));
  return engine::DumpJson(parsed.value);
}

std::optional<std::vector<uint8_t>> CatalogueBundle(const std::string& catalogueJson, std::string* error) {
  return stage_bundle::PackAssets({{"assets/songdata.asset", "json", catalogueJson}}, error);
}

std::unique_ptr<Server> Server::Start(const Options& options, std::string* error) {
  auto catalogue = engine::ReadFileText(options.catalogue);
  if (!catalogue) {
    if (error) *error = "cannot read " + options.catalogue.string();
    return nullptr;
  }
  std::unique_ptr<Server> server(new Server());
  // Settled before the catalogue is made, because the address is embedded in it. A refused run
  // points at another port, not at this server.
  server->songUrl_ = options.refused ? RefusedAddress() + kBundlePath : server->http_.url(kBundlePath);
  auto published = PublishedCatalogue(*catalogue, server->songUrl_, options.downloads, error);
  if (!published) return nullptr;
  auto catalogueBundle = CatalogueBundle(*published, error);
  // Made even when the address refuses, so a bundle that can't be built still stops the start.
  auto mapBundle = options.withoutMap ? BundleWithoutMap(error) : MapBundle(error);
  if (!catalogueBundle || !mapBundle) return nullptr;
  // The handler holds its own copy of the bytes, since catalogueBundle is gone once Start returns.
  server->http_.Handle("GET", kCataloguePath,
                       [bytes = Text(*catalogueBundle)](const httplib::Request&, httplib::Response& response) {
                         response.set_content(bytes, "application/octet-stream");
                       });
  if (!options.refused) {
    // Returning the unique_ptr moves ownership but not the object, so this plain pointer stays
    // valid for the handler.
    Server* self = server.get();
    server->http_.Handle("GET", kBundlePath,
                         [self, bytes = Text(*mapBundle)](const httplib::Request&, httplib::Response& response) {
                           // Counted per request, repeats included, for BundleRequests to report;
                           // the counter is atomic because requests may be handled on another
                           // thread.
                           ++self->bundleRequests_;
                           response.set_content(bytes, "application/octet-stream");
                         });
  }
  return server;
}

}  // namespace download_fixture
