/*
 * Drives an input field through whole engine frames and checks what it stores, shows and reports.
 * Each test starts from an empty field under a visible placeholder; text and keys go into the
 * input system, and the frame run right after hands them to the field if it has the focus. Two
 * listeners collect what the field announces, so a test can compare the exact series of changes
 * and ended edits.
 */
#include "UiTestSupport.h"

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

class InputFieldTest : public UiTest {
 protected:
  InputField* field = nullptr;
  Text* label = nullptr;
  Text* hint = nullptr;
  std::vector<std::string> changes, ends;

  void SetUp() override {
    UiTest::SetUp();
    Image* box = Box("Field", nullptr, {300, 60});
    field = box->gameObject()->AddComponent<InputField>();
    label = NewLabel("Text", box->transform(), {300, 60}, {}, "", 20);
    hint = NewLabel("Placeholder", box->transform(), {300, 60}, {}, "Search", 20);
    label->raycastTarget = hint->raycastTarget = false;
    field->textComponent = label;
    field->placeholder = hint;
    field->onValueChanged.AddListener([this](std::string text) { changes.push_back(text); });
    field->onEndEdit.AddListener([this](std::string text) { ends.push_back(text); });
    Frame();
  }
  // One call makes at most one change, as the whole string arrives in a single frame: "Ti" is
  // reported as "Ti", not as "T" and then "Ti".
  void Type(const std::string& text) {
    world().Service<InputSystem>().PushText(text);
    Frame();
  }
  void Press(KeyCode key) {
    double t = world().time().unscaledTime;
    world().Service<InputSystem>().PushKey(key, true, t);
    Frame();
    world().Service<InputSystem>().PushKey(key, false, t);
    Frame();
  }
};

TEST_F(InputFieldTest, SettingTheTextShowsItAndTellsOnceAChange) {
  EXPECT_TRUE(hint->gameObject()->activeSelf());
  field->set_text("Việt");
  // The second call brings the same text, so the listener must not be told again.
  field->set_text("Việt");
  EXPECT_EQ(label->text, "Việt");
  EXPECT_FALSE(hint->gameObject()->activeSelf());
  EXPECT_EQ(changes, (std::vector<std::string>{"Việt"}));
  field->SetTextWithoutNotify("");
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_TRUE(hint->gameObject()->activeSelf());
}

TEST_F(InputFieldTest, TheContentTypeAndTheLengthCutTheText) {
  struct Case {
    InputField::ContentType type;
    int limit;
    std::string in, out;
  };
  const std::string longText(InputField::kMaxLength + 50, 'x');
  // A refused character ends the text rather than being skipped: "12a3" gives "12", not "123". A
  // limit of 0 leaves only kMaxLength in force.
  const Case cases[] = {
      {InputField::ContentType::IntegerNumber, 0, "-120", "-120"},
      {InputField::ContentType::IntegerNumber, 0, "12a3", "12"},
      {InputField::ContentType::IntegerNumber, 0, "5-", "5"},
      {InputField::ContentType::IntegerNumber, 0, "٣", ""},
      {InputField::ContentType::Standard, 3, "ếếếế", "ếếế"},  // code points, not bytes
      {InputField::ContentType::Standard, 0, longText, longText.substr(0, InputField::kMaxLength)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.substr(0, 10));
    field->contentType = c.type;
    field->characterLimit = c.limit;
    field->SetTextWithoutNotify("");
    field->set_text(c.in);
    EXPECT_EQ(field->text(), c.out);
  }
}

TEST_F(InputFieldTest, TypingReachesTheFieldOnlyWhileItIsFocused) {
  Type("lost");
  EXPECT_EQ(field->text(), "");
  Tap(kCentre);
  ASSERT_TRUE(field->isFocused());
  Type("Ti");
  Type("ế");
  EXPECT_EQ(field->text(), "Tiế");
  Press(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "Ti") << "one character, not one byte";
  // The adjacent literals "T" "i" join into one string, so three changes are expected, not four.
  EXPECT_EQ(changes, (std::vector<std::string>{"T" "i", "Tiế", "Ti"}));
  Press(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Ti"}));
  Type("x");
  EXPECT_EQ(field->text(), "Ti");
}

TEST_F(InputFieldTest, AnIntegerFieldRefusesOtherKeysAndKeepsItsText) {
  field->contentType = InputField::ContentType::IntegerNumber;
  field->ActivateInputField();
  Type("4");
  // Typed in a frame of its own, the letter is refused alone and the digit after it still counts.
  Type("a");
  Type("2");
  EXPECT_EQ(field->text(), "42");
}

TEST_F(InputFieldTest, AFrameTakesABoundedAmountOfTypedText) {
  auto& input = world().Service<InputSystem>();
  std::string burst;
  for (int i = 0; i < 200; ++i) burst += "é";  // 400 bytes
  input.PushText(burst);
  Frame();
  const std::string& typed = Input::inputString();
  EXPECT_EQ(typed.size(), InputSystem::kMaxTextPerFrame);
  EXPECT_EQ(typed, burst.substr(0, InputSystem::kMaxTextPerFrame)) << "cut between two characters";
  // What did not fit in the first frame is dropped, not carried over to this one.
  Frame();
  EXPECT_TRUE(Input::inputString().empty());
}

}  // namespace
}  // namespace ui_test
