#pragma once
// GetUserInformationRequest: asks "/supporter/user-information" about this
// install; it travels only as a query.
#include "online/ExtendedRequest.h"
#include "online/IWebRequestClient.h"

struct GetUserInformationRequest : ExtendedRequest {
  // "os", "deviceId", "gamePackageId", in that order.
  IWebRequestClient::TextMap GetQueries() const {
    return {{"os", os}, {"deviceId", deviceId}, {"gamePackageId", gamePackageId}};
  }
};
