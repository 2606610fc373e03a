// The UI lays out only what changed: whatever the layout reads, changed
// between frames, lays out in the next frame exactly as a screen built that
// way from the start; a screen that does not change lays nothing out, and a
// change lays out only the part of the screen it reaches.
#include "UiTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

// A vertical group that counts its passes.
class CountingGroup : public VerticalLayoutGroup {
  ENGINE_COMPONENT(CountingGroup)

 public:
  int passes = 0;
  void SetLayoutHorizontal() override {
    ++passes;
    VerticalLayoutGroup::SetLayoutHorizontal();
  }
};

std::shared_ptr<Sprite> SpriteOf(int pixels) {
  auto texture = std::make_shared<Texture2D>(pixels, pixels);
  return Sprite::Create(texture, {}, {0.5f, 0.5f}, 100);
}

// A panel sized to its content (a wrapped title, a row of an icon and a
// label, a footer) and, beside it, a list in a group of its own.
struct Screen {
  Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
  VerticalLayoutGroup* panelGroup = nullptr;
  Text* title = nullptr;
  HorizontalLayoutGroup* row = nullptr;
  Image* icon = nullptr;
  Text* label = nullptr;
  LayoutElement* footer = nullptr;
  CountingGroup* list = nullptr;
  std::vector<LayoutElement*> items;

  Screen() {
    canvas = NewCanvas("Canvas");
    GameObject* panelObject = NewUIObject("Panel", canvas->transform(), {300, 10}, {-100, 200});
    panel = panelObject->rectTransform();
    panelGroup = panelObject->AddComponent<VerticalLayoutGroup>();
    panelGroup->padding = {8, 8, 6, 6};
    panelGroup->spacing = 4;
    panelGroup->childForceExpandHeight = false;
    panelObject->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    title = NewUIObject("Title", panel, {1, 1})->AddComponent<Text>("A title");
    title->fontSize = 20;
    GameObject* rowObject = NewUIObject("Row", panel, {1, 1});
    row = rowObject->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 6;
    row->childForceExpandWidth = false;
    icon = NewUIObject("Icon", rowObject->transform(), {1, 1})->AddComponent<Image>(SpriteOf(32));
    label = NewUIObject("Label", rowObject->transform(), {1, 1})->AddComponent<Text>("Label");
    footer = NewUIObject("Footer", panel, {1, 1})->AddComponent<LayoutElement>();
    footer->preferredHeightValue = 30;

    GameObject* listObject = NewUIObject("List", canvas->transform(), {120, 300}, {180, 0});
    list = listObject->AddComponent<CountingGroup>();
    list->childForceExpandHeight = false;
    for (int i = 0; i < 3; ++i) {
      items.push_back(NewUIObject("Item", listObject->transform(), {1, 1})->AddComponent<LayoutElement>());
      items.back()->preferredHeightValue = 40;
    }
  }
};

// Every rectangle under the canvas, in tree order.
struct Placed {
  std::string name;
  Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta;
  bool operator==(const Placed&) const = default;
};
std::vector<Placed> Placement(const Canvas& canvas) {
  std::vector<Placed> out;
  canvas.gameObject()->VisitTree(false, [&](const GameObject& go) {
    if (RectTransform* r = go.rectTransform())
      out.push_back({go.name(), r->anchorMin(), r->anchorMax(), r->anchoredPosition(), r->sizeDelta()});
    return true;
  });
  return out;
}

void PrintTo(const Placed& p, std::ostream* os) {
  *os << p.name << " at " << p.anchoredPosition.x << "," << p.anchoredPosition.y << " size " << p.sizeDelta.x << ","
      << p.sizeDelta.y;
}

struct Change {
  const char* what;
  std::function<void(Screen&)> apply;
  bool shows = true;  // false: the layout puts back what the change did
};

const Change kChanges[] = {
    {"a longer title wraps", [](Screen& s) { s.title->text = "A title long enough to wrap onto a second line"; }},
    {"a larger label", [](Screen& s) { s.label->fontSize = 28; }},
    {"a label turned bold", [](Screen& s) { s.label->fontStyle = FontStyle::Bold; }},
    {"a title's line spacing", [](Screen& s) { s.title->lineSpacing = 2; }},
    {"a larger sprite", [](Screen& s) { s.icon->sprite = SpriteOf(64); }},
    {"the canvas's pixels per unit",
     [](Screen& s) {
       CanvasScaler* scaler = s.canvas->GetComponent<CanvasScaler>();
       (scaler ? scaler->referencePixelsPerUnit : s.canvas->referencePixelsPerUnit) = 50;
     }},
    {"a layout element's height", [](Screen& s) { s.footer->preferredHeightValue = 55; }},
    {"a layout element's priority and width",
     [](Screen& s) {
       s.footer->priority = 0;
       s.footer->minWidthValue = 400;
     }},
    {"a group's spacing", [](Screen& s) { s.row->spacing = 20; }},
    {"a group's padding and alignment",
     [](Screen& s) {
       s.panelGroup->padding = {20, 4, 10, 2};
       s.row->childAlignment = TextAnchor::MiddleRight;
     }},
    {"a group's control and expand switches",
     [](Screen& s) {
       s.panelGroup->childControlWidth = false;
       s.row->childForceExpandWidth = true;
       s.list->reverseArrangement = true;
     }},
    {"a fitter's fit",
     [](Screen& s) { s.panel->GetComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::MinSize; }},
    {"a child deactivated", [](Screen& s) { s.footer->gameObject()->SetActive(false); }},
    {"a child added",
     [](Screen& s) {
       auto* extra = NewUIObject("Extra", s.panel, {1, 1})->AddComponent<LayoutElement>();
       extra->preferredHeightValue = 25;
     }},
    {"an empty child added", [](Screen& s) { NewUIObject("Spacer", s.panel, {50, 20}); }},
    {"a child destroyed", [](Screen& s) { Destroy(s.label->gameObject()); }},
    {"a component destroyed", [](Screen& s) { Destroy(s.footer); }},
    {"children reordered", [](Screen& s) { s.footer->transform()->SetAsFirstSibling(); }},
    {"a child moved to another group", [](Screen& s) { s.icon->transform()->SetParent(s.list->transform(), false); }},
    {"a child that ignores layout", [](Screen& s) { s.footer->ignore = true; }},
    {"a layout element disabled", [](Screen& s) { s.items[1]->set_enabled(false); }},
    {"a group disabled", [](Screen& s) { s.row->set_enabled(false); }},
    {"a wider panel", [](Screen& s) { s.panel->set_sizeDelta({180, s.panel->sizeDelta().y}); }},
    {"a placed child moved by hand", [](Screen& s) { s.title->rectTransform()->set_anchoredPosition({3, 4}); }, false},
    {"a placed child resized by hand", [](Screen& s) { s.items[0]->gameObject()->rectTransform()->set_sizeDelta({7, 9}); }, false},
};

constexpr int kSettleFrames = 3;
constexpr int kFramesAfter = 3;

// The placements after every frame of a screen that settles, takes the
// change and runs on. With `everything`, every update lays out every canvas
// whole, as the UI did before it tracked changes: the canvas is noted as
// changed just before each of the UI's updates (at the frame's start and
// before drawing).
std::vector<std::vector<Placed>> PlacementsOver(const Change& change, bool everything) {
  engine::testing::HeadlessEngine engine;
  Screen screen;
  engine::Subscription beforeLayout, beforeDraw;
  if (everything) {
    Ref<Canvas> canvas(screen.canvas);
    auto noteAll = [&engine, canvas] {
      if (canvas) engine.world().NoteRectChanged(*canvas->rectTransform());
    };
    beforeLayout = engine.world().AddStageHook(FrameStage::FrameStart, noteAll, -61);
    beforeDraw = engine.world().AddStageHook(FrameStage::Draw, noteAll, -11);
  }
  std::vector<std::vector<Placed>> frames;
  for (int i = 0; i < kSettleFrames + kFramesAfter; ++i) {
    if (i == kSettleFrames) change.apply(screen);
    engine.RunFrame();
    frames.push_back(Placement(*screen.canvas));
  }
  return frames;
}

TEST(LayoutTracking, FrameByFrameAChangeLaysOutAsWhenEveryCanvasWasLaidOutAtEveryUpdate) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.what);
    const auto tracked = PlacementsOver(change, false);
    const auto everything = PlacementsOver(change, true);
    ASSERT_EQ(tracked.size(), everything.size());
    for (size_t frame = 0; frame < tracked.size(); ++frame) {
      SCOPED_TRACE(frame);
      EXPECT_EQ(tracked[frame], everything[frame]);
    }
    // The change shows (or, made by hand to what a group places, is put back).
    if (change.shows) {
      EXPECT_NE(tracked.back(), tracked[kSettleFrames - 1]);
    } else {
      EXPECT_EQ(tracked.back(), tracked[kSettleFrames - 1]);
    }
  }
}

TEST(LayoutTracking, AStillScreenLaysNothingOutAndAChangeOnlyWhatItReaches) {
  engine::testing::HeadlessEngine engine;
  Screen screen;
  engine.RunFrames(kSettleFrames);
  const int settled = screen.list->passes;
  EXPECT_GT(settled, 0);
  engine.RunFrames(30);
  EXPECT_EQ(screen.list->passes, settled);

  // The panel's title: the list beside it is not laid out again.
  screen.title->text = "Another title";
  engine.RunFrame();
  EXPECT_EQ(screen.list->passes, settled);
  // One of the list's items: the list is.
  screen.items[2]->preferredHeightValue = 60;
  engine.RunFrame();
  EXPECT_GT(screen.list->passes, settled);
  EXPECT_FLOAT_EQ(screen.items[2]->gameObject()->rectTransform()->rect().height, 60);
}

}  // namespace
}  // namespace ui_test
