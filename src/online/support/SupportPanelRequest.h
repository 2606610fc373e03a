#pragma once
// SupportPanelRequest: the steps the support panels (the email and the
// feedback form) share around their one request: reaching the supporter
// client, and what a successful answer does. Each panel keeps its own
// checks of what was typed and its own texts.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ISupporterClient;

class SupportPanelRequest {
 public:
  SupportPanelRequest() = delete;

  // The supporter client; none, after the toast `failed`, while the API is
  // switched off or no application client runs.
  static ISupporterClient* ClientOrToast(std::string_view failed);
  // The toast `success`, then the panel hides when it is still there.
  static void Succeeded(const engine::Ref<engine::GameObject>& panel, std::string_view success);
};
