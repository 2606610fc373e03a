// content_check: the end-to-end check of the game's content delivery.
//
//   content_check <game executable>
//
// It serves, on 127.0.0.1 and a free port, a catalogue bundle (tutorial and
// song1 built in, song2 downloaded from this server, song3 in the pack
// week2, song4 whose bundle answers 404) and song2's map bundle; writes a
// remote configuration with "ISCLLAPI" 1, "ETLSD" 1 and "SONGDTURL" at the
// catalogue; and runs the game headless in "ContentCheck" twice over one
// data folder. The first run must download the catalogue ("Expired: True")
// and find the maps of tutorial, song1, song2 and song3 but not song4, with
// nothing written for song4; the second must find the cached catalogue
// fresh ("Expired: False") and send no catalogue request.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/BundleWriter.h"
#include "engine/testing/HttpTestServer.h"

namespace {

namespace fs = std::filesystem;

int passed = 0, failed = 0;

void Check(bool ok, const std::string& what) {
  (ok ? passed : failed)++;
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
}

std::string Bundle(const std::string& name, const std::string& kind, const std::string& content) {
  engine::BundleManifest manifest;
  manifest.assets.push_back({name, kind, "entry"});
  auto bytes = engine::BuildBundle(
      manifest,
      [&](const engine::BundleAssetEntry&, std::string*) -> std::optional<std::vector<uint8_t>> {
        return std::vector<uint8_t>(content.begin(), content.end());
      },
      nullptr);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string Song(const std::string& id, const std::string& week, bool builtIn, const std::string& url) {
  std::string song = R"({"id": ")" + id + R"(", "songName": ")" + id + R"(", "weekId": ")" + week +
                     R"(", "isIncludeInBuild": )" + (builtIn ? "true" : "false");
  if (!url.empty()) song += R"(, "songUrlCollection": {"songUrls": [{"difficultMode": 1, "assetUrl": ")" + url + R"("}]})";
  return song + "}";
}

int lastExit = 0;

std::string RunGame(const std::string& game, const fs::path& data) {
  const std::string command = "\"" + game + "\" --headless --scene ContentCheck --seconds 9 --data-dir \"" +
                              data.string() + "\" 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  const int status = pclose(pipe);
  lastExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

bool Has(const std::string& output, const std::string& line) { return output.find(line) != std::string::npos; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: content_check <game executable>\n");
    return 2;
  }
  const fs::path data = fs::temp_directory_path() / ("content_check_" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);

  engine::testing::HttpTestServer server;
  std::atomic<int> catalogueRequests{0};
  const std::string catalogue =
      R"({"listSong": [)" + Song("tutorial", "week1", true, "") + "," + Song("song1", "week1", true, "") + "," +
      Song("song2", "week2", false, server.url("/bundles/song2")) + "," + Song("song3", "week2", false, "") + "," +
      Song("song4", "week2", false, server.url("/bundles/song4")) + "]}";
  const std::string catalogueBundle = Bundle("assets/songdata.asset", "json", catalogue);
  const std::string song2Bundle =
      Bundle("assets/maps/song2.prefab", "prefab", R"({"name": "song2", "components": [{"type": "MapData"}]})");
  server.Handle("GET", "/songdata", [&](const httplib::Request&, httplib::Response& response) {
    ++catalogueRequests;
    response.set_content(catalogueBundle, "application/octet-stream");
  });
  server.Handle("GET", "/bundles/song2", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(song2Bundle, "application/octet-stream");
  });
  std::ofstream(data / "remote_config.json")
      << R"({"ISCLLAPI": "1", "ETLSD": "1", "SONGDTURL": ")" << server.url("/songdata?key=secret") << R"("})";

  const std::string first = RunGame(argv[1], data);
  Check(lastExit == 0 && !Has(first, "runtime error") && !Has(first, "AddressSanitizer"), "first run: a clean exit");
  Check(Has(first, "Expired: True"), "first run: the catalogue cache is expired");
  for (const char* id : {"tutorial", "song1", "song2", "song3"})
    Check(Has(first, std::string("ContentCheck: map ") + id + " found"), std::string("first run: ") + id + " found");
  Check(Has(first, "ContentCheck: map song4 missing"), "first run: song4 missing");
  Check(!fs::exists(data / "bundles" / "song4") && !fs::exists(data / "bundles" / "song4.part"),
        "nothing written for song4");
  Check(!Has(first, "key=secret"), "the catalogue URL's query never reaches the log");
  Check(catalogueRequests == 1, "first run: one catalogue request");

  const std::string second = RunGame(argv[1], data);
  Check(lastExit == 0 && !Has(second, "runtime error") && !Has(second, "AddressSanitizer"), "second run: a clean exit");
  Check(Has(second, "Expired: False"), "second run: the cached catalogue is fresh");
  Check(Has(second, "ContentCheck: map song2 found"), "second run: song2 found from its cached bundle");
  Check(catalogueRequests == 1, "second run: no catalogue request");

  if (failed > 0) {
    std::printf("--- first run ---\n%s\n--- second run ---\n%s\n", first.c_str(), second.c_str());
  }
  fs::remove_all(data);
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
