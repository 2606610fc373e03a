#pragma once
// RestCall: the one call routine of the REST backend, started by each
// client that holds the backend's settings (GSRestAPI; later the
// force-update gate) with its own Settings.
//
// A call posts `json` (UTF-8, "Content-Type: application/json;charset=utf-8")
// to scheme + "://" + key + "." + stage + "." + domain + "/callback/" + key +
// "/" + credential + "/" + secret. With the backup switch on and a backup
// object named, it GETs backupServerUrl + "/" + object instead, with the same
// body and header. The whole request is limited to the deployment's
// BACKEND_TIMEOUT_SECONDS, and its answer to BACKEND_MAX_ANSWER_BYTES.
//
// Outcome: a status in 200..299 hands the body to onSuccess; a connection
// error (refused, dropped, timed out) or any other status writes the warning
// "Error While Sending: " + the reason ("HTTP error <code>" for a status) and
// calls onFail; so does an answer over the limit, after the one warning
// "REST backend: answer too large". Exactly one of them runs, when set.
//
// The address carries the key, credential and secret, so it is never
// written: the request is labelled "REST backend" for the engine's log lines
// and error texts.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "online/backend/RestServerStage.h"

class RestCall {
 public:
  static constexpr const char* kLogLabel = "REST backend";

  struct Settings {
    std::string scheme = "https";
    std::string domain;
    RestServerStage stage = RestServerStage::LIVE;
    std::string apiKey;
    std::string credential;
    std::string credentialSecret;
    std::string backupServerUrl;
    bool useBackupServer = false;
    double timeoutSeconds = 30;
    uint64_t maxAnswerBytes = uint64_t{1} << 20;
  };
  using Success = std::function<void(const std::string&)>;
  using Fail = std::function<void()>;

  static std::string CallbackUrl(const Settings& settings);
  // Settings from the deployment (stage LIVE, backup off).
  static Settings DeploymentDefaults();

  // The request is made and queued in the first step, so `settings` as
  // given decide it.
  static engine::Routine Run(Settings settings, std::string json, Success onSuccess, Fail onFail,
                             std::string backupObject);
};
