#pragma once
// The answers a broken or hostile server gives, served by two loopback
// servers for the downloaders' tables: every row has its own path on
// `main`; the redirect row leads to the good body on `second`. The body
// limits of the game are lowered to kLimit and the low-speed window to one
// second by Lower(), so the over-limit rows stay small and the stall ends
// within seconds.
#include <cstdint>
#include <string>

#include "app/GameConstants.h"
#include "engine/testing/HttpTestServer.h"

namespace hostile_test {

enum class Answer { Good, HtmlPage, Empty, NotFound, ServerError, DeclaredTooLong, GrowingTooLong, GzipBomb, Stall, Redirect };

constexpr Answer kAllAnswers[] = {Answer::Good,          Answer::HtmlPage,        Answer::Empty,    Answer::NotFound,
                                  Answer::ServerError,   Answer::DeclaredTooLong, Answer::GrowingTooLong,
                                  Answer::GzipBomb,      Answer::Stall,           Answer::Redirect};

constexpr uint64_t kLimit = uint64_t{1} << 20;
constexpr const char* kHtmlPage = "<html><body>Sign in to use this network</body></html>";

inline const char* Name(Answer answer) {
  switch (answer) {
    case Answer::Good: return "good";
    case Answer::HtmlPage: return "html-page";
    case Answer::Empty: return "empty";
    case Answer::NotFound: return "not-found";
    case Answer::ServerError: return "server-error";
    case Answer::DeclaredTooLong: return "declared-too-long";
    case Answer::GrowingTooLong: return "growing-too-long";
    case Answer::GzipBomb: return "gzip-bomb";
    case Answer::Stall: return "stall";
    case Answer::Redirect: return "redirect";
  }
  return "";
}

inline bool Succeeds(Answer answer) { return answer == Answer::Good || answer == Answer::Redirect; }

// What the file downloaders report for a row that fails ("" for success).
inline std::string DownloaderFailure(Answer answer) {
  switch (answer) {
    case Answer::Good:
    case Answer::Redirect: return "";
    case Answer::HtmlPage: return "Downloaded file is not valid!";
    case Answer::Empty: return "Empty downloaded file!";
    case Answer::NotFound: return "HTTP error 404";
    case Answer::ServerError: return "HTTP error 500";
    case Answer::DeclaredTooLong:
    case Answer::GrowingTooLong:
    case Answer::GzipBomb: return "Downloaded file is too large";
    case Answer::Stall: return "Connection error!!!";
  }
  return "";
}

inline void Lower() {
  GameConstants::MAXBDLBYTES = kLimit;
  GameConstants::MAXSDTBYTES = kLimit;
  GameConstants::MAXIMGBYTES = kLimit;
  GameConstants::LOWSPDSEC = 1;
}

class HostileServers {
 public:
  explicit HostileServers(const std::string& goodBody) {
    auto serve = [](std::string body, int status, const char* type) {
      return [body = std::move(body), status, type](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, type);
      };
    };
    main.Handle("GET", Path(Answer::Good), serve(goodBody, 200, "application/octet-stream"));
    main.Handle("GET", Path(Answer::HtmlPage), serve(kHtmlPage, 200, "text/html"));
    main.Handle("GET", Path(Answer::Empty), serve("", 200, "application/octet-stream"));
    main.Handle("GET", Path(Answer::NotFound), serve(kHtmlPage, 404, "text/html"));
    main.Handle("GET", Path(Answer::ServerError), serve(kHtmlPage, 500, "text/html"));
    main.ServeDeclaredLength(Path(Answer::DeclaredTooLong), 4 * kLimit, 64 * 1024);
    main.ServeChunked(Path(Answer::GrowingTooLong), 8 * kLimit);
    main.ServeGzip(Path(Answer::GzipBomb), 64 * kLimit);
    main.ServeStall(Path(Answer::Stall));
    second.Handle("GET", "/moved/good", serve(goodBody, 200, "application/octet-stream"));
    main.ServeRedirect(Path(Answer::Redirect), second.url("/moved/good"));
  }

  static std::string Path(Answer answer) { return std::string("/hostile/") + Name(answer); }
  std::string Url(Answer answer) const { return main.url(Path(answer)) + "?v=1"; }

  engine::testing::HttpTestServer main;
  engine::testing::HttpTestServer second;
};

}  // namespace hostile_test
