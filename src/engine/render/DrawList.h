#pragma once
// DrawList: what the renderer drew in a frame, in draw order, for tests and
// tools to assert on. Rects are screen points (pixels, bottom-left origin).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextLayout.h"

namespace engine {

// Lists refilled every frame keep the elements a smaller frame left over,
// storage and all, in a list of spares. Appends to `items` one taken from
// `spare` when there is one, else a new one.
template <class T>
void AppendFromSpare(std::vector<T>& items, std::vector<T>& spare) {
  if (spare.empty()) {
    items.emplace_back();
    return;
  }
  items.push_back(std::move(spare.back()));
  spare.pop_back();
}
// Moves the elements of `items` from `count` on into `spare`.
template <class T>
void SetAsideBeyond(std::vector<T>& items, size_t count, std::vector<T>& spare) {
  while (items.size() > count) {
    spare.push_back(std::move(items.back()));
    items.pop_back();
  }
}

// Line: a debug line (DebugDraw).
enum class DrawKind { Sprite, Mesh, Image, Text, Rect, Line };

const char* DrawKindName(DrawKind kind);

// A stretch of drawn text in one colour.
using DrawTextRun = TextRun;

struct DrawRecord {
  DrawKind kind = DrawKind::Image;
  std::string name;     // the drawing object's name
  HandleId source{};    // the drawing object, when known
  Rect screenRect;      // screen bounds of the drawn quad / text box
  // The drawn quad / text box as laid out: bottom-left, top-left, top-right,
  // bottom-right corners of the object's own rectangle, so a turned or
  // mirrored object shows here (its top below its bottom, its right left of
  // its left); screenRect's corners for a drawing without a quad.
  Quad quad;
  Color color;          // final tint (for text: base colour times tint)
  std::string text;     // text records: the visible text
  std::vector<DrawTextRun> runs;  // text records: the text split by colour
  std::string texture;  // texture name, if any
  int sortingLayerID = 0;
  std::string sortingLayer;
  int sortingOrder = 0;
  std::string camera;   // drawing camera's object name; "" in overlay passes
};

class DrawList {
 public:
  uint64_t frame = 0;  // the renderer's frame number (1 for the first frame drawn)
  std::vector<DrawRecord> items;

  size_t size() const { return items.size(); }
  bool empty() const { return items.empty(); }
  void Clear() {
    items.clear();
    recorded_ = 0;
    frame = 0;
  }

  // Recording (the renderer): a frame recorded into a list that held an
  // earlier one reuses its records' storage (names, texts, runs), so a
  // steady frame records without allocating. BeginRecording keeps the old
  // records as spares, AddRecord hands out the next one (its fields keep
  // their old values for the caller to overwrite), EndRecording sets the
  // spares left over aside, with their storage, for a frame that draws more.
  void BeginRecording(uint64_t frameNumber) {
    frame = frameNumber;
    recorded_ = 0;
  }
  DrawRecord& AddRecord() {
    if (recorded_ == items.size()) {
      if (spareRecords_.empty()) MakeSpares();
      AppendFromSpare(items, spareRecords_);
    }
    return items[recorded_++];
  }
  void EndRecording() {
    // A set-aside record gives its runs back to the shared spares: whichever
    // record draws text next takes them, so runs only grow in number when a
    // frame draws more runs than any before it.
    for (size_t i = recorded_; i < items.size(); ++i) SetAsideBeyond(items[i].runs, 0, spareRuns_);
    SetAsideBeyond(items, recorded_, spareRecords_);
  }
  // Text runs set aside the same way, for the renderer to refill records' runs.
  std::vector<DrawTextRun>& spareRuns() { return spareRuns_; }
  // Room a record's texts are given once: a line or two, so that whatever
  // draws in a record's place next (another popup, a count gaining a digit)
  // rarely needs more.
  static constexpr size_t kTextRoom = 128;
  // Colour runs a record has room for: a text with a few colour tags that
  // lands in another drawing's place (a new object drawn before it) keeps
  // its runs without growing the record.
  static constexpr size_t kRunRoom = 4;

  // The first record drawn by an object of this name, or nullptr.
  const DrawRecord* Find(std::string_view name) const;
  // Every record drawn by objects of this name.
  std::vector<const DrawRecord*> FindAll(std::string_view name) const;
  // The first text record whose visible text contains `fragment`.
  const DrawRecord* FindText(std::string_view fragment) const;
  // Position in draw order of the first record of this name, or -1.
  int IndexOf(std::string_view name) const;
  std::vector<const DrawRecord*> OfKind(DrawKind kind) const;

 private:
  // Records, and as many runs, made with their room in one step (at least
  // kMinSpares, else as many as the list holds): a frame that draws a few
  // more than any before (the first rating popups of a song) takes them
  // instead of growing the list in a played frame.
  void MakeSpares();
  static constexpr size_t kMinSpares = 64;

  size_t recorded_ = 0;
  std::vector<DrawRecord> spareRecords_;
  std::vector<DrawTextRun> spareRuns_;
};

}  // namespace engine
