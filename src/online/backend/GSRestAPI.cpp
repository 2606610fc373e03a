/*
 * Holds the backend settings as changeable fields and starts one RestCall coroutine per request
 * with a copy of them. The constructor fills the fields from the deployment, Awake publishes the
 * object through Instance, and GetRequest packs the fields into a fresh Settings.
 */
#include "online/backend/GSRestAPI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

GSRestAPI::GSRestAPI() {
  const RestCall::Settings defaults = RestCall::DeploymentDefaults();
  stage = defaults.stage;
  api_key = defaults.apiKey;
  credential = defaults.credential;
  credential_secret = defaults.credentialSecret;
  backupServerUrl = defaults.backupServerUrl;
  isUseBackupServer = defaults.useBackupServer;
  scheme = defaults.scheme;
  domain = defaults.domain;
  timeoutSeconds = defaults.timeoutSeconds;
  maxAnswerBytes = defaults.maxAnswerBytes;
}

void GSRestAPI::Awake() {
  Instance = engine::Ref<GSRestAPI>(this);
  engine::DontDestroyOnLoad(gameObject());
}

void GSRestAPI::GetRequest(std::string json, RestCall::Success onSuccess, RestCall::Fail onFail,
                           std::string backupObject) {
  // The copy is made field by field: a field added to RestCall::Settings must be added here and in
  // the constructor, or calls will run with its default.
  RestCall::Settings settings;
  settings.scheme = scheme;
  settings.domain = domain;
  settings.stage = stage;
  settings.apiKey = api_key;
  settings.credential = credential;
  settings.credentialSecret = credential_secret;
  settings.backupServerUrl = backupServerUrl;
  settings.useBackupServer = isUseBackupServer;
  settings.timeoutSeconds = timeoutSeconds;
  settings.maxAnswerBytes = maxAnswerBytes;
  StartCoroutine(RestCall::Run(std::move(settings), std::move(json), std::move(onSuccess), std::move(onFail),
                               std::move(backupObject)));
}
