#pragma once
// ISupporterClient: the supporter cloud function as the support screens use
// it. Each call returns at once; the outcome arrives later through at most
// one of the two callbacks (either may be empty), and none at all while
// cloud calls are switched off. A reply reporting "success" false is still
// an answer: the caller decides what it means.
#include <functional>

#include "online/FollowUsRequest.h"
#include "online/FollowUsResponse.h"
#include "online/GeneralResponse.h"
#include "online/GetUserInformationResponse.h"
#include "online/IServiceClient.h"
#include "online/SendFeedbackRequest.h"
#include "online/support/SendFeedbackResponse.h"

class ISupporterClient : public virtual IServiceClient {
 public:
  virtual void SendFeedback(const SendFeedbackRequest& request,
                            std::function<void(const SendFeedbackResponse&)> onSuccess,
                            std::function<void()> onFailed) = 0;
  virtual void FollowUs(const FollowUsRequest& request, std::function<void(const FollowUsResponse&)> onSuccess,
                        std::function<void()> onFailed) = 0;
  virtual void Subscribe(std::function<void(const GeneralResponse&)> onSuccess, std::function<void()> onFailed) = 0;
  virtual void Unsubscribe(std::function<void(const GeneralResponse&)> onSuccess, std::function<void()> onFailed) = 0;
  virtual void GetUserInformation(std::function<void(const GetUserInformationResponse&)> onSuccess,
                                  std::function<void()> onFailed) = 0;
};
