// content_check: the end-to-end check of the game's content delivery.
//
//   content_check <game executable>
//
// It serves, on 127.0.0.1 and a free port, a catalogue bundle (tutorial and
// song1 built in, the download fixture's song "song4-download" downloaded
// from this server, song3 in the pack week2, song4 whose bundle answers 404)
// and the fixture song's map bundle; writes a remote configuration with
// "ISCLLAPI" 1, "ETLSD" 1 and "SONGDTURL" at the catalogue; and runs the
// game headless in "ContentCheck" twice over one data folder. The first run
// must download the catalogue ("Expired: True") and find the maps of
// tutorial, song1, the fixture song and song3 but not song4, with nothing
// written for song4; the second must find the cached catalogue fresh
// ("Expired: False") and the fixture song's cached bundle, and send no
// request for either.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DownloadFixture.h"
#include "engine/testing/HttpTestServer.h"

namespace {

namespace fs = std::filesystem;

int passed = 0, failed = 0;

void Check(bool ok, const std::string& what) {
  (ok ? passed : failed)++;
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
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
  namespace fixture = download_fixture;
  const std::string catalogue =
      R"({"listSong": [)" + Song("tutorial", "week1", true, "") + "," + Song("song1", "week1", true, "") + "," +
      fixture::SongEntry(server.url(fixture::kBundlePath)).dump() + "," + Song("song3", "week2", false, "") + "," +
      Song("song4", "week2", false, server.url("/bundles/song4")) + "]}";
  std::string error;
  const auto catalogueBundle = fixture::CatalogueBundle(catalogue, &error);
  const auto songBundle = fixture::MapBundle(&error);
  if (!catalogueBundle || !songBundle) {
    std::fprintf(stderr, "content_check: %s\n", error.c_str());
    return 1;
  }
  server.Handle("GET", fixture::kCataloguePath, [&](const httplib::Request&, httplib::Response& response) {
    ++catalogueRequests;
    response.set_content(std::string(catalogueBundle->begin(), catalogueBundle->end()), "application/octet-stream");
  });
  std::atomic<int> songRequests{0};
  server.Handle("GET", fixture::kBundlePath, [&](const httplib::Request&, httplib::Response& response) {
    ++songRequests;
    response.set_content(std::string(songBundle->begin(), songBundle->end()), "application/octet-stream");
  });
  std::ofstream(data / "remote_config.json")
      << R"({"ISCLLAPI": "1", "ETLSD": "1", "SONGDTURL": ")" << server.url(std::string(fixture::kCataloguePath) + "?key=secret") << R"("})";

  const std::string first = RunGame(argv[1], data);
  Check(lastExit == 0 && !Has(first, "runtime error") && !Has(first, "AddressSanitizer"), "first run: a clean exit");
  Check(Has(first, "Expired: True"), "first run: the catalogue cache is expired");
  for (const char* id : {"tutorial", "song1", fixture::kSongId, "song3"})
    Check(Has(first, std::string("ContentCheck: map ") + id + " found"), std::string("first run: ") + id + " found");
  Check(Has(first, "ContentCheck: map song4 missing"), "first run: song4 missing");
  Check(!fs::exists(data / "bundles" / "song4") && !fs::exists(data / "bundles" / "song4.part"),
        "nothing written for song4");
  Check(!Has(first, "key=secret"), "the catalogue URL's query never reaches the log");
  Check(catalogueRequests == 1, "first run: one catalogue request");

  const std::string second = RunGame(argv[1], data);
  Check(lastExit == 0 && !Has(second, "runtime error") && !Has(second, "AddressSanitizer"), "second run: a clean exit");
  Check(Has(second, "Expired: False"), "second run: the cached catalogue is fresh");
  Check(Has(second, std::string("ContentCheck: map ") + fixture::kSongId + " found"),
        "second run: the fixture song found from its cached bundle");
  Check(catalogueRequests == 1, "second run: no catalogue request");
  Check(songRequests == 1, "second run: no request for the fixture song's bundle");

  if (failed > 0) {
    std::printf("--- first run ---\n%s\n--- second run ---\n%s\n", first.c_str(), second.c_str());
  }
  fs::remove_all(data);
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
