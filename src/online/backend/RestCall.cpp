/*
 * Sends one backend request and turns its outcome into a single callback. Run picks the POST to
 * the callback address or the GET of a backup object, sets the limits and waits for the transfer.
 * It then sorts the result in a fixed order: too large, connection error, status outside 200 to
 * 299, success. CallbackUrl and DeploymentDefaults supply the address and the starting settings.
 */
#include "online/backend/RestCall.h"

#include <memory>
#include <utility>

#include "app/DeploymentSettings.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "online/IWebRequestClient.h"

// The parts are joined as given, with no percent-encoding, so each setting must already be fit for
// a URL.
std::string RestCall::CallbackUrl(const Settings& settings) {
  return settings.scheme + "://" + settings.apiKey + "." + std::string(RestServerStageName(settings.stage)) + "." +
         settings.domain + "/callback/" + settings.apiKey + "/" + settings.credential + "/" +
         settings.credentialSecret;
}

RestCall::Settings RestCall::DeploymentDefaults() {
  const DeploymentSettings deployment = DeploymentSettings::Load();
  Settings settings;
  settings.scheme = deployment.Get("REST_SCHEME");
  settings.domain = deployment.Get("REST_DOMAIN");
  settings.apiKey = deployment.Get("REST_API_KEY");
  settings.credential = deployment.Get("REST_CREDENTIAL");
  settings.credentialSecret = deployment.Get("REST_CREDENTIAL_SECRET");
  settings.backupServerUrl = deployment.Get("BACKUP_SERVER_URL");
  settings.timeoutSeconds = deployment.BackendTimeoutSeconds();
  settings.maxAnswerBytes = deployment.BackendMaxAnswerBytes();
  return settings;
}

engine::Routine RestCall::Run(Settings settings, std::string json, Success onSuccess, Fail onFail,
                              std::string backupObject) {
  const engine::WebRequest::Headers headers = {{"Content-Type", "application/json;charset=utf-8"}};
  std::shared_ptr<engine::WebRequest> request;
  if (settings.useBackupServer && !backupObject.empty()) {
    request = engine::WebRequest::Send("GET", settings.backupServerUrl + "/" + backupObject, std::move(json), headers);
  } else {
    request = engine::WebRequest::Send("POST", CallbackUrl(settings), std::move(json), headers);
  }
  // Label and limits are set in the same step as Send, before the routine first gives up control.
  request->SetLogLabel(kLogLabel);
  request->SetTimeoutSeconds(settings.timeoutSeconds);
  request->SetMaxBodyBytes(settings.maxAnswerBytes);
  co_await request;

  // Tested ahead of the other outcomes, so an oversized answer gets this one warning whatever its
  // status.
  if (request->isTooLarge()) {
    engine::Log::Warning(std::string(kLogLabel) + ": " + IWebRequestClient::kAnswerTooLarge);
    if (onFail) onFail();
    co_return;
  }
  // Stays empty on success: 200 and 299 pass, while 304 gives "HTTP error 304".
  std::string reason;
  if (request->isConnectionError()) {
    reason = request->error();
  } else if (request->responseCode() < 200 || request->responseCode() > 299) {
    // An error page is not an answer: it must never be stored as data.
    reason = "HTTP error " + std::to_string(request->responseCode());
  }
  if (!reason.empty()) {
    engine::Log::Warning("Error While Sending: " + reason);
    if (onFail) onFail();
    co_return;
  }
  if (onSuccess) onSuccess(request->text());
}
