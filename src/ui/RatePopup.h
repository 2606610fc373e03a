#pragma once
// RatePopup: the two-button "do you like the game?" panel, a Popup that
// jumps between its markers and swaps its texts out of view with ReShow.
//
// RandomShow logs " Is rate True|False" (from the preference "Rated"), and
// unless "Rated" is 1 draws 0..2 from RandomUtil's shared generator: on 0
// (one time in three) it enters the question state and shows the panel.
//
// States (status text, yes caption -> handler, no caption -> handler):
//   question: enjoy,     "Có chứ <3" -> ShowLike,    "Ghét vãi" -> NotRate
//   like:     like,      "Ngay và luôn" -> RateNow,   "Biến !!!" -> RemindLater
//   dislike:  dont_like, "Ok, sure" -> RateNow,      "No, thanks" -> RemindLater
// Entering a state writes the texts (a button's caption is the first Text
// at or below it), removes the two tap handlers the previous state added
// (handlers bound elsewhere stay) and adds its own two. ShowLike and
// showUnlike enter their state and then ReShow; nothing enters the dislike
// state but the layout.
//
// RateNow hides, opens GameConstants::STORE_URL with the link opener and
// stores "Rated" 1 without waiting for the outcome. RemindLater hides, and
// quits the app only in the scene "main" on Android (never on desktop or
// headless builds). NotRate hides.
//
// Before its first frame: init and the question state. Its start step
// replaces Popup's, so `popup` is not defaulted: the layout sets it.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/Popup.h"

class RatePopup : public Popup {
  ENGINE_COMPONENT(RatePopup)

 public:
  static constexpr std::string_view kRatedKey = "Rated";
  static constexpr std::string_view kQuitSceneName = "main";
  static inline const std::string enjoy = "Bạn yêu quí có thích trò chơi này hay cần thêm bài hát không?";
  static inline const std::string like = "Hãy bình luận trên trang ứng dụng giúp mình nhé?";
  static inline const std::string dont_like = "Méo thích thì thôi :))";

  engine::Ref<engine::Text> status;
  engine::Ref<engine::Button> btnYes;
  engine::Ref<engine::Button> btnNo;

  void RandomShow();
  void ShowLikeQuestion();
  void ShowLike();
  void showUnlike();
  void RateNow();
  void RemindLater();
  void NotRate();

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  using Handler = void (RatePopup::*)();
  // The id of a tap handler this popup added. A copied popup has added
  // none to its (copied) buttons, so the id does not carry over.
  struct ListenerId {
    int value = 0;
    ListenerId() = default;
    ListenerId(const ListenerId&) {}
    ListenerId& operator=(const ListenerId&) {
      value = 0;
      return *this;
    }
  };

  void EnterState(const std::string& text, std::string_view yesCaption, Handler yes, std::string_view noCaption,
                  Handler no);
  // Swaps the handler this popup added to `button` for a new one.
  void Rebind(engine::Button* button, ListenerId& listener, std::string_view caption, Handler handler);

  ListenerId yesListener_;
  ListenerId noListener_;
};
