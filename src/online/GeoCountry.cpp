/*
 * Looks up the device's country with one bounded GET and reports it through a callback. The
 * coroutine suspends while the request runs, then checks for transport and HTTP errors, then the
 * shape of the answer, and only then reads the country.
 */
#include "online/GeoCountry.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "app/DeploymentSettings.h"
#include "engine/assets/Json.h"
#include "app/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"

// The callback is taken by value so that the coroutine frame owns it across the suspension; a
// reference could outlive the caller's object.
engine::Routine GeoCountry::GetCurrentGeoCountry(std::function<void(bool, std::string)> callback) {
  if (GameConstants::ISCLLAPI < 1) co_return;
  std::shared_ptr<engine::WebRequest> request =
      engine::WebRequest::Get(DeploymentSettings::Load().GeoServiceUrl() + "/json");
  request->SetTimeoutSeconds(kTimeoutSeconds);
  request->SetConnectTimeoutSeconds(kTimeoutSeconds);
  request->SetMaxBodyBytes(kMaxBodyBytes);
  co_await request;
  if (request->isConnectionError() || request->isHttpError()) {
    engine::Log::Error("GeoCountry: " + (request->isConnectionError() ? request->error()
                                                                      : "HTTP error " + std::to_string(request->responseCode())));
    if (callback) callback(false, "");
    co_return;
  }
  const engine::JsonResult parsed = engine::ParseAnswer(request->text());
  const nlohmann::json& answer = parsed.value;
  // The iterator is looked up only on an object; for other JSON, end() takes its place and the
  // next test rejects the answer.
  const auto status = answer.is_object() ? answer.find("status") : answer.end();
  if (!answer.is_object() || status == answer.end()) {
    engine::Log::Warning(std::string("GeoCountry: ") + (parsed.tooDeep ? parsed.error : "the answer is not a lookup result"));
    if (callback) callback(false, "");
    co_return;
  }
  const auto code = answer.find("countryCode");
  // The type is tested first because get<std::string>() throws on a null or a number.
  std::string country = code != answer.end() && code->is_string() ? code->get<std::string>() : std::string();
  // A status other than "success" reports false but still passes on a country code if the answer
  // held one.
  if (callback) callback(status->is_string() && *status == "success", std::move(country));
}
