// sprite_sheet: draws the sprite sheet that the developer scene
// "SpriteSheetPreview" cuts and previews, with its XML description:
//
//   sprite_sheet --out <folder>
//
//   <out>/preview_sheet.png  256 x 256: twelve 64 x 64 frames in rows of four
//                            from the top left, each a dial whose hand turns
//                            a twelfth further and whose face shifts colour
//   <out>/preview_sheet.xml  one "SubTexture" per frame (name, x, y, width,
//                            height, y counted from the top), and a
//                            thirteenth entry written at the first frame's
//                            corner plus a fraction of a pixel, which the
//                            converter reads as that frame again
// Every file is written atomically; the same run gives the same bytes. Exit
// code 0 on success, 1 on a failed write, 2 on wrong usage.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/store/AtomicFile.h"

namespace fs = std::filesystem;
using engine::Color;

namespace {

constexpr int kSheetSide = 256;
constexpr int kFrameSide = 64;
constexpr int kFramesPerRow = 4;
constexpr int kFrames = 12;
constexpr float kPi = 3.14159265f;

Color FaceColor(int frame) {
  const float t = static_cast<float>(frame) / (kFrames - 1);
  return {0.95f - 0.7f * t, 0.35f + 0.4f * t, 0.25f + 0.7f * t, 1};
}

// One dial; (left, top) is the frame's corner counted from the sheet's top.
void DrawFrame(engine::Texture2D& sheet, int frame, int left, int top) {
  const float angle = 2 * kPi * frame / kFrames;
  const float handX = std::sin(angle), handY = -std::cos(angle);  // y down, noon first
  const float centre = kFrameSide / 2.0f;
  for (int y = 0; y < kFrameSide; ++y) {
    for (int x = 0; x < kFrameSide; ++x) {
      const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
      const float r = std::sqrt(dx * dx + dy * dy);
      Color color{0, 0, 0, 0};
      if (r < centre - 2) color = FaceColor(frame);
      if (r >= centre - 4 && r < centre - 2) color = {0.1f, 0.1f, 0.15f, 1};
      // The hand: points within 3 px of the segment from the centre outwards.
      const float along = dx * handX + dy * handY, across = std::fabs(dx * handY - dy * handX);
      if (along > 0 && along < centre - 7 && across < 3) color = {1, 1, 1, 1};
      sheet.SetPixel(left + x, top + y, color);  // image rows count from the top, as the description's

    }
  }
}

std::string Entry(const std::string& name, const std::string& x, const std::string& y) {
  return "  <SubTexture name=\"" + name + "\" x=\"" + x + "\" y=\"" + y + "\" width=\"" +
         std::to_string(kFrameSide) + "\" height=\"" + std::to_string(kFrameSide) + "\"/>\n";
}

bool Write(const fs::path& path, const std::string& text) {
  std::string error;
  if (engine::WriteTextAtomic(path, text, &error)) return true;
  std::fprintf(stderr, "sprite_sheet: %s: %s\n", path.string().c_str(), error.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: sprite_sheet --out <folder>\n");
    return 2;
  }
  const fs::path out = argv[2];

  engine::Texture2D sheet(kSheetSide, kSheetSide);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"preview_sheet.png\">\n";
  for (int frame = 0; frame < kFrames; ++frame) {
    const int left = frame % kFramesPerRow * kFrameSide, top = frame / kFramesPerRow * kFrameSide;
    DrawFrame(sheet, frame, left, top);
    char name[32];
    std::snprintf(name, sizeof name, "dial%04d", frame);
    xml += Entry(name, std::to_string(left), std::to_string(top));
  }
  xml += Entry("dial0000 again", "0.6", "0.2");
  xml += "</TextureAtlas>\n";
  sheet.Apply();

  const auto png = sheet.EncodeToPNG();
  if (!Write(out / "preview_sheet.png", std::string(png.begin(), png.end()))) return 1;
  if (!Write(out / "preview_sheet.xml", xml)) return 1;
  return 0;
}
