#pragma once
// ServiceBase: the base of the backend clients. It keeps the host component
// on which request routines run (the ApplicationClient, which lives for the
// process) and owns its transport, `webRequestClient`.
//
// SendRequest<T>(request, onSuccess, onFailed[, rule]): nothing at all
// happens while the remote cloud-call switch "ISCLLAPI" is below 1 (no
// request, no callback). Otherwise the runner steps `request` on the host: a
// RequestContentResult, whatever its status, is read as a T (members the
// body lacks keep their defaults) and handed to onSuccess (a status outside
// 200-299 also logs "HTTP error " + the code; the body only at debug level);
// a RequestTextResult goes to the error log and to onFailed; every item is
// yielded on so the host waits as the transport asked. A body that is not a
// JSON object is logged as an error and ends in onFailed, so that no caller
// waits for ever on an HTML error page. An answer over the answer limit
// ends in onFailed with the one warning `what` + ": answer too large". A
// large body is read off the frame (AnswerReader), so its callback comes a
// frame or more after the answer; a small one is read in the same step.
//
// With AnswerRule::ServerErrorFails a 5xx status ends in onFailed whatever
// the body holds (for the callers that keep state from an answer, where a
// server error must never be stored as one, and for the submissions whose
// success the player is told of); otherwise any readable body is an
// answer, and the caller acts on what it says.
//
// SendRequest<T>(cachable, request, onSuccess, onFailed): a cached response
// answers at once, before the call returns, whatever the switch ("LOAD
// RESPONSE FROM CACHE: " + the response at debug level: responses may hold
// player data); otherwise as above, and a fetched response is cached before
// onSuccess sees it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/GameConstants.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "online/AnswerReader.h"
#include "online/ICachableRequest.h"
#include "online/IServiceClient.h"
#include "online/IWebRequestClient.h"
#include "online/JsonRecordReader.h"
#include "online/RequestContentResult.h"
#include "online/RequestTextResult.h"
#include "util/GameExtensions.h"

class ServiceBase : public virtual IServiceClient {
 public:
  enum class AnswerRule { AnyReadableBody, ServerErrorFails };

  // `what` names the client in its log lines ("Leaderboard: answer too large").
  explicit ServiceBase(engine::Component* host, std::string what = "Backend");
  ~ServiceBase() override;

  engine::Component* host() const { return host_.get(); }
  IWebRequestClient& webRequestClient() const { return *webRequestClient_; }
  const std::string& what() const { return what_; }

 protected:
  template <JsonRecord T>
  void SendRequest(engine::Routine request, std::function<void(const T&)> onSuccess, std::function<void()> onFailed,
                   AnswerRule rule = AnswerRule::AnyReadableBody) {
    if (GameConstants::ISCLLAPI < 1) return;
    if (engine::Component* h = host())
      h->StartCoroutine(Run<T>(std::move(request), std::move(onSuccess), std::move(onFailed), rule, what_));
  }

  template <JsonRecord T>
  void SendRequest(std::shared_ptr<ICachableRequest<T>> cachable, engine::Routine request,
                   std::function<void(const T&)> onSuccess, std::function<void()> onFailed) {
    if (cachable->IsCached() && onSuccess) {
      engine::Log::Debug("LOAD RESPONSE FROM CACHE: " + GameExtensions::ToJson(cachable->GetCache()));
      onSuccess(cachable->GetCache());
      return;
    }
    auto saveThenAnswer = [cachable, onSuccess = std::move(onSuccess)](const T& response) {
      cachable->SetCache(response);
      if (onSuccess) onSuccess(response);
    };
    SendRequest<T>(std::move(request), std::move(saveThenAnswer), std::move(onFailed));
  }

 private:
  // A body read as a T, or why it is none.
  template <JsonRecord T>
  struct ReadRecord {
    std::optional<T> record;
    std::string why;
    static ReadRecord Of(std::string_view text) {
      ReadRecord read;
      read.record = JsonRecordReader::Read<T>(text, &read.why);
      return read;
    }
  };

  template <JsonRecord T>
  static engine::Routine Run(engine::Routine request, std::function<void(const T&)> onSuccess,
                             std::function<void()> onFailed, AnswerRule rule, std::string what) {
    while (auto next = co_await request.NextYield()) {
      std::any item = std::move(*next);
      if (auto content = YieldedAs<RequestContentResult>(item)) {
        if (!content->IsSuccessStatus()) engine::Log::Error("HTTP error " + std::to_string(content->StatusCode()));
        if (rule == AnswerRule::ServerErrorFails && content->StatusCode() >= 500) {
          if (onFailed) onFailed();
        } else if (onSuccess) {
          auto read = std::make_shared<std::optional<ReadRecord<T>>>();
          co_await AnswerReader::Read<ReadRecord<T>>(content->GetText(), &ReadRecord<T>::Of, read);
          if (!(*read)->record) {
            engine::Log::Error("ServiceBase: " + (*read)->why);
            if (onFailed) onFailed();
            co_return;
          }
          onSuccess(*(*read)->record);
        }
      } else if (auto failure = YieldedAs<RequestTextResult>(item)) {
        if (failure->GetText() == IWebRequestClient::kAnswerTooLarge) {
          engine::Log::Warning(what + ": " + IWebRequestClient::kAnswerTooLarge);
        } else {
          engine::Log::Error(failure->GetText());
        }
        if (onFailed) onFailed();
      }
      co_yield item;
    }
  }

  engine::Ref<engine::Component> host_;
  std::unique_ptr<IWebRequestClient> webRequestClient_;
  std::string what_;
};
