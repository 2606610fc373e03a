// letter_art: draws the letter game's slot frames at build time:
//
//   letter_art --out <folder>
//
//   <out>/<L>.png           for every letter L from A to Z (48 x 64): the
//                           letter in white, drawn from a 5 x 7 grid of
//                           rounded cells, on a blue tile with a light rim
//   <out>/1QUESTION.png     the same tile with a question mark
// The text game names them "textgame/<name>" and picks a slot's frames by
// the first characters of their names. Every file is written atomically;
// the same run gives the same bytes. Exit code 0 on success, 1 on a failed
// write, 2 on wrong usage.
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "art_common/Painting.h"

using engine::Color;

namespace {

using Glyph = std::array<const char*, 7>;

// Row by row from the top; '#' is a lit cell.
constexpr std::array<Glyph, 26> kLetters{{
    {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"},  // A
    {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "},  // B
    {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "},  // C
    {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "},  // D
    {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"},  // E
    {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "},  // F
    {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"},  // G
    {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"},  // H
    {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "},  // I
    {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "},  // J
    {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"},  // K
    {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"},  // L
    {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"},  // M
    {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"},  // N
    {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "},  // O
    {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "},  // P
    {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"},  // Q
    {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"},  // R
    {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "},  // S
    {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "},  // T
    {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "},  // U
    {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "},  // V
    {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "},  // W
    {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"},  // X
    {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "},  // Y
    {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"},  // Z
}};
constexpr Glyph kQuestion{" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "};

// The glyph's grid fills the middle of the tile, one cell of margin round it.
Color Tile(const Glyph& glyph, float x, float y) {
  const float edge = std::fmin(std::fmin(x, 1 - x), std::fmin(y, 1 - y));
  if (edge < 0.04f) return {0.85f, 0.92f, 1.0f};
  const float gx = (x - 0.1f) / 0.8f * 5, gy = (y - 0.1f) / 0.8f * 7;
  if (gx >= 0 && gx < 5 && gy >= 0 && gy < 7) {
    const int column = static_cast<int>(gx), row = static_cast<int>(gy);
    const float cx = gx - column - 0.5f, cy = gy - row - 0.5f;
    if (glyph[row][column] == '#' && cx * cx + cy * cy < 0.36f) return Color::White();
  }
  return art::Mix({0.25f, 0.45f, 0.9f}, {0.12f, 0.22f, 0.6f}, y);
}

bool Draw(const std::filesystem::path& out, const std::string& name, const Glyph& glyph) {
  return art::WritePng("letter_art", out / (name + ".png"),
                       art::Paint(48, 64, [&glyph](float x, float y) { return Tile(glyph, x, y); }));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: letter_art --out <folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  bool ok = Draw(out, "1QUESTION", kQuestion);
  for (size_t i = 0; i < kLetters.size(); ++i) ok = Draw(out, std::string(1, static_cast<char>('A' + i)), kLetters[i]) && ok;
  return ok ? 0 : 1;
}
