// backend_server: serves the loopback cloud functions (BackendServer) for
// the scripted game runs until it is sent SIGTERM or SIGINT:
//
//   backend_server --port-file F --record R.jsonl --scenarios DIR [--token T]
//
// It writes its port to F (atomically, once it serves) and appends one JSON
// line per request to R.jsonl. The token defaults to the test token.
#include <csignal>
#include <cstdio>
#include <string>

#include "BackendServer.h"
#include "engine/store/AtomicFile.h"

int main(int argc, char** argv) {
  std::string portFile, recordFile, scenarios, token = backend::BackendServer::kDefaultToken;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "backend_server: %s needs a value\n", option.c_str());
      return 2;
    }
    const std::string value = argv[++i];
    if (option == "--port-file") portFile = value;
    else if (option == "--record") recordFile = value;
    else if (option == "--scenarios") scenarios = value;
    else if (option == "--token") token = value;
    else {
      std::fprintf(stderr, "usage: backend_server --port-file F --record R.jsonl --scenarios DIR [--token T]\n");
      return 2;
    }
  }
  if (portFile.empty() || scenarios.empty()) {
    std::fprintf(stderr, "usage: backend_server --port-file F --record R.jsonl --scenarios DIR [--token T]\n");
    return 2;
  }
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  // Blocked before the server's threads start, so that only sigwait sees them.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  backend::BackendServer server(scenarios, token, recordFile);
  std::string why;
  if (!engine::WriteTextAtomic(portFile, std::to_string(server.port()) + "\n", &why)) {
    std::fprintf(stderr, "backend_server: cannot write %s: %s\n", portFile.c_str(), why.c_str());
    return 1;
  }
  int received = 0;
  sigwait(&signals, &received);
  return 0;
}
