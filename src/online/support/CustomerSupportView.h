#pragma once
// CustomerSupportView: the support parts of the home screen, built under
// `root` after its other parts (so the screen covers them), with the
// "Toasts" holder then moved above it:
//   "SupportButton"      CustomerSupportButton -> opens "CustomerSupport"
//   "CustomerSupport"    inactive, CustomerSupportController: "EmailButton",
//                        "FeedbackButton", "Facebook", "Youtube", "Discord",
//                        "Tiktok", "Close", and its inactive panels
//     "SubmitEmail"      SubmitEmailUI: "EmailInput", "Submit", "Close"
//     "SubmitFeedback"   SubmitFeedbackUI: "EmailInput", "FeedbackInput",
//                        the empty drop-down "FeedbackType", "Submit", "Close"
//   "ContactAdminNotice" NoticeContactAdmin, with the inactive panel
//                        "ContactAdminPanel" (a text and "Close")
#include "engine/core/Transform.h"

class CustomerSupportView {
 public:
  CustomerSupportView() = delete;

  static constexpr engine::Vec2 kButtonPosition{185, -320};

  static void Build(engine::Transform* root);
};
