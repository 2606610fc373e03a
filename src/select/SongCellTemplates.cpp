/*
 * Builds song rows in code: it creates the pictures, labels and buttons, stores them in the fields
 * of a SongUI, and binds each button to a method of the cell or of one of its two choosers.
 * BuildSongCell lays out the parts every row has, then adds the group for an unlocked song, the
 * buttons that unlock one and, on request, the options button. Creation order matters in two ways:
 * later siblings are drawn over earlier ones, and the cell's mode must be set before the groups
 * are built, because the high score copies it.
 */
#include "select/SongCellTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "select/HighScore.h"
#include "select/SelectGameNoteDirection.h"
#include "select/SongUI.h"
#include "select/SwapCharacterSelect.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"
#include "ui/TabController.h"
#include "ui/TabHeader.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

const Color kPlayColour{0.2f, 0.55f, 0.3f, 1};
const Color kAdsColour{0.7f, 0.45f, 0.1f, 1};
const Color kCoinColour{0.75f, 0.62f, 0.1f, 1};
const Color kStarColour{1, 0.85f, 0.2f, 1};
const Color kMarkColour{1, 1, 1, 0.85f};

// A dark cover with a caption, drawn over a control to mark it locked.
GameObject* NewLockMark(Transform* parent, Vec2 size, const std::string& caption) {
  engine::Image* cover = PanelParts::NewPicture("Lock", parent, size, {}, PanelColours::kCardLock);
  engine::NewLabel("Label", cover->transform(), size, {}, caption, 18);
  return cover->gameObject();
}

// A small padlock in the top right corner of a `size` control: it marks the
// control locked and leaves its caption readable.
constexpr Vec2 kLockBadgeSize{26, 26};
constexpr float kLockBadgeInset = 3;

GameObject* NewLockBadge(Transform* parent, Vec2 size) {
  // Positions count from the control's centre, so this is half the control less half the badge
  // less the inset. For a 76 x 60 tab: x = 38 - 13 - 3 = 22 and y = 30 - 13 - 3 = 14, which leaves
  // 3 units to the right and top edges.
  const Vec2 at{size.x / 2 - kLockBadgeSize.x / 2 - kLockBadgeInset, size.y / 2 - kLockBadgeSize.y / 2 - kLockBadgeInset};
  engine::Image* badge = PanelParts::NewPicture("Lock", parent, kLockBadgeSize, at, Color::White());
  badge->sprite = engine::Resources::Load<engine::Sprite>(std::string(SongCellTemplates::kLockBadgeSprite));
  badge->preserveAspect = true;
  // Without the sprite the picture is a plain square, so it takes the dark lock colour to stay
  // visible as a mark.
  if (!badge->sprite) badge->color = PanelColours::kCardLock;
  return badge->gameObject();
}

// A tab header on a button: "On" shows while it is active, "Off" while not.
TabHeader* AddTab(engine::Button* button, Vec2 size) {
  auto* tab = button->gameObject()->AddComponent<TabHeader>();
  GameObject* off = PanelParts::NewPicture("Off", button->transform(), size, {}, Color{0, 0, 0, 0.45f})->gameObject();
  // The "On" picture is 8 larger each way, so it stands out 4 beyond every edge: a 76 x 60 button
  // gets an 84 x 68 one.
  GameObject* on =
      PanelParts::NewPicture("On", button->transform(), size + Vec2{8, 8}, {}, Color{1, 1, 1, 0.25f})->gameObject();
  tab->listObjActive = {engine::Ref<GameObject>(on)};
  tab->objInActive = off;
  // Both pictures were added after the button's own label and would cover it, hence the move to
  // the end. A button without a "Label" child simply leaves the tab's text unset.
  if (Transform* label = button->transform()->Find("Label")) {
    label->SetAsLastSibling();  // drawn over the marks
    tab->text = label->gameObject()->GetComponent<engine::Text>();
  }
  return tab;
}

// Builds the two-character selector. Both sides share one loop and differ only by their table row;
// `second` decides which fields of the selector receive the parts.
void BuildSwapSelector(SongUI* cell, Transform* group) {
  GameObject* root = engine::NewUIObject("SwapCharacter", group, {200, 100}, SongCellTemplates::kSwapPosition);
  auto* swap = root->AddComponent<SwapCharacterSelect>();
  struct Side {
    bool second;
    const char* name;
    const char* caption;
    Vec2 offset;
    void (SwapCharacterSelect::*select)();
    const char* action;
  };
  const Side sides[] = {
      {false, "Char1", "P1", SongCellTemplates::kChar1Offset, &SwapCharacterSelect::SelectChar1,
       "SwapCharacterSelect.SelectChar1"},
      {true, "Char2", "P2", SongCellTemplates::kChar2Offset, &SwapCharacterSelect::SelectChar2,
       "SwapCharacterSelect.SelectChar2"},
  };
  for (const Side& side : sides) {
    // Made before the button so that it lies behind it. At 96 against 84 it shows as a rim 6 wide
    // around the button.
    GameObject* mark =
        PanelParts::NewPicture("Selected", root->transform(), {96, 96}, side.offset, kMarkColour)->gameObject();
    engine::Button* button =
        engine::NewButton(side.name, root->transform(), {84, 84}, side.offset, PanelColours::kButton, side.caption, 24);
    // The action name and the method pointer in a table row must name the same handler, since both
    // are registered together.
    button->onClick.AddPersistentListener(side.action, swap, side.select);
    // The character's picture fills the button; the caption stays readable over a plain one.
    engine::Image* image = PanelParts::NewPicture("Icon", button->transform(), {76, 76}, {}, Color::White());
    if (Transform* label = button->transform()->Find("Label")) {
      label->SetAsLastSibling();
      label->gameObject()->GetComponent<engine::Text>()->color = Color{0.1f, 0.1f, 0.15f, 1};
    }
    if (!side.second) {
      swap->gSelect1 = mark;
      swap->char1Image = image;
    } else {
      swap->gSelect2 = mark;
      swap->char2Image = image;
      // Only the second character can be locked. The cover is added after the label was moved to
      // the end, so it hides both picture and caption.
      swap->gLockChar2 = NewLockMark(button->transform(), {84, 84}, "AD");
    }
  }
  cell->swapCharacterSelect = swap;
}

// Builds the note-direction tabs and links cell and chooser both ways: the cell reaches the
// chooser through its field, and the chooser reads the cell's game mode for its lock checks.
void BuildDirectionChooser(SongUI* cell, Transform* group) {
  GameObject* root = engine::NewUIObject("NoteDirection", group, {170, 70}, SongCellTemplates::kDirectionPosition);
  auto* chooser = root->AddComponent<SelectGameNoteDirection>();
  // Sits on the common parent of both tab buttons.
  root->AddComponent<TabController>();
  engine::Button* down =
      engine::NewButton("Down", root->transform(), {76, 60}, {-40, 0}, PanelColours::kButton, "Down", 20);
  down->onClick.AddPersistentListener("SelectGameNoteDirection.SelectGameNoteDown", chooser,
                                      &SelectGameNoteDirection::SelectGameNoteDown);
  engine::Button* up = engine::NewButton("Up", root->transform(), {76, 60}, {40, 0}, PanelColours::kButton, "Up", 20);
  up->onClick.AddPersistentListener("SelectGameNoteDirection.SelectGameNoteUp", chooser,
                                    &SelectGameNoteDirection::SelectGameNoteUp);
  chooser->tabNoteDown = AddTab(down, {76, 60});
  chooser->tabNoteUp = AddTab(up, {76, 60});
  // Matches the chooser's default direction, UP_TO_DOWN, so tabs and direction agree before the
  // first Init.
  chooser->tabNoteDown->active = true;
  // Added after AddTab, so the badge is drawn over the tab's pictures and label.
  chooser->iconNoteUpLock = NewLockBadge(up->transform(), {76, 60});
  chooser->songUI = cell;
  cell->selectGameNoteDirection = chooser;
}

// Collects the parts meant for an unlocked song under one object, so that the cell can show or
// hide them together through `unlockGroup`.
void BuildUnlockGroup(SongUI* cell, Transform* root) {
  GameObject* group = engine::NewUIObject("UnlockGroup", root, {SongCellTemplates::kWidth, SongCellTemplates::kRowHeight});
  cell->unlockGroup = group;

  GameObject* highScore = engine::NewUIObject("Highscore", group->transform(), {330, 30}, {10, 22});
  // A copy taken now: changing the cell's mode later does not reach the high score.
  highScore->AddComponent<HighScore>()->gameMode = cell->gameMode;
  engine::NewLabel("Label", highScore->transform(), {330, 30}, {}, "", 22);

  BuildSwapSelector(cell, group->transform());
  BuildDirectionChooser(cell, group->transform());

  engine::Button* play =
      engine::NewButton("Play", group->transform(), {120, 90}, SongCellTemplates::kPlayPosition, kPlayColour, "PLAY", 30);
  play->onClick.AddPersistentListener("SongUI.Play", cell, &SongUI::Play);
}

// These two buttons hang on the row itself and not on the unlock group, so hiding that group
// leaves them alone. The cell gets each button's object to switch it and a separate text for its
// number.
void BuildLockedButtons(SongUI* cell, Transform* root) {
  engine::Button* ads = engine::NewButton("UnlockByAds", root, {170, 80}, SongCellTemplates::kUnlockByAdsPosition, kAdsColour,
                                  "", 22);
  ads->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>()->text = "Watch ad";
  // The caption moves up 15 to make room for the count at -18. This relies on NewButton naming its
  // caption child "Label"; the coin button below does the same for its price.
  ads->transform()->Find("Label")->gameObject()->rectTransform()->set_anchoredPosition({0, 15});
  cell->numAdsRemainText = engine::NewLabel("Count", ads->transform(), {170, 30}, {0, -18}, "", 22);
  ads->onClick.AddPersistentListener("SongUI.viewAdsToUnlock", cell, &SongUI::viewAdsToUnlock);
  cell->unlockButton = ads->gameObject();

  engine::Button* coins = engine::NewButton("UnlockByCoin", root, {140, 80}, SongCellTemplates::kUnlockByCoinPosition,
                                    kCoinColour, "Coins", 22);
  coins->transform()->Find("Label")->gameObject()->rectTransform()->set_anchoredPosition({0, 15});
  cell->numCoinNeedText = engine::NewLabel("Price", coins->transform(), {140, 30}, {0, -18}, "", 22);
  coins->onClick.AddPersistentListener("SongUI.OnClickUnlockByCoin", cell, &SongUI::OnClickUnlockByCoin);
  cell->unlockByCoinObject = coins->gameObject();
}

}  // namespace

// Builds a complete row and returns its cell, still without a song. `addCell` lets a mode's list
// put its own SongUI subclass on the root; without it a plain SongUI is added. The handlers are
// bound through SongUI's method pointers, so a subclass's overrides of virtual methods still run.
SongUI* SongCellTemplates::BuildSongCell(Transform* parent, GameMode mode, bool withSongOption, CellFactory addCell) {
  GameObject* root = engine::NewUIObject(std::string(withSongOption ? kSongOptionCellName : kSongCellName), parent,
                                         {kWidth, kRowHeight});
  SongUI* cell = addCell ? addCell(*root) : root->AddComponent<SongUI>();
  // Must come before BuildUnlockGroup, which hands the mode on to the high score.
  cell->gameMode = mode;
  // The order counts: entry 0 is the locked colour, entry 1 the unlocked one.
  cell->backgroundColor = {kLockedColour, kUnlockedColour};
  Transform* t = root->transform();

  engine::Image* background =
      PanelParts::NewPicture("Background", t, {kWidth - 8, kRowHeight - 8}, {}, kUnlockedColour);
  cell->mainBackground = background;
  // A strip 8 high centred 8 below the row's top edge, so its upper edge lies 4 below it, level
  // with that of the background, which is 8 smaller than the row.
  cell->tabHeader =
      PanelParts::NewPicture("Header", t, {kWidth - 8, 8}, {0, kRowHeight / 2 - 8}, Color{0.6f, 0.85f, 1, 1});
  cell->indexTxt = engine::NewLabel("Index", t, {50, 50}, kIndexPosition, "", 30);

  // The drawn disc every row shows until a song's own disc replaces it.
  cell->avatar = PanelParts::NewPicture("Disc", t, {90, 90}, kDiscPosition, Color::White());
  cell->avatar->sprite = engine::Resources::Load<engine::Sprite>(std::string(SongCellTemplates::kDiscSprite));
  if (!cell->avatar->sprite) cell->avatar->color = Color{0.85f, 0.85f, 0.9f, 1};
  // A child of the disc at the same size, so it covers the disc exactly and moves with it.
  cell->iconLock = NewLockMark(cell->avatar->transform(), {90, 90}, "LOCKED");
  cell->songNameTxt = engine::NewLabel("Name", t, {330, 44}, {10, 105}, "", 30);
  cell->singerTxt = engine::NewLabel("Singer", t, {330, 32}, {10, 66}, "", 22);
  // Stars go in from left to right at x = 185, 215 and 245, so index i in the list is the object
  // named "Star" plus i + 1.
  for (int i = 0; i < 3; ++i)
    cell->Stars.push_back(
        PanelParts::NewPicture("Star" + std::to_string(i + 1), t, {26, 26}, {185.0f + 30 * i, 105}, kStarColour)->gameObject());

  engine::Button* favourite =
      engine::NewButton("Favorite", t, {50, 50}, kFavoritePosition, PanelColours::kButton, "\u2665", 28);
  // The favourite button reuses the tab look, with the header's active state serving as the liked
  // mark.
  cell->favoriteStar = AddTab(favourite, {50, 50});
  favourite->onClick.AddPersistentListener("SongUI.toggleLikeSong", cell, &SongUI::toggleLikeSong);
  cell->guildText = engine::NewLabel("Guild", t, {120, 24}, {-175, -22}, std::string(SongUI::kDifficultText), 18);

  BuildUnlockGroup(cell, t);
  BuildLockedButtons(cell, t);
  // Without the option the cell's `songOption` stays unset.
  if (withSongOption) {
    engine::Button* options =
        engine::NewButton("Options", t, {100, 40}, kOptionsPosition, PanelColours::kButton, "Options", 20);
    options->onClick.AddPersistentListener("SongUI.OnClickCustomSongOptionPopup", cell,
                                           &SongUI::OnClickCustomSongOptionPopup);
    cell->songOption = options->gameObject();
  }
  return cell;
}

// A row that only shows a message. It carries a SongUI so that it can stand among song rows, but
// only the background field is filled and no button is made; the other references stay unset.
SongUI* SongCellTemplates::BuildNoticeCell(Transform* parent) {
  GameObject* root = engine::NewUIObject(std::string(kNoticeCellName), parent, {kWidth, kNoticeHeight});
  auto* cell = root->AddComponent<SongUI>();
  cell->mainBackground = PanelParts::NewPicture("Background", root->transform(), {kWidth - 8, kNoticeHeight - 8}, {},
                                    Color{0.12f, 0.1f, 0.2f, 1});
  engine::Text* text =
      engine::NewLabel("Notice", root->transform(), {kWidth - 40, kNoticeHeight - 20}, {}, std::string(kNoticeText), 24);
  text->color = kStarColour;
  return cell;
}
