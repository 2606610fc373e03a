/*
 * Turns typed lines into ActionRegistry calls and runs the line field they can be typed in. A
 * frame-start hook watches for F1 and toggles the field; ending an edit closes it and passes the
 * text to Run, which splits off the word, finds the command, converts the rest and invokes the
 * action. The static functions share the current world's instance and do without one when there is
 * no world. The field is built at its first opening and from then on only shown and hidden.
 */
#include "engine/services/DebugConsole.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/ActionRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace engine {
namespace {

constexpr std::string_view kBlank = " \t\r\n\v\f";
constexpr float kFieldHeight = 48;
constexpr int kFontSize = 22;
// After the input system has made the frame's keys.
constexpr int kKeyWatchOrder = 0;

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  // For "  set 5 " the first non-blank is at 2 and the last at 6, so the length is 6 - 2 + 1 = 5,
  // "set 5". The result points into the caller's text.
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// The argument of `kind` from `text`, or none when it does not convert.
std::optional<ActionArg> Convert(DebugConsole::Argument kind, std::string_view text) {
  switch (kind) {
    case DebugConsole::Argument::None:
      if (!text.empty()) return std::nullopt;
      return ActionArg::None();
    case DebugConsole::Argument::Int:
    case DebugConsole::Argument::Count: {
      int32_t value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // from_chars stops at the first character it can't use, so "12abc" parses as 12; comparing
      // `end` with the end of the text refuses it. A number beyond 32 bits comes back as an error.
      if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
      // Tests the sign and not the value, because "-0" parses to 0 and would pass a check for
      // negative numbers.
      if (kind == DebugConsole::Argument::Count && text.front() == '-') return std::nullopt;
      return ActionArg::Int(value);
    }
    case DebugConsole::Argument::Text:
      if (text.empty()) return std::nullopt;
      return ActionArg::Text(std::string(text));
  }
  return std::nullopt;
}

// Stretches `object` along the top edge of its parent, `height` high.
void PinToTop(GameObject& object, float height) {
  RectTransform* rect = object.rectTransform();
  rect->set_anchorMin({0, 1});
  rect->set_anchorMax({1, 1});
  rect->set_pivot({0.5f, 1});
  rect->set_anchoredPosition({0, 0});
  rect->set_sizeDelta({0, height});
}

}  // namespace

DebugConsole::DebugConsole(World& world) : world_(world) {
  hook_ = world_.AddStageHook(FrameStage::FrameStart, [this] { WatchKeys(); }, kKeyWatchOrder);
}

// Members are destroyed in reverse order of declaration, so hook_ would outlive commands_ and the
// field handles. The hook captures `this`, hence it goes first.
DebugConsole::~DebugConsole() { hook_.reset(); }

DebugConsole* DebugConsole::Current() {
  World* world = World::Current();
  return world ? &world->Service<DebugConsole>() : nullptr;
}

void DebugConsole::Register(Command command) {
  DebugConsole* console = Current();
  if (!console) return;
  auto& commands = console->commands_;
  auto same = std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.word == command.word; });
  // Replacing in place keeps the command's position in the list.
  if (same != commands.end()) {
    *same = std::move(command);
  } else {
    commands.push_back(std::move(command));
  }
}

const std::vector<DebugConsole::Command>& DebugConsole::Commands() {
  // Gives the returned reference something to refer to when there is no world.
  static const std::vector<Command> none;
  DebugConsole* console = Current();
  return console ? console->commands_ : none;
}

bool DebugConsole::Run(std::string_view line) {
  line = Trim(line);
  if (line.empty()) return false;
  // A line of one word has no blank, and find_first_of gives npos; the min turns that into the
  // line's length, so the substr below yields an empty rest instead of throwing.
  const size_t wordEnd = std::min(line.find_first_of(kBlank), line.size());
  const std::string word(line.substr(0, wordEnd));
  const std::string_view rest = Trim(line.substr(wordEnd));
  const auto& commands = Commands();
  auto command = std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.word == word; });
  if (command == commands.end()) {
    Log::Warning("Unknown command: " + word);
    return false;
  }
  const std::optional<ActionArg> argument = Convert(command->argument, rest);
  if (!argument) {
    Log::Warning("Bad argument for " + word + ": " + std::string(rest));
    return false;
  }
  // A copy: the action may register commands of its own.
  const Command chosen = *command;
  return ActionRegistry::Invoke(chosen.target.get(), chosen.action, *argument);
}

bool DebugConsole::IsFieldOpen() {
  DebugConsole* console = Current();
  return console && console->fieldRoot_ && console->fieldRoot_->activeSelf();
}

void DebugConsole::OpenField() {
  DebugConsole* console = Current();
  if (!console || console->commands_.empty()) return;
  // Later openings reuse the field for as long as its handle still yields an object.
  if (!console->field_) console->BuildField();
  console->fieldRoot_->SetActive(true);
  // Clears what was left from the last opening without raising the field's change event.
  console->field_->SetTextWithoutNotify("");
  console->field_->ActivateInputField();
}

void DebugConsole::CloseField() {
  DebugConsole* console = Current();
  if (console && console->fieldRoot_) console->fieldRoot_->SetActive(false);
}

void DebugConsole::WatchKeys() {
  if (!world_.Service<InputSystem>().keyDown(KeyCode::F1)) return;
  if (IsFieldOpen()) {
    CloseField();
  } else {
    OpenField();
  }
}

void DebugConsole::BuildField() {
  Canvas* canvas = NewCanvas(kFieldName, RenderMode::ScreenSpaceOverlay, kFieldSortingOrder);
  DontDestroyOnLoad(canvas->gameObject());
  GameObject* bar = NewUIObject("Line", canvas->transform(), {0, kFieldHeight});
  PinToTop(*bar, kFieldHeight);
  bar->AddComponent<Image>()->color = Color{0, 0, 0, 0.8f};
  auto* field = bar->AddComponent<InputField>();
  Text* text = NewLabel("Text", bar->transform(), {0, kFieldHeight}, {}, "", kFontSize);
  PinToTop(*text->gameObject(), kFieldHeight);
  text->alignment = TextAnchor::MiddleLeft;
  // Keeps the label from catching pointer hits, so they reach the bar that carries the input
  // field.
  text->raycastTarget = false;
  field->textComponent = Ref<Text>(text);
  field->onEndEdit.AddListener([](const std::string& typed) {
    // Closed before the command runs, so a command that opens the field again leaves it open.
    CloseField();
    Run(typed);
  });
  fieldRoot_ = Ref<GameObject>(canvas->gameObject());
  field_ = Ref<InputField>(field);
}

}  // namespace engine
