/*
 * Turns a table of looks into note theme templates. Register hands the template registry one
 * builder per look, and Build makes the theme's root, a tap area with recoloured lane targets and
 * the two notes. Coloured themes get two-frame sprite lists made by Frames, while the default
 * theme gets one-frame lists made by Stills from the pictures its notes already carry. All lists
 * are indexed by lane, so their order must match that of the lane targets.
 */
#include "cosmetics/NoteThemeContent.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cosmetics/NoteSpriteList.h"
#include "cosmetics/NoteThemeData.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/BoxBase.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "gameplay/StageContent.h"
#include "gameplay/TapAreaController.h"
#include "ui/ImageAnimate.h"

namespace NoteThemeContent {
namespace {

using engine::Color;

// One theme's look: its lane targets (idle and pressed, both layers), its
// notes per lane for the player and for the opponent (two frames each: the
// colour and a lighter blink), or the game's own default notes.
struct Look {
  const char* id;
  // Multiplies the x and y size a lane target already has; it does not replace it.
  float laneScale;
  Color idle;
  // The second frame of a lane target's ImageAnimate, after the idle one.
  Color pressed;
  Color secondLayer;
  // Read only for a look with its own note looks that does not use the default notes; the default
  // theme therefore leaves both arrays empty.
  std::array<Color, 4> player;
  std::array<Color, 4> opponent;
  bool ownNoteLooks = true;  // lane frames and second-layer rings
  bool defaultNotes = false;  // the game's default notes, its frames their pictures
};

constexpr Color kWhite{1, 1, 1, 1};

// Register's builders keep references into this table, so it has to live as long as the templates
// do. In the last row ownNoteLooks is false, so its second-layer, player and opponent colours are
// not read.
const Look kLooks[] = {
    {"default-note", 1.0f, {0.8f, 0.8f, 0.85f, 1}, kWhite, {0.5f, 0.5f, 0.55f, 0.6f}, {}, {}, true, true},
    // Near white everywhere: the picked colour is the look.
    {"neon", 1.1f, {0.95f, 0.95f, 0.95f, 1}, kWhite, {1, 1, 1, 0.5f},
     {Color{1, 1, 1, 1}, {0.96f, 0.96f, 0.96f, 1}, {1, 1, 1, 1}, {0.96f, 0.96f, 0.96f, 1}},
     {Color{0.9f, 0.9f, 0.9f, 1}, {0.86f, 0.86f, 0.86f, 1}, {0.9f, 0.9f, 0.9f, 1}, {0.86f, 0.86f, 0.86f, 1}}},
    {"ember", 1.2f, {1, 0.55f, 0.15f, 1}, {1, 0.85f, 0.4f, 1}, {0.5f, 0.1f, 0, 0.7f},
     {Color{1, 0.4f, 0.1f, 1}, {1, 0.6f, 0.15f, 1}, {1, 0.75f, 0.2f, 1}, {0.9f, 0.25f, 0.05f, 1}},
     {Color{0.6f, 0.2f, 0.05f, 1}, {0.65f, 0.3f, 0.1f, 1}, {0.7f, 0.4f, 0.1f, 1}, {0.55f, 0.15f, 0.05f, 1}}},
    {"event-star", 1.3f, {1, 0.95f, 0.45f, 1}, kWhite, {0.95f, 0.4f, 0.65f, 0.8f},
     {Color{1, 0.9f, 0.3f, 1}, {1, 0.55f, 0.75f, 1}, {1, 0.9f, 0.3f, 1}, {1, 0.55f, 0.75f, 1}},
     {Color{0.8f, 0.7f, 0.3f, 1}, {0.8f, 0.45f, 0.6f, 1}, {0.8f, 0.7f, 0.3f, 1}, {0.8f, 0.45f, 0.6f, 1}}},
    {"pastel", 1.5f, {0.85f, 0.8f, 0.95f, 1}, {1, 0.95f, 1, 1}, {0.85f, 0.8f, 0.95f, 0.5f},
     {kWhite, kWhite, kWhite, kWhite}, {kWhite, kWhite, kWhite, kWhite}, false},
};

// Moves each channel halfway to white and leaves alpha alone: 0.4 becomes 0.7, and 1 stays 1.
// Channels from 0 to 1 stay in that range.
Color Lighter(Color c) { return {c.r + (1 - c.r) * 0.5f, c.g + (1 - c.g) * 0.5f, c.b + (1 - c.b) * 0.5f, c.a}; }

// One entry per lane, in lane order, each with the colour and its blink. The first player lane of
// "ember", (1, 0.4, 0.1), gets a second frame of (1, 0.7, 0.55).
std::vector<SpriteListData> Frames(const std::array<Color, 4>& lanes) {
  std::vector<SpriteListData> frames;
  for (const Color& c : lanes) frames.push_back({{StageContent::Quad(c), StageContent::Quad(Lighter(c))}});
  return frames;
}

// The hold line and its end take the same lane colours as the icon, so a long note reads as one
// piece. A short note passes false for withLine, and its four line lists stay empty.
void AddSpriteList(engine::GameObject& note, const Look& look, bool withLine) {
  auto* list = note.AddComponent<NoteSpriteList>();
  list->iconSpriteList = Frames(look.player);
  list->iconSpriteListOpponent = Frames(look.opponent);
  if (!withLine) return;
  list->lineSpriteList = Frames(look.player);
  list->lineSpriteListOpponent = Frames(look.opponent);
  list->lineEndSpriteList = Frames(look.player);
  list->lineEndSpriteListOpponent = Frames(look.opponent);
}

// One still frame per lane: the default notes' own pictures.
std::vector<SpriteListData> Stills(const std::vector<std::shared_ptr<engine::Sprite>>& lanes) {
  std::vector<SpriteListData> frames;
  // Each picture keeps its lane index, and an empty input gives an empty list.
  for (const auto& sprite : lanes) frames.push_back({{sprite}});
  return frames;
}

void AddDefaultSpriteList(engine::GameObject& note) {
  // The note must already carry a BoxBase with its lists filled, because the pictures are taken
  // here once and later changes to the box do not reach the new list.
  const BoxBase* box = note.GetComponent<BoxBase>();
  auto* list = note.AddComponent<NoteSpriteList>();
  list->iconSpriteList = Stills(box->iconSpriteList);
  list->iconSpriteListOpponent = Stills(box->iconSpriteListOpponent);
  list->lineSpriteList = Stills(box->lineSpriteList);
  list->lineSpriteListOpponent = Stills(box->lineSpriteListOpponent);
  list->lineEndSpriteList = Stills(box->lineEndSpriteList);
  list->lineEndSpriteListOpponent = Stills(box->lineEndSpriteListOpponent);
}

engine::GameObject* Build(const Look& look, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::New(look.id, parent);
  auto* theme = root->AddComponent<NoteThemeData>();
  engine::GameObject* area = StageContent::BuildTapArea("TapArea", root->transform());
  auto* controller = area->GetComponent<TapAreaController>();
  // A theme with its own looks rings each lane target with a second-layer sprite.
  if (look.ownNoteLooks) controller->sNotesLayer2.resize(controller->sNotesLayer1.size());
  // Both layers are walked with one index, which is why the second layer was sized to the first
  // beforehand.
  for (size_t i = 0; i < controller->sNotesLayer1.size(); ++i) {
    auto& lane = controller->sNotesLayer1[i];
    // Set before the blink list below, which reuses this sprite as its first frame.
    lane->sprite = StageContent::Quad(look.idle);
    const engine::Vec3 size = lane->transform()->localScale();
    // A target of size 0.8 in a look with laneScale 1.5 ends up at 1.2.
    lane->transform()->set_localScale({size.x * look.laneScale, size.y * look.laneScale, 1});
    if (auto* blink = lane->gameObject()->GetComponent<ImageAnimate>())
      blink->spriteList = {lane->sprite, StageContent::Quad(look.pressed)};
    if (!look.ownNoteLooks) continue;
    // A ring the tap area already has is kept and only recoloured; a new one is made just for an
    // empty slot.
    if (!controller->sNotesLayer2[i]) {
      engine::GameObject* ring = engine::GameObject::New("Layer2", lane->transform());
      auto* renderer = ring->AddComponent<engine::SpriteRenderer>();
      // One below the target, so only the part of the ring that sticks out shows.
      renderer->sortingOrder = lane->sortingOrder - 1;
      // Relative to the target, whose child the ring is: with a target scaled to 1.2 the ring
      // measures 1.2 * 1.15 = 1.38.
      ring->transform()->set_localScale({1.15f, 1.15f, 1});
      controller->sNotesLayer2[i] = engine::Ref<engine::SpriteRenderer>(renderer);
    }
    controller->sNotesLayer2[i]->sprite = StageContent::Quad(look.secondLayer);
  }
  theme->tapArea = engine::Ref<engine::GameObject>(area);
  engine::GameObject* shortNote = nullptr;
  engine::GameObject* longNote = nullptr;
  // defaultNotes is tested first, so for such a look ownNoteLooks decides only about the rings.
  if (look.defaultNotes) {
    shortNote = DefaultNoteTemplates::BuildShort(root->transform());
    longNote = DefaultNoteTemplates::BuildLong(root->transform());
    AddDefaultSpriteList(*shortNote);
    AddDefaultSpriteList(*longNote);
  } else {
    shortNote = DefaultNoteTemplates::BuildQuadShort(root->transform());
    longNote = DefaultNoteTemplates::BuildQuadLong(root->transform());
    // Without own looks the notes get no NoteSpriteList at all and stay as the quad builders made
    // them.
    if (look.ownNoteLooks) {
      AddSpriteList(*shortNote, look, false);
      AddSpriteList(*longNote, look, true);
    }
  }
  theme->shortNote = engine::Ref<engine::GameObject>(shortNote);
  theme->longNote = engine::Ref<engine::GameObject>(longNote);
  return root;
}

}  // namespace

void Register() {
  // The lambda's reference reaches the table's element, not the loop variable, so it stays valid
  // after the loop ends.
  for (const Look& look : kLooks)
    engine::Template::Register("notes/" + std::string(look.id), [&look](engine::Transform* parent) { return Build(look, parent); });
}

}  // namespace NoteThemeContent
