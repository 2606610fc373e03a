#pragma once
// GSRestAPI: the process-lived client of the hosted REST backend (one on
// "GameManager"). Its settings start as the deployment's (RestCall::
// DeploymentDefaults: stage LIVE, backup off); a scene may change them.
//
// GetRequest(json, onSuccess, onFail, backupObject) starts one RestCall on
// this object with the settings as they are at the call: a later change of
// isUseBackupServer does not touch a request already started. The caller
// tests the ISCLLAPI switch, not the endpoint.
//
// Instance: the live endpoint; a later one replaces an earlier one. Created
// endpoints survive scene changes.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "online/backend/RestCall.h"
#include "online/backend/RestServerStage.h"

class GSRestAPI : public engine::Component {
  ENGINE_COMPONENT(GSRestAPI)

 public:
  static inline engine::Ref<GSRestAPI> Instance;

  GSRestAPI();

  RestServerStage stage = RestServerStage::LIVE;
  std::string api_key;
  std::string credential;
  std::string credential_secret;
  std::string backupServerUrl;
  bool isUseBackupServer = false;
  // The address parts, time limit and answer limit the deployment gives every call.
  std::string scheme;
  std::string domain;
  double timeoutSeconds = 30;
  uint64_t maxAnswerBytes = uint64_t{1} << 20;

  void GetRequest(std::string json, RestCall::Success onSuccess, RestCall::Fail onFail, std::string backupObject);

  void Awake() override;
};
