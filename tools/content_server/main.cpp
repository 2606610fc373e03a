// content_server: serves the generated server folder (song bundles and the
// catalogue bundle) for a manual run of the game against a real server:
//
//   content_server [--root <folder>] [--port <port>]     (default port 8765)
//
// then run the game with a remote configuration ("remote_config.json" in its
// data folder) holding "ISCLLAPI" 1, "ETLSD" 1 and
// "SONGDTURL" "http://127.0.0.1:8765/songdata". It binds 127.0.0.1 only and
// serves only regular files inside the root (no "..", no hidden files).
#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store/Files.h"

#ifndef CONTENT_SERVER_ROOT
#define CONTENT_SERVER_ROOT "."
#endif

namespace {

bool IsServablePath(const std::string& path) {
  if (path.size() < 2 || path.front() != '/') return false;
  size_t start = 1;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string segment = path.substr(start, end - start);
    if (segment.empty() || segment.front() == '.') return false;
    start = end + 1;
  }
  return path.find('\\') == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = CONTENT_SERVER_ROOT;
  int port = 8765;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--root") root = argv[i + 1];
    else if (option == "--port") port = std::atoi(argv[i + 1]);
    else {
      std::fprintf(stderr, "usage: content_server [--root <folder>] [--port <port>]\n");
      return 2;
    }
  }
  httplib::Server server;
  server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
    if (!IsServablePath(request.path)) {
      response.status = 404;
      return;
    }
    auto bytes = engine::ReadFileBytes(root / request.path.substr(1));
    if (!bytes) {
      response.status = 404;
      return;
    }
    response.set_content(std::string(bytes->begin(), bytes->end()), "application/octet-stream");
  });
  std::printf("content_server: serving %s on http://127.0.0.1:%d\n", root.string().c_str(), port);
  std::fflush(stdout);
  if (!server.listen("127.0.0.1", port)) {
    std::fprintf(stderr, "content_server: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  return 0;
}
