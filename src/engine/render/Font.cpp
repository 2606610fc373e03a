/*
 * Supplies the shared default font and single-file fonts, and picks the file for a style.
 */
#include "engine/render/Font.h"

namespace engine {

// Built on the first call and shared by every later caller, so its fields must not be changed.
const std::shared_ptr<Font>& Font::Default() {
  // An immutable description (file names only); what is opened from it is per world.
  static const std::shared_ptr<Font> kDefault = std::make_shared<Font>(
      "DejaVu Sans", ENGINE_FONT_DIR "/DejaVuSans.ttf", ENGINE_FONT_DIR "/DejaVuSans-Bold.ttf",
      ENGINE_FONT_DIR "/DejaVuSans-Oblique.ttf", ENGINE_FONT_DIR "/DejaVuSans-BoldOblique.ttf");
  return kDefault;
}

std::shared_ptr<Font> Font::FromFile(const std::string& file, std::string fontName) {
  // The bold and italic files stay empty, which makes FileFor return this file for every style.
  return std::make_shared<Font>(fontName.empty() ? file : std::move(fontName), file);
}

const std::string& Font::FileFor(FontStyle style) const {
  const std::string* file = &regularFile;
  switch (style) {
    case FontStyle::Normal: break;
    case FontStyle::Bold: file = &boldFile; break;
    case FontStyle::Italic: file = &italicFile; break;
    case FontStyle::BoldAndItalic: file = &boldItalicFile; break;
  }
  return file->empty() ? regularFile : *file;
}

}  // namespace engine
