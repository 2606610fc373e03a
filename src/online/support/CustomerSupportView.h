#pragma once
// CustomerSupportView: the support parts of the home screen, built under
// `root` in this order (the screen over its button, the notice over both;
// the home screen stacks them among its other parts):
//   "SupportButton"      CustomerSupportButton -> opens "CustomerSupport"
//   "CustomerSupport"    inactive, CustomerSupportController: the whole
//                        screen, a backdrop that takes every touch over
//                        what lies under it; the panel "Frame" with its
//                        "Title", "EmailButton", "FeedbackButton",
//                        "Facebook", "Youtube", "Discord", "Tiktok",
//                        "Close", and its inactive panels, both below the
//                        title
//     "SubmitEmail"      SubmitEmailUI: "EmailInput", "Submit", "Close"
//     "SubmitFeedback"   SubmitFeedbackUI: "EmailInput", "FeedbackInput",
//                        the empty drop-down "FeedbackType", "Submit", "Close"
//   "ContactAdminNotice" NoticeContactAdmin (full-screen, drawing nothing),
//                        with the inactive modal "ContactAdminPanel": a
//                        dimmed full-screen backing that takes touches,
//                        holding "Frame" (the panel), "Text" and "Close" (OK)
#include "engine/core/Transform.h"

class CustomerSupportView {
 public:
  CustomerSupportView() = delete;

  static constexpr engine::Vec2 kButtonPosition{185, -320};

  static void Build(engine::Transform* root);
};
