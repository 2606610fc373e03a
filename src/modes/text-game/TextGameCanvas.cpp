/*
 * Builds the letter game's object tree once and leaves it hidden. Build makes the canvas and its
 * panel, then adds the controller, because the loaders and the slot and letter helpers all write
 * into the controller's lists. Slots and letters are appended column by column, so index i in
 * missingTextList and textList stands for the same column, which the controller relies on when it
 * shows a word. After this the controller alone decides what is visible.
 */
#include "modes/text-game/TextGameCanvas.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageResources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ActionRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/AnimationTool.h"
#include "gameplay/OnTapSprite.h"
#include "gameplay/StageContent.h"
#include "hud/GameUIBuilder.h"
#include "modes/text-game/TextGameController.h"
#include "ui/ImageAnimate.h"
#include "ui/ScreenCanvas.h"
#include "ui/TimeCountDown.h"

namespace {

using engine::Vec2;

// Over the HUD, under the messages canvas.
constexpr int kSortingOrder = GameUIBuilder::kSortingOrder + 50;
constexpr Vec2 kPanelSize{520, 360};
constexpr Vec2 kSlotSize{48, 64};
constexpr Vec2 kLetterSize{56, 64};
constexpr float kColumnStep = 62;
constexpr float kSlotRowY = 40;
constexpr float kLetterRowY = -90;
constexpr engine::Color kPanelColor{0.05f, 0.05f, 0.12f, 0.88f};
constexpr engine::Color kCoverColor{0.45f, 0.45f, 0.55f, 1};
constexpr engine::Color kLetterColor{1, 0.85f, 0.3f, 1};

// Centres the row on the panel: the middle of 8 columns is 3.5, so column 0 lies at -3.5 * 62 =
// -217 and column 7 at 217. With 56 wide letters the row reaches 245 to each side, inside the
// panel's half width of 260.
float ColumnX(int column) { return (column - (TextGameCanvas::kSlots - 1) / 2.0f) * kColumnStep; }

void LoadFrames(TextGameController& game) {
  const auto load = [&game](const std::string& name) {
    // A frame that fails to load is left out instead of leaving a null entry, so a position in
    // missingAlphaBet does not tell the letter. The controller looks frames up by the start of
    // their name.
    if (auto sprite = engine::Resources::Load<engine::Sprite>(std::string(TextGameCanvas::kFramesFolder) + name))
      game.missingAlphaBet.push_back(std::move(sprite));
  };
  load(std::string(TextGameController::kQuestionFrames));
  for (char letter = 'A'; letter <= 'Z'; ++letter) load(std::string(1, letter));
}

void AddSlot(TextGameController& game, engine::Transform* panel, int column) {
  engine::GameObject* slot =
      engine::NewUIObject("Slot" + std::to_string(column), panel, kSlotSize, {ColumnX(column), kSlotRowY});
  slot->AddComponent<engine::Image>();
  auto* frames = slot->AddComponent<ImageAnimate>();
  frames->isLoop = false;
  // A slot first shown by a game starts after the game has set its frames:
  // it shows the first one then.
  frames->autoPlay = true;
  // The cover has to stay the slot's first child, since the controller finds it by that position
  // and not by its name.
  engine::GameObject* cover = engine::NewUIObject("Cover", slot->transform(), kSlotSize);
  cover->AddComponent<engine::Image>()->color = kCoverColor;
  slot->SetActive(false);
  game.missingTextList.emplace_back(frames);
}

void AddLetter(TextGameController& game, engine::Transform* panel, int column) {
  engine::Text* letter = engine::NewLabel("Letter" + std::to_string(column), panel, kLetterSize,
                                          {ColumnX(column), kLetterRowY}, "", 48);
  letter->color = kLetterColor;
  letter->raycastTarget = true;  // a finger on a letter reaches it, not the panel behind
  engine::GameObject* object = letter->gameObject();
  // The collider takes the label's full size, so a tap beside the glyph but within the 56 by 64
  // box still counts.
  object->AddComponent<engine::BoxCollider2D>()->size = kLetterSize;
  object->AddComponent<OnTapSprite>()->messageObject = engine::Ref<engine::GameObject>(game.gameObject());
  object->SetActive(false);
  game.textList.emplace_back(letter);
}

}  // namespace

engine::GameObject* TextGameCanvas::Build(engine::Camera* camera) {
  engine::Canvas* canvas = ScreenCanvas::NewInFrontOf(kName, camera, kSortingOrder);
  engine::GameObject* root = canvas->gameObject();
  // The panel first: the game shows and hides its first child.
  engine::GameObject* panel = engine::NewUIObject("Panel", root->transform(), kPanelSize);
  panel->AddComponent<engine::Image>()->color = kPanelColor;
  auto* game = root->AddComponent<TextGameController>();
  game->dataConfig = {{8, 100, {"BEAT"}}, {12, 50, {"RHYTHM", "MUSIC"}}};
  LoadFrames(*game);

  engine::Text* seconds = engine::NewLabel("CountDown", panel->transform(), {200, 56}, {0, 130}, "", 40);
  auto* countDown = seconds->gameObject()->AddComponent<TimeCountDown>();
  countDown->text = engine::Ref<engine::Text>(seconds);
  // Play tolerates a missing countdown, but such a game would have no time limit, so this link is
  // what makes the game timed.
  game->timeCountDown = countDown;
  for (int column = 0; column < kSlots; ++column) AddSlot(*game, panel->transform(), column);
  for (int column = 0; column < kSlots; ++column) AddLetter(*game, panel->transform(), column);

  auto* tool = root->AddComponent<AnimationTool>();
  StageContent::BindAction(game->onCompleteText, tool, "AnimationTool.ChangeMainPlayerHealth",
                           engine::ActionArg::Int(kCompletedWordHealth));
  // Only the panel is switched off, and last. The controller takes the panel's own active flag as
  // its sign that a game is running, so a panel left on would count as a game in progress.
  panel->SetActive(false);
  return root;
}
