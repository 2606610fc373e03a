// content_server: serves the download fixture (DownloadFixture.h) on
// 127.0.0.1 and a free port, until it is stopped (SIGTERM or SIGINT):
//
//   content_server [--port-file <file>] [--refused] [--without-map] [--download <song id>]...
//                  [--catalogue <SongData.json>]
//
// GET /songdata is the published catalogue's bundle: the catalogue (by
// default the shipped content/data/SongData.json) with the fixture song
// "song4-download" appended; GET /bundles/song4-download is that song's map
// bundle. --refused gives the song an address that refuses instead (a port
// bound and closed), --without-map serves its bundle without the stage (a
// bundle that opens but holds no map), --download publishes a catalogue
// song as a download at the fixture song's address too. Once it serves, it
// prints
//   content_server: serving http://127.0.0.1:<port>
//   content_server: refusing http://127.0.0.1:<port>
// (the second an address that refuses, for a run's other online services),
// then writes the port into the port file, whole (written beside it and
// renamed). A run of the game then downloads from it with a remote
// configuration ("remote_config.json" in its data folder) holding
// "ISCLLAPI" 1, "ETLSD" 1 and "SONGDTURL" "http://127.0.0.1:<port>/songdata".
// Exit code 0 once stopped, 1 when it cannot start, 2 on wrong usage.
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "DownloadFixture.h"
#include "engine/store/AtomicFile.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: content_server [--port-file <file>] [--refused] [--without-map] [--download <song id>]..."
               " [--catalogue <SongData.json>]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  download_fixture::Server::Options options;
  std::string portFile;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--refused") {
      options.refused = true;
    } else if (option == "--without-map") {
      options.withoutMap = true;
    } else if (i + 1 < argc && option == "--port-file") {
      portFile = argv[++i];
    } else if (i + 1 < argc && option == "--download") {
      options.downloads.push_back(argv[++i]);
    } else if (i + 1 < argc && option == "--catalogue") {
      options.catalogue = argv[++i];
    } else {
      return Usage();
    }
  }
  // Blocked before the server's threads start, so that only sigwait takes
  // the stop signals.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  // A test that is killed before it stops the server takes the server with
  // it (the parent may already be gone by now).
  const pid_t parent = getppid();
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) return 0;

  std::string error;
  auto server = download_fixture::Server::Start(options, &error);
  if (!server) {
    std::fprintf(stderr, "content_server: %s\n", error.c_str());
    return 1;
  }
  // The lines first: a reader that sees the port file sees them too.
  std::printf("content_server: serving http://127.0.0.1:%d\n", server->port());
  std::printf("content_server: refusing %s\n", download_fixture::RefusedAddress().c_str());
  std::fflush(stdout);
  if (!portFile.empty() && !engine::WriteTextAtomic(portFile, std::to_string(server->port()), &error)) {
    std::fprintf(stderr, "content_server: %s: %s\n", portFile.c_str(), error.c_str());
    return 1;
  }
  int signal = 0;
  sigwait(&stops, &signal);
  return 0;
}
