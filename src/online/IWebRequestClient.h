#pragma once
// IWebRequestClient: the HTTP transport of the backend clients. Each
// operation only builds a frame-stepped routine; nothing is sent until the
// routine is stepped. See WebRequestClient for what the routines yield.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "util/GameExtensions.h"
#include "util/IRequestBody.h"

class IWebRequestClient {
 public:
  // Name-value pairs, in the order they are sent.
  using TextMap = std::vector<std::pair<std::string, std::string>>;

  // The failure text of a Get, Post or Put whose answer passed the backend
  // answer limit (DeploymentSettings::BackendMaxAnswerBytes).
  static constexpr const char* kAnswerTooLarge = "answer too large";

  virtual ~IWebRequestClient() = default;
  virtual engine::Routine Get(std::string url, std::optional<TextMap> headers = std::nullopt,
                              std::optional<TextMap> queries = std::nullopt) = 0;
  // PUT of a JSON text, sent as UTF-8 with the caller's headers only.
  virtual engine::Routine Put(std::string url, std::string json, std::optional<TextMap> headers = std::nullopt) = 0;
  // POST of a JSON text, sent as UTF-8 with "Content-Type: application/json"
  // (replacing a caller's).
  virtual engine::Routine Post(std::string url, std::string json, std::optional<TextMap> headers = std::nullopt) = 0;
  // A GET whose 2xx body is written to `bodyFile` as it arrives, for files
  // too large to hold in memory; a body over `maxBodyBytes` is cut off.
  virtual engine::Routine Download(std::string url, std::string bodyFile, uint64_t maxBodyBytes) = 0;

  // The record forms: the body is the record's JSON (GameExtensions::ToJson).
  template <JsonRecord T>
  engine::Routine Put(std::string url, const T& data, std::optional<TextMap> headers = std::nullopt) {
    return Put(std::move(url), GameExtensions::ToJson(data), std::move(headers));
  }
  template <JsonRecord T>
  engine::Routine Post(std::string url, const T& data, std::optional<TextMap> headers = std::nullopt) {
    return Post(std::move(url), GameExtensions::ToJson(data), std::move(headers));
  }
};
