// note_art: draws the game's default notes at build time:
//
//   note_art --out <folder>
//
//   <out>/note-<lane>-<side>.png  the short note and a long note's head
//                                 (96 x 80): a rounded tile with the lane's
//                                 arrow (lanes 0..3 point left, down, up and
//                                 right)
//   <out>/body-<lane>-<side>.png  a long note's body (48 x 80), the same down
//                                 its whole height, which the game stretches
//   <out>/cap-<lane>-<side>.png   a long note's end (48 x 24), rounded at its
//                                 top, which stands on the body's far end
// for lanes 0..3 and the sides "player" and "opponent". Each lane takes its
// square's colour (gameplay/StageContent.h); the player's notes are filled
// in it with a dark arrow, the opponent's are dark inside an outline and an
// arrow of that colour, so the two sides read apart in the same lane. No
// pixel is plain white. The sizes are those of gameplay/DefaultNoteTemplates.h
// at its pixels per unit, and the names its ArtName. Every file is written
// atomically; the same run gives the same bytes. Exit code 0 on success, 1
// on a failed write, 2 on wrong usage.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "art_common/Marks.h"
#include "art_common/Painting.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "gameplay/StageContent.h"

using engine::Color;
using DefaultNoteTemplates::ArtPiece;

namespace {

constexpr int kLanes = 4;
constexpr Color kClear{0, 0, 0, 0};

// The rounded tile's margin and corner radius, the player's darker rim and
// the opponent's outline, in pixels.
constexpr float kTileMargin = 2;
constexpr float kTileRadius = 14;
constexpr float kPlayerRim = 4;
constexpr float kOpponentOutline = 6;
// The opponent's arrow is an outline this thick (in the arrow's units).
constexpr float kArrowLine = 0.055f;
// The player's arrow: a deep shade of its lane's colour that still reads
// apart from the dark stage behind the notes.
constexpr float kPlayerArrowShade = 0.35f;
// The body's (and cap's) edge, a share of its half width.
constexpr float kPlayerEdge = 0.22f;
constexpr float kOpponentEdge = 0.3f;

Color Scaled(Color c, float k) {
  return {std::min(c.r * k, 0.97f), std::min(c.g * k, 0.97f), std::min(c.b * k, 0.97f), 1};
}
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// The lane's arrow, as art::UpArrow turned to point the lane's way, at an
// offset from the tile's centre in units of its height (y down).
bool LaneArrow(int lane, float dx, float dy) {
  switch (lane) {
    case 0: return art::UpArrow(dy, dx);    // left
    case 1: return art::UpArrow(dx, -dy);   // down
    case 2: return art::UpArrow(dx, dy);    // up
    default: return art::UpArrow(dy, -dx);  // right
  }
}

// Inside the arrow but within kArrowLine of its outside.
bool ArrowEdge(int lane, float dx, float dy) {
  if (!LaneArrow(lane, dx, dy)) return false;
  for (float ox : {-kArrowLine, 0.0f, kArrowLine})
    for (float oy : {-kArrowLine, 0.0f, kArrowLine})
      if (!LaneArrow(lane, dx + ox, dy + oy)) return true;
  return false;
}

// Signed distance in pixels to a rounded rectangle's edge (negative inside).
float RoundedBox(float px, float py, float width, float height, float margin, float radius) {
  const float hx = width / 2 - margin - radius, hy = height / 2 - margin - radius;
  const float qx = std::fabs(px - width / 2) - hx, qy = std::fabs(py - height / 2) - hy;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

Color NotePixel(int lane, bool opponent, float x, float y) {
  const engine::Vec2 size = DefaultNoteTemplates::kNoteSize;
  const float width = size.x * DefaultNoteTemplates::kArtPixelsPerUnit;
  const float height = size.y * DefaultNoteTemplates::kArtPixelsPerUnit;
  const float px = x * width, py = y * height;
  const float d = RoundedBox(px, py, width, height, kTileMargin, kTileRadius);
  if (d > 0.5f) return kClear;
  const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
  const Color colour = StageContent::kLaneColors[lane];
  const float dx = (px - width / 2) / height, dy = (py - height / 2) / height;
  Color c;
  if (opponent) {
    if (d > -kOpponentOutline || ArrowEdge(lane, dx, dy)) c = Scaled(colour, 1.0f);
    else c = art::Mix(Scaled(colour, 0.3f), Scaled(colour, 0.18f), y);
  } else if (LaneArrow(lane, dx, dy)) {
    c = Scaled(colour, kPlayerArrowShade);
  } else if (d > -kPlayerRim) {
    c = Scaled(colour, 0.55f);
  } else {
    c = art::Mix(Scaled(colour, 1.15f), Scaled(colour, 0.85f), y);
  }
  return WithAlpha(c, coverage);
}

// The body's and cap's colour across their width (u from -1 at the left
// edge to 1 at the right).
Color StripColour(int lane, bool opponent, float u) {
  const Color c = StageContent::kLaneColors[lane];
  const float edge = std::fabs(u);
  if (opponent) return edge > 1 - kOpponentEdge ? Scaled(c, 1.0f) : Scaled(c, 0.22f);
  if (edge > 1 - kPlayerEdge) return Scaled(c, 0.55f);
  return edge < 0.25f ? Scaled(c, 1.05f) : Scaled(c, 0.85f);
}

Color BodyPixel(int lane, bool opponent, float x, float /*y*/) { return StripColour(lane, opponent, x * 2 - 1); }

// A half disc on the cap's bottom edge: its round end up, the far end of
// the note; the edge follows the round.
Color CapPixel(int lane, bool opponent, float x, float y) {
  const engine::Vec2 size = DefaultNoteTemplates::kCapSize;
  const float radius = size.x / 2;
  const float dx = (x - 0.5f) * size.x, dy = (1 - y) * size.y;  // up from the bottom edge
  const float r = std::hypot(dx, dy) / radius;
  if (r > 1) return kClear;
  // The edge band runs round the end as it runs down the body's sides.
  const float u = std::fabs(dx) / radius;
  return StripColour(lane, opponent, std::max(u, r));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: note_art --out <folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  struct Piece {
    ArtPiece kind;
    Color (*pixel)(int, bool, float, float);
  };
  const Piece pieces[] = {{ArtPiece::Note, NotePixel}, {ArtPiece::Body, BodyPixel}, {ArtPiece::Cap, CapPixel}};
  bool ok = true;
  for (const Piece& piece : pieces) {
    const engine::Vec2 size = DefaultNoteTemplates::ArtSize(piece.kind);
    const int width = static_cast<int>(std::lround(size.x * DefaultNoteTemplates::kArtPixelsPerUnit));
    const int height = static_cast<int>(std::lround(size.y * DefaultNoteTemplates::kArtPixelsPerUnit));
    for (int lane = 0; lane < kLanes; ++lane)
      for (bool opponent : {false, true}) {
        const auto shade = [&](float x, float y) { return piece.pixel(lane, opponent, x, y); };
        const std::string file = DefaultNoteTemplates::ArtName(piece.kind, lane, opponent) + ".png";
        ok = art::WritePng("note_art", out / file, art::Paint(width, height, shade)) && ok;
      }
  }
  return ok ? 0 : 1;
}
