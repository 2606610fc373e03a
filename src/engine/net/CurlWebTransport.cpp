#include "engine/net/CurlWebTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

namespace {

void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Entry {
  std::shared_ptr<WebTransfer> transfer;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  CURLcode startError = CURLE_OK;  // set when the handle could not be set up
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Entry() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

size_t OnWrite(char* data, size_t size, size_t count, void* user) {
  auto* entry = static_cast<Entry*>(user);
  size_t n = size * count;
  bool keep = entry->transfer->OnBody(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data), n));
  return keep ? n : 0;  // 0 makes curl stop with a write error
}

size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
  auto* entry = static_cast<Entry*>(user);
  size_t n = size * count;
  std::string_view line = Trim(std::string_view(data, n));
  if (line.starts_with("HTTP/")) {
    auto space = line.find(' ');
    if (space != std::string_view::npos) entry->transfer->OnStatus(std::atoi(std::string(line.substr(space + 1, 3)).c_str()));
  } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    if (!entry->transfer->OnHeader(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))))
      return 0;  // anything but n makes curl stop with a write error
  }
  return n;
}

int OnProgressInfo(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
  auto* entry = static_cast<Entry*>(user);
  entry->transfer->OnProgress(static_cast<uint64_t>(std::max<curl_off_t>(downloaded, 0)),
                              static_cast<uint64_t>(std::max<curl_off_t>(downloadTotal, 0)));
  return 0;
}

long Milliseconds(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 0L; }
// curl takes the low-speed window in whole seconds; a shorter window becomes 1 s.
long WholeSecondsAtLeastOne(double seconds) { return std::max(1L, static_cast<long>(std::ceil(seconds))); }

// Sets every option; returns the first failure.
CURLcode Configure(Entry& e) {
  const WebRequestParams& params = e.transfer->params();
  CURL* h = e.easy;
  CURLcode rc = CURLE_OK;
  auto set = [&](CURLoption option, auto value) {
    if (rc == CURLE_OK) rc = curl_easy_setopt(h, option, value);
  };
  set(CURLOPT_URL, params.url.c_str());
  set(CURLOPT_PRIVATE, static_cast<void*>(&e));
  set(CURLOPT_ERRORBUFFER, e.errorBuffer);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect may lead to another host (content delivery networks redirect
  // downloads), but only to http or https. WebRequest sees the headers and
  // body of the final answer alone, so its body-size limit applies to that.
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, params.maxRedirects > 0 ? 1L : 0L);
  set(CURLOPT_MAXREDIRS, static_cast<long>(std::max(params.maxRedirects, 0)));
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(params.connectTimeoutSeconds));
  set(CURLOPT_TIMEOUT_MS, Milliseconds(params.timeoutSeconds));
  // A server that stops sending (or accepts and never answers) is dropped
  // after the window instead of holding the request to the overall time-out.
  if (params.lowSpeedWindowSeconds > 0) {
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, WholeSecondsAtLeastOne(params.lowSpeedWindowSeconds));
  }
  set(CURLOPT_ACCEPT_ENCODING, "");
  set(CURLOPT_WRITEFUNCTION, &OnWrite);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&e));
  set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
  set(CURLOPT_HEADERDATA, static_cast<void*>(&e));
  set(CURLOPT_XFERINFOFUNCTION, &OnProgressInfo);
  set(CURLOPT_XFERINFODATA, static_cast<void*>(&e));
  set(CURLOPT_NOPROGRESS, 0L);

  if (params.method == "GET" && params.body.empty()) {
    set(CURLOPT_HTTPGET, 1L);
  } else if (params.method == "HEAD") {
    set(CURLOPT_NOBODY, 1L);
  } else {
    if (params.method == "POST") set(CURLOPT_POST, 1L);
    else set(CURLOPT_CUSTOMREQUEST, params.method.c_str());
    if (params.method == "POST" || !params.body.empty()) {
      // The parameters live as long as the transfer, so curl may read it in place.
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(params.body.size()));
      set(CURLOPT_POSTFIELDS, params.body.data());
    }
  }

  bool hasExpect = false;
  for (const auto& [name, value] : params.headers) {
    if (curl_strequal(name.c_str(), "Expect")) hasExpect = true;
    // "Name;" is curl's way to send a header with an empty value.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    curl_slist* next = curl_slist_append(e.headers, line.c_str());
    if (!next) return CURLE_OUT_OF_MEMORY;
    e.headers = next;
  }
  if (!hasExpect) {
    curl_slist* next = curl_slist_append(e.headers, "Expect:");
    if (!next) return CURLE_OUT_OF_MEMORY;
    e.headers = next;
  }
  set(CURLOPT_HTTPHEADER, e.headers);
  return rc;
}

}  // namespace

struct CurlWebTransport::Impl {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Entry>> entries;

  std::unique_ptr<Entry> Take(std::vector<std::unique_ptr<Entry>>::iterator it) {
    std::unique_ptr<Entry> e = std::move(*it);
    entries.erase(it);
    if (e->easy && e->startError == CURLE_OK) curl_multi_remove_handle(multi, e->easy);
    return e;
  }
};

CurlWebTransport::CurlWebTransport() : impl_(std::make_unique<Impl>()) {
  GlobalInitOnce();
  impl_->multi = curl_multi_init();
}

CurlWebTransport::~CurlWebTransport() {
  while (!impl_->entries.empty()) impl_->Take(impl_->entries.begin());
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void CurlWebTransport::Begin(std::shared_ptr<WebTransfer> transfer) {
  auto entry = std::make_unique<Entry>();
  entry->transfer = std::move(transfer);
  entry->easy = curl_easy_init();
  if (!impl_->multi || !entry->easy) {
    entry->startError = CURLE_FAILED_INIT;
  } else {
    entry->startError = Configure(*entry);
    if (entry->startError == CURLE_OK && curl_multi_add_handle(impl_->multi, entry->easy) != CURLM_OK)
      entry->startError = CURLE_FAILED_INIT;
  }
  impl_->entries.push_back(std::move(entry));
}

void CurlWebTransport::Cancel(WebTransfer& transfer) {
  auto& list = impl_->entries;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->transfer.get() == &transfer; });
  if (it != list.end()) impl_->Take(it);
}

size_t CurlWebTransport::activeCount() const { return impl_->entries.size(); }

void CurlWebTransport::Wait(double maxSeconds) {
  if (impl_->entries.empty() || !impl_->multi || !(maxSeconds > 0)) return;
  for (const auto& e : impl_->entries)
    if (e->startError != CURLE_OK) return;  // finished already, in the next Poll
  curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(std::ceil(maxSeconds * 1000)), nullptr);
}

void CurlWebTransport::Poll() {
  if (impl_->entries.empty()) return;
  if (impl_->multi) {
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
  }
  // Gather first: finishing a transfer runs callbacks that may cancel others.
  std::vector<std::pair<CURL*, CURLcode>> done;
  for (auto& e : impl_->entries)
    if (e->startError != CURLE_OK) done.emplace_back(e->easy, e->startError);
  int left = 0;
  while (CURLMsg* msg = impl_->multi ? curl_multi_info_read(impl_->multi, &left) : nullptr)
    if (msg->msg == CURLMSG_DONE) done.emplace_back(msg->easy_handle, msg->data.result);

  for (auto [easy, code] : done) {
    auto& list = impl_->entries;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->easy == easy; });
    if (it == list.end()) continue;  // cancelled meanwhile
    std::unique_ptr<Entry> e = impl_->Take(it);
    WebTransferResult result;
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      result.status = static_cast<int>(status);
    } else {
      result.connectionError = true;
      result.error = e->errorBuffer[0] ? std::string(e->errorBuffer) : std::string(curl_easy_strerror(code));
    }
    e->transfer->OnFinished(result);
  }
}

}  // namespace engine
