/*
 * Builds the challenge road-map screen object by object and hands the finished pieces to a
 * ChallengeController through its public fields. The local helpers make the parts: row, item and
 * fork templates that stay inactive, and a detail panel whose buttons call straight into
 * ChallengeAchievementDetail. BuildRoadMap joins these with the loaded map and a scroll view on a
 * given canvas; Build puts the camera, statics, title, back button and overlays around that.
 * Creation order matters, because later siblings are drawn over earlier ones and the layout groups
 * stack children in the order they were added.
 */
#include "modes/challenge/ChallengeScene.h"

#include <string>

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "modes/challenge/ChallengeAchievementDetail.h"
#include "modes/challenge/ChallengeAchievementItemController.h"
#include "modes/challenge/ChallengeController.h"
#include "modes/challenge/ChallengeItemController.h"
#include "ui/CommonPopupView.h"
#include "ui/PanelColours.h"
#include "ui/PanelLayout.h"
#include "ui/PanelParts.h"
#include "ui/ScreenCanvas.h"
#include "ui/TabController.h"
#include "ui/TabHeader.h"
#include "ui/ToastHolder.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

constexpr Color kCardColour{0.28f, 0.24f, 0.45f, 1};
constexpr Color kBarColour{0.95f, 0.8f, 0.3f, 1};
constexpr Color kRowColour{0.9f, 0.9f, 0.95f, 1};
// A row's width of 160 plus the card's padding of 3 on either side; change one of the three and
// the others must follow.
constexpr float kItemWidth = 166;
constexpr Vec2 kRowSize{160, 52};

// The row's own size is given twice: to the panel, and as a preferred size for the layout group of
// the card that will hold it.
GameObject* BuildRowTemplate(Transform* templates) {
  GameObject* row = PanelParts::NewPanel("ChallengeAchievementRow", templates, kRowSize, {}, kRowColour);
  auto* item = row->AddComponent<ChallengeAchievementItemController>();
  auto* button = row->AddComponent<engine::Button>();
  button->onClick.AddPersistentListener("ChallengeAchievementItemController.OnClick", item,
                                        &ChallengeAchievementItemController::OnClick);
  PanelLayout::Prefer(*row, kRowSize);
  // The icon (-78..-42) and the title (-41..63) leave the row's right end
  // (64..78) to the collected and ad marks.
  item->icon = PanelParts::NewPicture("Icon", row->transform(), {36, 36}, {-60, 0}, Color::White());
  item->txtTitle = PanelParts::NewCaption("Title", row->transform(), {104, 48}, {11, 0}, 13);
  item->txtTitle->color = PanelColours::kDarkText;
  // Both marks take the same corner spot, so if the two were shown together the ad mark, made
  // later, would cover this one.
  item->collectedIcon =
      PanelParts::NewPicture("Collected", row->transform(), {14, 14}, {71, 16}, Color{0.2f, 0.8f, 0.2f, 1})
                            ->gameObject();
  item->byPassIcon = PanelParts::NewPicture("ByPass", row->transform(), {14, 14}, {71, 16}, Color{1, 0.6f, 0.1f, 1})
                         ->gameObject();
  row->SetActive(false);
  return row;
}

engine::Image* HalfBar(const char* name, Transform* bar, float from) {
  engine::Image* half = PanelParts::NewPicture(name, bar, {0, 0}, {}, kBarColour);
  engine::RectTransform* rect = half->gameObject()->rectTransform();
  rect->set_anchorMin({from, 0});
  rect->set_anchorMax({from + 0.5f, 1});
  // Between stretched anchors the size delta is added to the anchored area, so zero makes the half
  // fill it exactly.
  rect->set_sizeDelta({0, 0});
  rect->set_anchoredPosition({0, 0});
  return half;
}

// The item is a column of fork bar, card and bottom piece, top to bottom in the order made here.
// Anything added to the root later lands below the bottom piece. `rowTemplate` is only pointed to,
// so it has to exist first and stays outside the item.
GameObject* BuildItemTemplate(Transform* templates, GameObject* rowTemplate) {
  GameObject* root = engine::NewUIObject("ChallengeItem", templates, {kItemWidth, 100});
  PanelLayout::Arrange<engine::VerticalLayoutGroup>(*root, 2, engine::TextAnchor::UpperCenter);
  auto* item = root->AddComponent<ChallengeItemController>();

  // The bar's halves hang on its anchors, so the layout sees one element.
  GameObject* bar = engine::NewUIObject("ForkBar", root->transform(), {kItemWidth, 6});
  PanelLayout::Prefer(*bar, {kItemWidth, 6});
  item->left = HalfBar("Left", bar->transform(), 0);
  item->right = HalfBar("Right", bar->transform(), 0.5f);

  GameObject* card = PanelParts::NewPanel("Card", root->transform(), {kItemWidth, 60}, {}, kCardColour);
  auto* rows = PanelLayout::Arrange<engine::VerticalLayoutGroup>(*card, 3, engine::TextAnchor::UpperCenter);
  rows->padding = {3, 3, 3, 3};
  // The header keeps its 18 units of height whether or not the lock inside it is shown, so locking
  // an item does not shift the rows below.
  GameObject* header = engine::NewUIObject("Header", card->transform(), {kRowSize.x, 18});
  PanelLayout::Prefer(*header, {kRowSize.x, 18});
  GameObject* lock = PanelParts::NewPanel("Lock", header->transform(), {kRowSize.x, 18}, {}, Color{0, 0, 0, 0.5f});
  engine::NewLabel("Text", lock->transform(), {kRowSize.x, 18}, {}, "Locked", 14);
  item->challengeAchievementContainer = card->transform();
  item->challengeAchievementTemplate = rowTemplate;
  item->lockObject = lock;

  engine::Image* bottom = PanelParts::NewPicture("Bottom", root->transform(), {8, 20}, {}, kBarColour);
  PanelLayout::Prefer(*bottom->gameObject(), {8, 20});
  item->bottom = bottom->gameObject();
  root->SetActive(false);
  return root;
}

// Branches are aligned at the top, so that they start level even when one runs longer than its
// neighbour.
GameObject* BuildForkTemplate(Transform* templates) {
  GameObject* fork = engine::NewUIObject("Fork", templates, {kItemWidth * 3, 100});
  PanelLayout::Arrange<engine::HorizontalLayoutGroup>(*fork, 4, engine::TextAnchor::UpperCenter);
  fork->SetActive(false);
  return fork;
}

// Makes one mode button and links it with its group both ways: the tab knows the controller and
// the controller lists the tab, in the order of the calls. `action` is the listener name that goes
// with `select`, so the two must be changed together.
TabHeader* BuildModeTab(const std::string& name, const std::string& caption, TabController* group, float x,
                        ChallengeAchievementDetail* detail, void (ChallengeAchievementDetail::*select)(),
                        const char* action) {
  engine::Button* button =
      engine::NewButton(name, group->transform(), {110, 48}, {x, 0}, PanelColours::kButton, caption, 18);
  auto* tab = button->gameObject()->AddComponent<TabHeader>();
  // Wired here, not found at Start: the panel is first shown, and its tabs
  // set, before its first frame.
  tab->controller = group;
  group->headers.emplace_back(tab);
  // The button is 48 high, so its lower edge is at -24; a strip 6 high centred at -27 covers -30
  // to -24 and sits just under it.
  engine::Image* highlight = PanelParts::NewPicture("Highlight", button->transform(), {110, 6}, {0, -27}, kBarColour);
  tab->listObjActive.emplace_back(highlight->gameObject());
  if (auto* label = button->transform()->Find("Label")) tab->text = label->gameObject()->GetComponent<engine::Text>();
  // Two listeners share the click: the first tells the panel which mode was picked, the second
  // marks this tab as the active one.
  button->onClick.AddPersistentListener(action, detail, select);
  button->onClick.AddPersistentListener("TabHeader.setActive", tab, &TabHeader::setActive, true);
  return tab;
}

// Positions are measured from the panel's centre, so the usable area runs from -250 to 250 across
// and from -300 to 300 up. The panel is returned hidden, with its texts empty until a challenge
// achievement is put in it.
ChallengeAchievementDetail* BuildDetail(Transform* canvas) {
  GameObject* panel = PanelParts::NewPanel("ChallengeDetail", canvas, {500, 600}, {}, PanelColours::kPanel);
  auto* detail = panel->AddComponent<ChallengeAchievementDetail>();
  Transform* root = panel->transform();
  // Shifted left to clear the close button: the title spans -210 to 170 and the button begins at
  // 180.
  detail->txtTitle = engine::NewLabel("Title", root, {380, 70}, {-20, 240}, "", 26);
  detail->imgIcon = PanelParts::NewPicture("Icon", root, {100, 100}, {0, 140}, Color::White());
  detail->adsIcon = engine::NewLabel("Ads", root, {80, 30}, {180, 140}, "AD", 22)->gameObject();
  detail->txtDescription = engine::NewLabel("Description", root, {440, 110}, {0, 20}, "", 22);

  // The four labels lie on the same spot and start active, so the panel has to leave just one of
  // them showing or they overprint.
  GameObject* difficulty = engine::NewUIObject("Difficulty", root, {200, 36}, {0, -60});
  detail->gameDificultModeEasy = engine::NewLabel("Easy", difficulty->transform(), {200, 36}, {}, "Easy", 24)->gameObject();
  detail->gameDificultModeNormal =
      engine::NewLabel("Normal", difficulty->transform(), {200, 36}, {}, "Normal", 24)->gameObject();
  detail->gameDificultModeHard = engine::NewLabel("Hard", difficulty->transform(), {200, 36}, {}, "Hard", 24)->gameObject();
  detail->gameDificultModeHell = engine::NewLabel("Hell", difficulty->transform(), {200, 36}, {}, "Hell", 24)->gameObject();

  // Tabs 110 wide at steps of 116 leave gaps of 6; the outer edges fall at -229 and 229, inside
  // the 470 of this holder. A fifth tab would need new positions.
  GameObject* modes = engine::NewUIObject("Modes", root, {470, 50}, {0, -130});
  auto* group = modes->AddComponent<TabController>();
  using D = ChallengeAchievementDetail;
  // The note-down mode is the one captioned "Free play"; the field and the handler keep the other
  // name.
  detail->noteDownButton =
      BuildModeTab("FreePlay", "Free play", group, -174, detail, &D::SelectNoteDownMode,
                   "ChallengeAchievementDetail.SelectNoteDownMode");
  detail->noteUpButton = BuildModeTab("NoteUp", "Note up", group, -58, detail, &D::SelectNoteUpMode,
                                      "ChallengeAchievementDetail.SelectNoteUpMode");
  detail->skipstoneButton = BuildModeTab("Skipstone", "Skipstone", group, 58, detail,
                                         &D::SelectSkipstoneMode, "ChallengeAchievementDetail.SelectSkipstoneMode");
  detail->shootingGameButton = BuildModeTab("Shooting", "Shooting", group, 174, detail,
                                            &D::SelectShootingGameMode, "ChallengeAchievementDetail.SelectShootingGameMode");

  engine::Button* play = engine::NewButton("Play", root, {200, 70}, {0, -220}, Color{0.2f, 0.6f, 0.3f, 1}, "Play", 30);
  play->onClick.AddPersistentListener("ChallengeAchievementDetail.OnPlayButtonClicked", detail,
                                      &ChallengeAchievementDetail::OnPlayButtonClicked);
  engine::Button* close = engine::NewButton("Close", root, {60, 60}, {210, 260}, PanelColours::kButton, "X", 28);
  close->onClick.AddPersistentListener("ChallengeAchievementDetail.Close", detail, &ChallengeAchievementDetail::Close);
  panel->SetActive(false);
  return detail;
}

}  // namespace

// Everything but the controller object goes under `canvas`. The controller is returned with its
// fields filled, so a caller can still rearrange the parts before the first frame.
ChallengeController* ChallengeScene::BuildRoadMap(Transform* canvas) {
  auto* controller = GameObject::New("ChallengeController")->AddComponent<ChallengeController>();
  // A missing path leaves this pointer null, whereas a refused file gives a map whose start is
  // null; the two cases stay distinct for the controller.
  controller->challengeRoadMap = engine::Resources::Load<ChallengeRoadMap>(ChallengeRoadMap::kResourcePath);

  engine::Image* view = PanelParts::NewPicture("Map", canvas, {520, 780}, {0, -60}, Color{0, 0, 0, 0.25f});
  // The backdrop takes pointer hits itself, so a drag that begins in a gap between items still
  // reaches the list.
  view->raycastTarget = true;
  engine::ScrollRect* scroll = PanelParts::MakeVerticalList(*view, 0);
  controller->scrollContainer = scroll;
  GameObject* content = scroll->content->gameObject();
  // The map sizes every item from its layout groups, down to the rows: one
  // fitter at the top instead of one per item.
  auto* column = content->GetComponent<engine::VerticalLayoutGroup>();
  // The group now sets its children's width and height from their preferred sizes, which is why
  // the templates state theirs through PanelLayout::Prefer.
  column->childControlWidth = column->childControlHeight = true;
  controller->rootContainer = content->transform();

  GameObject* templates = engine::NewUIObject("Templates", canvas, {0, 0});
  // The row comes before the item template, which stores a pointer to it.
  GameObject* rowTemplate = BuildRowTemplate(templates->transform());
  controller->singleChallengeTemplate = BuildItemTemplate(templates->transform(), rowTemplate);
  controller->forkChallengeTemplate = BuildForkTemplate(templates->transform());
  // With the holder off as well, a template stays hidden even if its own active flag is switched
  // on.
  templates->SetActive(false);

  // Made after the map so that it lies over it. A caller that adds more to the canvas afterwards
  // has to raise the panel again, as Build does.
  controller->challengeAchievementDetail = BuildDetail(canvas);
  return controller;
}

void ChallengeScene::Build() {
  GameObject::New("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = Color{0.08f, 0.06f, 0.16f, 1};
  GameObject::New("GameStatic")->AddComponent<GameStatic>()->currentScreen = ScreenKind::MAIN_MENU_SCREEN;
  engine::Canvas* canvas = ScreenCanvas::New();
  Transform* root = canvas->transform();
  // First child of the canvas, so that everything made later is drawn in front of it.
  PanelParts::NewPicture("Background", root, ScreenCanvas::kReferenceResolution, {}, PanelColours::kPanel);
  engine::NewLabel("Title", root, {300, 70}, {40, 420}, "Challenges", 38);
  ChallengeController* controller = BuildRoadMap(root);
  engine::Button* back = engine::NewButton("Back", root, {110, 64}, {-200, 420}, PanelColours::kButton, "Back", 26);
  back->onClick.AddPersistentListener("ChallengeController.Hide", controller, &ChallengeController::Hide);
  // The panel over the map, the toasts and the popup over everything.
  controller->challengeAchievementDetail->transform()->SetAsLastSibling();
  engine::NewUIObject("Toasts", root, {540, 200}, {0, 200})->AddComponent<ToastHolder>();
  CommonPopupView::Build(root);
}

// Only stores the builder under the scene's name; no object is made until the registry runs it.
void ChallengeScene::Register() { engine::SceneRegistry::Register(std::string(kName), &ChallengeScene::Build); }
