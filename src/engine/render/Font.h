#pragma once
// Font: which TrueType files a text uses for each style. Fonts are plain
// descriptions; the text engine opens the files per size on first use and
// caches them. A style whose file is missing is synthesised from the regular
// face (SDL_ttf bold/italic).
#include <memory>
#include <string>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Font {
 public:
  Font(std::string fontName, std::string regular, std::string bold = {}, std::string italic = {},
       std::string boldItalic = {})
      : name(std::move(fontName)),
        regularFile(std::move(regular)),
        boldFile(std::move(bold)),
        italicFile(std::move(italic)),
        boldItalicFile(std::move(boldItalic)) {}

  // DejaVu Sans (regular, bold, oblique, bold oblique) from ENGINE_FONT_DIR;
  // it covers Latin with Vietnamese diacritics, Greek and Cyrillic.
  static const std::shared_ptr<Font>& Default();
  // A single TrueType file for every style.
  static std::shared_ptr<Font> FromFile(const std::string& file, std::string fontName = {});

  std::string name;
  std::string regularFile, boldFile, italicFile, boldItalicFile;

  // The file for a style, falling back to the regular file (in which case
  // the style is synthesised).
  const std::string& FileFor(FontStyle style) const;
};

}  // namespace engine
