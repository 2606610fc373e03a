/*
 * Vets a web link and hands it to whatever can open it. Validate parses the text with libcurl and
 * returns the URL as the parser rebuilds it, and Open passes on that rebuilt form, not the
 * caller's text. The opening step is chosen in order: the opener set for the current world, then
 * SDL when the backend has a window, else a log line that still counts as success.
 */
#include "engine/services/LinkOpener.h"

#include <SDL.h>
#include <curl/curl.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

struct UrlHandle {
  CURLU* handle = curl_url();
  ~UrlHandle() { curl_url_cleanup(handle); }
};

// Gets one part of a parsed URL; empty when absent.
std::string Part(CURLU* url, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(url, part, &value, 0) != CURLUE_OK || !value) return {};
  std::string out = value;
  curl_free(value);
  return out;
}

// A log-safe rendering of untrusted text: no control bytes, bounded length,
// and no query string or credentials.
std::string ForLog(std::string_view url) {
  std::string clean;
  // Control bytes become '?', so a line break inside a link cannot start a new log line.
  for (unsigned char c : url.substr(0, 200)) clean += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
  return RedactUrl(clean);
}

}  // namespace

std::string LinkOpener::Validate(std::string_view url, std::string* why) {
  auto refuse = [&](const char* reason) {
    if (why) *why = reason;
    return std::string();
  };
  if (url.empty()) return refuse("empty link");
  // Bytes 0x21 to 0x7e pass. Refusing NUL here also matters for c_str() below, where libcurl would
  // see just the text before it.
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return refuse("spaces, control or non-ASCII characters");
  UrlHandle parsed;
  if (!parsed.handle) return refuse("out of memory");
  std::string text(url);
  if (curl_url_set(parsed.handle, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return refuse("not a valid URL");
  std::string scheme = Part(parsed.handle, CURLUPART_SCHEME);  // lower-cased by the parser
  if (scheme != "http" && scheme != "https") return refuse("only http and https links open");
  if (Part(parsed.handle, CURLUPART_HOST).empty()) return refuse("no host");
  if (!Part(parsed.handle, CURLUPART_USER).empty() || !Part(parsed.handle, CURLUPART_PASSWORD).empty())
    return refuse("credentials in a link");
  std::string normal = Part(parsed.handle, CURLUPART_URL);
  if (normal.empty()) return refuse("not a valid URL");
  return normal;
}

void LinkOpener::SetOpener(Opener opener) {
  // Without a current world there is nowhere to keep the opener, and it is dropped.
  World* world = World::Current();
  if (world) world->Service<LinkOpener>().opener_ = std::move(opener);
}

bool LinkOpener::Open(std::string_view url) {
  std::string why;
  std::string normal = Validate(url, &why);
  if (normal.empty()) {
    Log::Warning("LinkOpener: refused '" + ForLog(url) + "': " + why);
    return false;
  }
  World* world = World::Current();
  if (world) {
    // Runs a copy, so an opener that calls SetOpener does not destroy the function it is running
    // in.
    if (auto& opener = world->Service<LinkOpener>().opener_) return Opener(opener)(normal);
    Backend* backend = world->Service<Platform>().backend();
    if (backend && backend->window()) {
      if (SDL_OpenURL(normal.c_str()) == 0) return true;
      Log::Warning("LinkOpener: the system could not open '" + ForLog(normal) + "': " + SDL_GetError());
      return false;
    }
  }
  Log::Info("LinkOpener: would open " + ForLog(normal));
  return true;
}

}  // namespace engine
