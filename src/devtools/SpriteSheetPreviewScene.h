#pragma once
// SpriteSheetPreviewScene: the developer scene "SpriteSheetPreview", which
// previews the cut of the built-in sprite sheet (made by tools/sprite_sheet):
//   game [--headless] --seconds 2 --scene SpriteSheetPreview
// A camera and a KovraSpriteConverter over the sheet and its description,
// whose renderer shows the frames one after another, 0.1 s each, and then
// keeps the last.
class SpriteSheetPreviewScene {
 public:
  SpriteSheetPreviewScene() = delete;

  static constexpr const char* kName = "SpriteSheetPreview";
  static constexpr const char* kSheetPath = "SpriteSheet/preview_sheet";
  static constexpr const char* kDescriptionPath = "SpriteSheet/preview_sheet.xml";
  static void Register();
};
