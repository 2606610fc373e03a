#include "engine/render/TextEngine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/render/RichText.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

constexpr int kPageSize = 1024;
constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 512;

// Decodes one UTF-8 sequence at text[i] and moves i past it; a malformed
// sequence gives U+FFFD and moves one byte on.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  int extra;
  char32_t cp;
  if (c < 0x80) {
    ++i;
    return c;
  } else if ((c >> 5) == 0x6) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c >> 4) == 0xE) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c >> 3) == 0x1E) {
    extra = 3;
    cp = c & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + extra >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    unsigned char cc = static_cast<unsigned char>(text[i + k]);
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += extra + 1;
  return cp;
}

void EncodeUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(char(cp));
  } else if (cp < 0x800) {
    out.push_back(char(0xC0 | (cp >> 6)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(char(0xE0 | (cp >> 12)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (cp >> 18)));
    out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  }
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x3000; }

// What ends a line that a line limit cut short.
constexpr char32_t kEllipsis = U'\u2026';

FontStyle Combine(FontStyle base, bool bold, bool italic) {
  bool b = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
  bool i = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
  return b && i ? FontStyle::BoldAndItalic : b ? FontStyle::Bold : i ? FontStyle::Italic : FontStyle::Normal;
}

}  // namespace

struct TextEngine::Face {
  TTF_Font* font = nullptr;
  float ascent = 0, descent = 0, lineSkip = 0;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<char32_t, GlyphImage> images;
  ~Face() {
    if (font) TTF_CloseFont(font);
  }
};

TextEngine::TextEngine(World&) : scratch_(std::make_unique<Scratch>()) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("Text: SDL_ttf failed to start: ") + TTF_GetError());
}

TextEngine::~TextEngine() {
  lastFace_ = nullptr;
  faces_.clear();
  if (ttfReady_) TTF_Quit();
}

TextEngine& TextEngine::Get() { return World::Current()->Service<TextEngine>(); }

TextEngine::Face* TextEngine::FaceFor(const Font& font, FontStyle style, int size) {
  if (!ttfReady_) return nullptr;
  size = std::clamp(size, kMinFontSize, kMaxFontSize);
  const std::string& file = font.FileFor(style);
  // A style without its own file is made by SDL_ttf from the regular face.
  FontStyle synthesised = (&file == &font.regularFile || file == font.regularFile) ? style : FontStyle::Normal;
  // Asked for every glyph drawn, mostly for the face of the glyph before.
  if (lastFace_ && lastFace_->first.size == size && lastFace_->first.style == int(synthesised) &&
      lastFace_->first.file == file)
    return lastFace_->second.get();
  auto it = faces_.find(FaceKeyView{file, size, int(synthesised)});
  if (it != faces_.end()) {
    lastFace_ = &*it;
    return it->second.get();
  }
  if (failedFiles_.count(file)) return nullptr;
  TTF_Font* opened = TTF_OpenFont(file.c_str(), size);
  if (!opened) {
    failedFiles_[file] = true;
    Log::Error("Text: cannot open font '" + file + "': " + TTF_GetError());
    return nullptr;
  }
  int ttfStyle = TTF_STYLE_NORMAL;
  if (synthesised == FontStyle::Bold || synthesised == FontStyle::BoldAndItalic) ttfStyle |= TTF_STYLE_BOLD;
  if (synthesised == FontStyle::Italic || synthesised == FontStyle::BoldAndItalic) ttfStyle |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(opened, ttfStyle);
  auto face = std::make_unique<Face>();
  face->font = opened;
  face->ascent = float(TTF_FontAscent(opened));
  face->descent = float(-TTF_FontDescent(opened));
  face->lineSkip = float(TTF_FontLineSkip(opened));
  Face* raw = face.get();
  faces_.emplace(FaceKey{file, size, int(synthesised)}, std::move(face));
  return raw;
}

float TextEngine::Advance(Face& face, char32_t codepoint) {
  auto it = face.advances.find(codepoint);
  if (it != face.advances.end()) return it->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(face.font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  float a = float(advance);
  face.advances.emplace(codepoint, a);
  return a;
}

void TextEngine::Pack(Face& face, char32_t codepoint, GlyphImage& out) {
  out = GlyphImage{};
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(face.font, codepoint, &minx, &maxx, &miny, &maxy, &advance);
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, codepoint, SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return;
  SDL_LockSurface(surface);
  // Crop to the pixels with coverage.
  int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
  auto alphaAt = [&](int x, int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    return uint8_t(row[x] >> 24);
  };
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x)
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) {
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return;
  }
  int w = x1 - x0 + 1, h = y1 - y0 + 1;
  // SDL_ttf puts the pen at x = max(0, -minx) and the baseline at the ascent.
  float penX = float(std::max(0, -minx));
  out.offset = {float(x0) - penX, float(y0) - face.ascent, float(w), float(h)};

  // Shelf packing with a pixel of padding so bilinear sampling stays inside.
  const int pad = 1;
  int pageW = std::max(kPageSize, w + 2 * pad), pageH = std::max(kPageSize, h + 2 * pad);
  if (pages_.empty() || penX_ + w + 2 * pad > pages_.back()->width()) {
    penX_ = 0;
    penY_ += rowHeight_;
    rowHeight_ = 0;
  }
  if (pages_.empty() || penY_ + h + 2 * pad > pages_.back()->height()) {
    auto page = std::make_shared<Texture2D>(pageW, pageH);
    page->name = "glyph atlas " + std::to_string(pages_.size());
    // White everywhere: the glyph's coverage lives in alpha and tinting does the colour.
    auto px = page->mutablePixels();
    for (size_t k = 0; k < px.size(); k += 4) px[k] = px[k + 1] = px[k + 2] = 255, px[k + 3] = 0;
    pages_.push_back(std::move(page));
    penX_ = penY_ = rowHeight_ = 0;
  }
  Texture2D& page = *pages_.back();
  int dx = penX_ + pad, dy = penY_ + pad;
  auto dst = page.mutablePixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) dst[(size_t(dy + y) * page.width() + (dx + x)) * 4 + 3] = alphaAt(x0 + x, y0 + y);
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  page.Apply();
  penX_ += w + 2 * pad;
  rowHeight_ = std::max(rowHeight_, h + 2 * pad);
  out.page = pages_.back();
  // The image takes its clear padding along: the rasteriser's edge rule and a
  // quad at a fractional position then lose at most a clear row or column,
  // never the ink at the glyph's edge (a capital's foot, an E's bottom bar).
  out.offset = {out.offset.x - pad, out.offset.y - pad, float(w + 2 * pad), float(h + 2 * pad)};
  float pw = float(page.width()), ph = float(page.height());
  out.uv = {(dx - pad) / pw, (dy - pad) / ph, (w + 2 * pad) / pw, (h + 2 * pad) / ph};
}

const TextEngine::GlyphImage* TextEngine::Glyph(const Font& font, FontStyle style, int size, char32_t codepoint) {
  Face* face = FaceFor(font, style, size);
  if (!face) return nullptr;
  auto it = face->images.find(codepoint);
  if (it != face->images.end()) return &it->second;
  GlyphImage image;
  Pack(*face, codepoint, image);
  return &face->images.emplace(codepoint, std::move(image)).first->second;
}

std::size_t TextEngine::GlyphImageCount() const {
  std::size_t count = 0;
  for (const auto& [key, face] : faces_) count += face->images.size();
  return count;
}

namespace {
struct Char {
  char32_t cp;
  FontStyle style;
  int size;
  Color color;
  bool tagged;  // the colour comes from a tag, not the base colour
  size_t offset;
  float advance;
  float ascent, lineSkip;
};

struct Line {
  size_t begin, end;  // chars [begin, end), trailing spaces excluded
  float width;
  float ascent, lineSkip;
};

// Breaks chars into lines at '\n' and, when maxWidth > 0, at spaces (or
// between characters for a word wider than the line), into `lines`.
void BreakLines(const std::vector<Char>& chars, float maxWidth, float baseAscent, float baseSkip,
                std::vector<Line>& lines) {
  lines.clear();
  auto emit = [&](size_t begin, size_t end) {
    while (end > begin && IsSpace(chars[end - 1].cp)) --end;
    Line line{begin, end, 0, baseAscent, baseSkip};
    bool any = false;
    for (size_t k = begin; k < end; ++k) {
      line.width += chars[k].advance;
      if (!any || chars[k].lineSkip > line.lineSkip) line.lineSkip = chars[k].lineSkip;
      if (!any || chars[k].ascent > line.ascent) line.ascent = chars[k].ascent;
      any = true;
    }
    lines.push_back(line);
  };
  size_t lineStart = 0;
  float width = 0;
  size_t lastSpace = SIZE_MAX;
  for (size_t j = 0; j < chars.size(); ++j) {
    const Char& c = chars[j];
    if (c.cp == U'\n') {
      emit(lineStart, j);
      lineStart = j + 1;
      width = 0;
      lastSpace = SIZE_MAX;
      continue;
    }
    if (IsSpace(c.cp)) {
      lastSpace = j;
      width += c.advance;
      continue;
    }
    if (maxWidth > 0 && width + c.advance > maxWidth + 0.01f && j > lineStart) {
      if (lastSpace != SIZE_MAX && lastSpace >= lineStart) {
        emit(lineStart, lastSpace);
        lineStart = lastSpace + 1;
      } else {
        emit(lineStart, j);
        lineStart = j;
      }
      width = 0;
      for (size_t k = lineStart; k < j; ++k) width += chars[k].advance;
      lastSpace = SIZE_MAX;
    }
    width += c.advance;
  }
  emit(lineStart, chars.size());
}

// The characters of a text at one size, with the base face's metrics.
struct Built {
  std::vector<Char> chars;
  float baseAscent = 0, baseSkip = 0;
  bool ok = false;
};
}  // namespace

// What a layout works in, kept across layouts so that laying out a text
// again allocates nothing once these have grown.
struct TextEngine::Scratch {
  RichTextParser parser;
  std::vector<RichTextSpan> spans;
  Built built, trial, own;
  std::vector<Line> lines, measured;
  TextLayout measure;  // PreferredSize's layout
};

void TextEngine::PrepareGlyphs(std::string_view characters, const TextSettings& settings) {
  const Font& font = settings.font ? *settings.font : *Font::Default();
  int smallest = settings.fontSize, largest = settings.fontSize;
  if (settings.bestFit) {
    smallest = std::min(settings.bestFitMinSize, settings.bestFitMaxSize);
    largest = std::max(settings.bestFitMinSize, settings.bestFitMaxSize);
  }
  smallest = std::clamp(smallest, kMinFontSize, kMaxFontSize);
  largest = std::clamp(largest, kMinFontSize, kMaxFontSize);
  for (int size = smallest; size <= largest; ++size) {
    Face* face = FaceFor(font, settings.fontStyle, size);
    if (!face) return;
    for (size_t i = 0; i < characters.size();) {
      const char32_t cp = DecodeUtf8(characters, i);
      if (cp == U'\r' || cp == U'\n') continue;
      Advance(*face, cp == U'\t' ? U' ' : cp);
      Glyph(font, settings.fontStyle, size, cp);
    }
  }
}

TextLayout TextEngine::Layout(std::string_view text, const TextSettings& settings, Vec2 boxSize) {
  TextLayout layout;
  LayoutInto(text, settings, boxSize, layout);
  return layout;
}

Vec2 TextEngine::PreferredSize(std::string_view text, const TextSettings& settings, float wrapWidth) {
  TextSettings s = settings;
  s.bestFit = false;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  if (wrapWidth <= 0) s.horizontalOverflow = HorizontalWrapMode::Overflow;
  TextLayout& layout = scratch_->measure;
  LayoutInto(text, s, {wrapWidth, 0}, layout);
  return {layout.preferredWidth, layout.preferredHeight};
}

namespace {
// Empties a layout for a new text, keeping the storage of its lists.
void ResetLayout(size_t textSize, const TextSettings& settings, TextLayout& layout) {
  layout.font = settings.font ? settings.font : Font::Default();
  layout.glyphs.clear();
  layout.lines.clear();
  layout.fontSizeUsed = 0;
  layout.size = {};
  layout.preferredWidth = layout.preferredHeight = 0;
  layout.truncated = false;
  layout.fits = true;
  layout.visibleText.clear();
  layout.baseColor = settings.color;
  // Room for every glyph the text can make (and a short line at least), so
  // a text laid out again a little longer (a count gaining a digit) seldom
  // grows the layout once warm.
  constexpr size_t kGlyphRoom = 32;
  layout.glyphs.reserve(std::max(textSize, kGlyphRoom));
}

// Writes the visible text and its runs. A run holds characters of one
// colour from one source (the base colour or a tag), so that a new base
// colour can be given to a laid-out text. Runs are refilled in place (their
// strings keep their storage); the ones beyond the count are dropped at the
// end.
class RunWriter {
 public:
  explicit RunWriter(TextLayout& layout) : layout_(layout) {}
  void Append(char32_t cp, Color color, bool tagged) {
    if (!run_ || !(run_->color == color) || run_->tagged != tagged) {
      if (count_ == layout_.runs.size()) layout_.runs.emplace_back();
      run_ = &layout_.runs[count_++];
      run_->text.clear();
      run_->color = color;
      run_->tagged = tagged;
    }
    EncodeUtf8(cp, run_->text);
    EncodeUtf8(cp, layout_.visibleText);
  }
  void BreakLine() {
    layout_.visibleText.push_back('\n');
    if (run_) run_->text.push_back('\n');
  }
  void Finish() { layout_.runs.resize(count_); }

 private:
  TextLayout& layout_;
  size_t count_ = 0;
  TextRun* run_ = nullptr;
};

TextGlyph GlyphOf(const Char& c, Vec2 pen) {
  return TextGlyph{c.cp, pen, c.advance, c.size, c.style, c.color, c.offset, c.tagged};
}
}  // namespace

// One text being laid out: its settings, the box, the engine's faces and
// the scratch it works in, with a step for each stage.
struct TextEngine::LayoutPass {
  LayoutPass(TextEngine& engine, const TextSettings& settings, const Font& font, Vec2 box)
      : engine(engine),
        scratch(*engine.scratch_),
        settings(settings),
        font(font),
        box(box),
        baseSize(std::clamp(settings.fontSize, kMinFontSize, kMaxFontSize)),
        wrap(settings.horizontalOverflow == HorizontalWrapMode::Wrap),
        lineLimit(settings.maxLines > 0 ? static_cast<size_t>(settings.maxLines) : SIZE_MAX) {}

  TextEngine& engine;
  Scratch& scratch;
  const TextSettings& settings;
  const Font& font;
  const Vec2 box;
  const int baseSize;
  const bool wrap;
  const size_t lineLimit;

  float HeightOf(const std::vector<Line>& lines) const {
    float h = 0;
    for (const auto& l : lines) h += l.lineSkip * settings.lineSpacing;
    return h;
  }
  static float WidthOf(const std::vector<Line>& lines) {
    float w = 0;
    for (const auto& l : lines) w = std::max(w, l.width);
    return w;
  }
  bool OverLimit(const std::vector<Line>& lines) const { return lines.size() > lineLimit; }
  // The height of the lines a line limit keeps.
  float KeptHeightOf(const std::vector<Line>& lines) const {
    float h = 0;
    for (size_t i = 0; i < lines.size() && i < lineLimit; ++i) h += lines[i].lineSkip * settings.lineSpacing;
    return h;
  }
  void BreakAtBoxWidth(const Built& b, std::vector<Line>& lines) const {
    BreakLines(b.chars, wrap ? box.x : 0, b.baseAscent, b.baseSkip, lines);
  }

  // The characters of the parsed spans at `size`, each in its span's face.
  void Build(int size, Built& b) {
    b.chars.clear();
    b.baseAscent = b.baseSkip = 0;
    b.ok = false;
    Face* baseFace = engine.FaceFor(font, settings.fontStyle, size);
    if (!baseFace) return;
    b.ok = true;
    b.baseAscent = baseFace->ascent;
    b.baseSkip = baseFace->lineSkip;
    for (const auto& span : scratch.spans) {
      FontStyle style = Combine(settings.fontStyle, span.bold, span.italic);
      int spanSize = span.size > 0 ? std::max(1, int(std::lround(float(span.size) * size / baseSize))) : size;
      Face* face = engine.FaceFor(font, style, spanSize);
      if (!face) continue;
      const bool tagged = span.color.has_value();
      Color color = span.color.value_or(settings.color);
      for (size_t i = 0; i < span.text.size();) {
        size_t at = i;
        char32_t cp = DecodeUtf8(span.text, i);
        if (cp == U'\r') continue;
        float advance = cp == U'\n' ? 0 : engine.Advance(*face, cp == U'\t' ? U' ' : cp);
        b.chars.push_back(
            Char{cp, style, spanSize, color, tagged, span.sourceOffset + at, advance, face->ascent, face->lineSkip});
      }
    }
  }

  bool FitsAt(int size) {
    Built& trial = scratch.trial;
    Build(size, trial);
    if (!trial.ok) return true;
    std::vector<Line>& lines = scratch.measured;
    BreakAtBoxWidth(trial, lines);
    return WidthOf(lines) <= box.x + 0.01f && HeightOf(lines) <= box.y + 0.01f && !OverLimit(lines);
  }

  // The largest size of the best-fit range at which the text fits (the
  // smallest when none does, and the layout then does not fit).
  int BestFitSize(TextLayout& layout) {
    int lo = std::clamp(std::min(settings.bestFitMinSize, settings.bestFitMaxSize), kMinFontSize, kMaxFontSize);
    int hi = std::clamp(std::max(settings.bestFitMinSize, settings.bestFitMaxSize), kMinFontSize, kMaxFontSize);
    // Fit is monotonic in size, so bisect.
    int size = lo;
    int a = lo, z = hi;
    bool anyFits = false;
    while (a <= z) {
      int mid = (a + z) / 2;
      if (FitsAt(mid)) {
        size = mid;
        anyFits = true;
        a = mid + 1;
      } else {
        z = mid - 1;
      }
    }
    layout.fits = anyFits;
    return size;
  }

  // Preferred sizes at the text's own size (best fit does not change them).
  void MeasurePreferred(int size, const Built& built, const std::vector<Line>& lines, TextLayout& layout) {
    if (size != baseSize) Build(baseSize, scratch.own);
    const Built& ref = size == baseSize ? built : scratch.own;
    std::vector<Line>& unwrapped = scratch.measured;
    BreakLines(ref.chars, 0, ref.baseAscent, ref.baseSkip, unwrapped);
    layout.preferredWidth = WidthOf(unwrapped);
    if (wrap && box.x > 0) {
      if (size == baseSize) {
        layout.preferredHeight = KeptHeightOf(lines);
      } else {
        BreakLines(ref.chars, box.x, ref.baseAscent, ref.baseSkip, unwrapped);
        layout.preferredHeight = KeptHeightOf(unwrapped);
      }
    } else {
      layout.preferredHeight = KeptHeightOf(unwrapped);
    }
  }

  // The line limit: the last kept line ends in an ellipsis, made from the
  // text's own face, for which characters leave its end until it fits.
  // Gives the ellipsis, or nothing when the text keeps every line (or the
  // face cannot be opened).
  std::optional<Char> CutToLineLimit(int size, size_t textEnd, const std::vector<Char>& chars,
                                     std::vector<Line>& lines, TextLayout& layout) {
    if (!OverLimit(lines)) return std::nullopt;
    lines.resize(lineLimit);
    layout.truncated = true;
    layout.fits = false;
    Face* face = engine.FaceFor(font, settings.fontStyle, size);
    if (!face) return std::nullopt;
    Line& last = lines.back();
    Char dots{kEllipsis, settings.fontStyle, size, settings.color, false, textEnd, engine.Advance(*face, kEllipsis),
              face->ascent, face->lineSkip};
    const float room = wrap && box.x > 0 ? box.x + 0.01f : std::numeric_limits<float>::infinity();
    while (last.end > last.begin && (last.width + dots.advance > room || IsSpace(chars[last.end - 1].cp))) {
      --last.end;
      last.width -= chars[last.end].advance;
    }
    if (last.end > last.begin) {
      const Char& before = chars[last.end - 1];
      dots.color = before.color;
      dots.tagged = before.tagged;
      dots.offset = before.offset;
    }
    last.width += dots.advance;
    last.ascent = std::max(last.ascent, dots.ascent);
    last.lineSkip = std::max(last.lineSkip, dots.lineSkip);
    return dots;
  }

  // Keeps the first lines whose height fits the box; says whether any went.
  bool DropLinesBelowBox(std::vector<Line>& lines, TextLayout& layout) const {
    float h = 0;
    size_t keep = 0;
    for (; keep < lines.size(); ++keep) {
      float next = h + lines[keep].lineSkip * settings.lineSpacing;
      if (next > box.y + 0.5f) break;
      h = next;
    }
    if (keep == lines.size()) return false;
    layout.truncated = true;
    layout.fits = false;
    lines.resize(keep);
    return true;
  }

  // Aligns the lines in the box and writes their glyphs, visible text and
  // runs, the ellipsis (if any) after the last line's characters.
  void PlaceLines(const std::vector<Char>& chars, const std::vector<Line>& lines, const std::optional<Char>& dots,
                  TextLayout& layout) const {
    int anchor = static_cast<int>(settings.alignment);
    int column = anchor % 3, row = anchor / 3;
    float blockHeight = HeightOf(lines);
    float top = row == 0 ? 0 : row == 1 ? (box.y - blockHeight) / 2 : box.y - blockHeight;
    layout.size = {WidthOf(lines), blockHeight};
    RunWriter runs(layout);
    float y = top;
    for (size_t li = 0; li < lines.size(); ++li) {
      const Line& line = lines[li];
      TextLine out;
      out.top = y;
      out.height = line.lineSkip * settings.lineSpacing;
      out.baseline = y + line.ascent;
      out.width = line.width;
      out.x = column == 0 ? 0 : column == 1 ? (box.x - line.width) / 2 : box.x - line.width;
      out.firstGlyph = layout.glyphs.size();
      if (li > 0) runs.BreakLine();
      float pen = out.x;
      for (size_t k = line.begin; k < line.end; ++k) {
        const Char& c = chars[k];
        if (!IsSpace(c.cp)) layout.glyphs.push_back(GlyphOf(c, {pen, out.baseline}));
        runs.Append(c.cp, c.color, c.tagged);
        pen += c.advance;
      }
      if (dots && li + 1 == lines.size()) {
        layout.glyphs.push_back(GlyphOf(*dots, {pen, out.baseline}));
        runs.Append(dots->cp, dots->color, dots->tagged);
      }
      out.glyphCount = layout.glyphs.size() - out.firstGlyph;
      layout.lines.push_back(out);
      y += out.height;
    }
    runs.Finish();
  }
};

void TextEngine::LayoutInto(std::string_view text, const TextSettings& settings, Vec2 boxSize, TextLayout& layout) {
  ResetLayout(text.size(), settings, layout);
  LayoutPass pass(*this, settings, *layout.font, boxSize);
  scratch_->parser.Parse(text, settings.richText, scratch_->spans);
  const int size = settings.bestFit ? pass.BestFitSize(layout) : pass.baseSize;
  Built& built = scratch_->built;
  pass.Build(size, built);
  layout.fontSizeUsed = size;
  if (!built.ok) {
    layout.runs.clear();
    return;
  }
  std::vector<Line>& lines = scratch_->lines;
  pass.BreakAtBoxWidth(built, lines);
  pass.MeasurePreferred(size, built, lines, layout);
  std::optional<Char> dots = pass.CutToLineLimit(size, text.size(), built.chars, lines, layout);
  if (settings.verticalOverflow == VerticalWrapMode::Truncate && pass.DropLinesBelowBox(lines, layout)) dots.reset();
  pass.PlaceLines(built.chars, lines, dots, layout);
}

void SetBaseColor(TextLayout& layout, Color base) {
  layout.baseColor = base;
  for (TextGlyph& g : layout.glyphs)
    if (!g.tagged) g.color = base;
  for (TextRun& run : layout.runs)
    if (!run.tagged) run.color = base;
}

bool SameLayoutSettings(const TextSettings& a, const TextSettings& b) {
  return a.font == b.font && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.alignment == b.alignment &&
         a.lineSpacing == b.lineSpacing && a.richText == b.richText && a.horizontalOverflow == b.horizontalOverflow &&
         a.verticalOverflow == b.verticalOverflow && a.bestFit == b.bestFit && a.bestFitMinSize == b.bestFitMinSize &&
         a.bestFitMaxSize == b.bestFitMaxSize && a.maxLines == b.maxLines;
}

TextLayout LayoutText(std::string_view text, const TextSettings& settings, Vec2 boxSize) {
  return TextEngine::Get().Layout(text, settings, boxSize);
}

void LayoutTextInto(std::string_view text, const TextSettings& settings, Vec2 boxSize, TextLayout& layout) {
  TextEngine::Get().LayoutInto(text, settings, boxSize, layout);
}

Vec2 PreferredTextSize(std::string_view text, const TextSettings& settings, float wrapWidth) {
  return TextEngine::Get().PreferredSize(text, settings, wrapWidth);
}

}  // namespace engine
