// The game's default notes as a player meets them: each lane's note in its
// square's colour, the opponent's apart from the player's in the same lane,
// never plain white; and a long note's head, body and cap, the body running
// from the head to the note's tail along the way the note comes from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "gameplay/StageContent.h"

namespace {

using engine::Color;

// What a sprite's picture shows: the mean colour of its opaque pixels and
// the share of them that is plain white.
struct Looks {
  Color mean;
  float whiteShare = 0;
};

Looks LooksOf(const engine::Sprite& sprite) {
  const engine::Texture2D& texture = *sprite.texture();
  double r = 0, g = 0, b = 0;
  int opaque = 0, white = 0;
  for (int y = 0; y < texture.height(); ++y)
    for (int x = 0; x < texture.width(); ++x) {
      const Color c = texture.GetPixel(x, y);
      if (c.a < 0.5f) continue;
      ++opaque;
      r += c.r, g += c.g, b += c.b;
      if (c.r > 0.99f && c.g > 0.99f && c.b > 0.99f) ++white;
    }
  if (opaque == 0) return {};
  return {{static_cast<float>(r / opaque), static_cast<float>(g / opaque), static_cast<float>(b / opaque), 1},
          static_cast<float>(white) / static_cast<float>(opaque)};
}

float Distance(Color a, Color b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }
float Brightness(Color c) { return c.r + c.g + c.b; }

// The lane square whose hue the colour has: the nearest by angle, so a
// darker shade of a lane's colour still reads as that lane.
int LaneOfHue(Color c) {
  int best = -1;
  float bestCos = -2;
  for (int lane = 0; lane < 4; ++lane) {
    const Color l = StageContent::kLaneColors[lane];
    const float cos = (c.r * l.r + c.g * l.g + c.b * l.b) /
                      (std::hypot(c.r, c.g, c.b) * std::hypot(l.r, l.g, l.b) + 1e-6f);
    if (cos > bestCos) bestCos = cos, best = lane;
  }
  return best;
}

// The template's look in a lane for a side, as a box takes it at spawn.
const engine::Sprite& Dressed(BoxBase& box, engine::SpriteRenderer& renderer, int lane, bool opponent) {
  box.lane = lane;
  box.UpdateNoteSprite(opponent);
  return *renderer.sprite;
}

TEST(DefaultNotes, EachLanesShortNoteHasItsSquaresColourAndTheOpponentsReadsApart) {
  engine::testing::HeadlessEngine app;
  engine::GameObject* root = engine::GameObject::New("Templates");
  BoxBase* box = DefaultNoteTemplates::BuildShort(root->transform())->GetComponent<BoxBase>();
  ASSERT_TRUE(box && box->icon);
  Looks player[4], opponent[4];
  for (int lane = 0; lane < 4; ++lane) {
    SCOPED_TRACE("lane " + std::to_string(lane));
    player[lane] = LooksOf(Dressed(*box, *box->icon, lane, false));
    opponent[lane] = LooksOf(Dressed(*box, *box->icon, lane, true));
    EXPECT_EQ(LaneOfHue(player[lane].mean), lane) << "the player's note takes its lane's colour";
    EXPECT_EQ(LaneOfHue(opponent[lane].mean), lane) << "so does the opponent's";
    EXPECT_GT(Distance(player[lane].mean, opponent[lane].mean), 0.25f) << "the two sides differ";
    EXPECT_LT(Brightness(opponent[lane].mean), Brightness(player[lane].mean)) << "the opponent's is the darker";
    EXPECT_EQ(player[lane].whiteShare, 0);
    EXPECT_EQ(opponent[lane].whiteShare, 0);
  }
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b)
      EXPECT_GT(Distance(player[a].mean, player[b].mean), 0.25f) << "lanes " << a << " and " << b;
  EXPECT_FALSE(app.logs().Contains("Default note picture missing")) << "the build draws every picture";
}

TEST(DefaultNotes, ALongNotesHeadBodyAndCapTakeTheirLanesPictures) {
  engine::testing::HeadlessEngine app;
  engine::GameObject* root = engine::GameObject::New("Templates");
  BoxBase* box = DefaultNoteTemplates::BuildLong(root->transform())->GetComponent<BoxBase>();
  ASSERT_TRUE(box && box->icon && box->line && box->lineEnd && box->lineObj);
  for (int lane = 0; lane < 4; ++lane)
    for (bool opponent : {false, true}) {
      SCOPED_TRACE("lane " + std::to_string(lane) + (opponent ? " opponent" : " player"));
      for (engine::SpriteRenderer* piece : {box->icon.get(), box->line.get(), box->lineEnd.get()}) {
        const Looks looks = LooksOf(Dressed(*box, *piece, lane, opponent));
        EXPECT_EQ(LaneOfHue(looks.mean), lane) << piece->gameObject()->name();
        EXPECT_EQ(looks.whiteShare, 0) << piece->gameObject()->name();
      }
    }
}

// The long note spawned at (0, 0): its head centred there, its body from
// there to its cap, the cap's far edge the note's tail, for a falling note
// (its tail above) and a rising one (below).
TEST(DefaultNotes, ALongNotesBodyRunsFromItsHeadToItsCapAtTheTail) {
  engine::testing::HeadlessEngine app;
  engine::GameObject* root = engine::GameObject::New("Templates");
  engine::GameObject* made = DefaultNoteTemplates::BuildLong(root->transform());
  made->SetActive(true);
  BoxBase* box = made->GetComponent<BoxBase>();
  const float cap = DefaultNoteTemplates::kCapSize.y;
  struct Case {
    bool rising;
    float along;
  };
  for (const Case c : {Case{false, 1}, Case{true, -1}}) {
    SCOPED_TRACE(c.rising ? "rising" : "falling");
    box->isNoteDownToUp = c.rising;
    box->initBox(1, 1, {0, 0, 0}, 1, 1, false, true, "", 0, 1, 60);
    for (const float length : {5.0f, 3.0f}) {
      SCOPED_TRACE("length " + std::to_string(length));
      box->setScaleBox(length);
      ASSERT_TRUE(box->lineObj->activeInHierarchy());
      const engine::Rect head = box->icon->bounds();
      EXPECT_NEAR(head.center().y, 0, 1e-4f);
      EXPECT_NEAR(head.height, DefaultNoteTemplates::kNoteSize.y, 1e-4f) << "the head keeps its size";
      const engine::Rect body = box->line->bounds(), end = box->lineEnd->bounds();
      EXPECT_NEAR(body.height, length - cap, 1e-3f);
      EXPECT_NEAR(end.height, cap, 1e-3f) << "the cap keeps its size";
      const float bodyNear = c.rising ? body.yMax() : body.y, bodyFar = c.rising ? body.y : body.yMax();
      const float capNear = c.rising ? end.yMax() : end.y, capFar = c.rising ? end.y : end.yMax();
      EXPECT_NEAR(bodyNear, 0, 1e-3f) << "the body starts at the head's centre";
      EXPECT_NEAR(capNear, bodyFar, 1e-3f) << "the cap stands on the body's far end";
      EXPECT_NEAR(capFar, c.along * length, 1e-3f) << "its far edge is the note's tail";
      // The cap's round end (its picture's top) faces away from the head.
      const engine::Quad quad = box->lineEnd->WorldQuad();
      EXPECT_GT(c.along * (quad.tl.y - quad.bl.y), 0);
    }
    box->setScaleBox(1);
    EXPECT_FALSE(box->lineObj->activeSelf()) << "a length below a long note's shows no body";
  }
}

}  // namespace
