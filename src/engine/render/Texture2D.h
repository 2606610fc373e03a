#pragma once
// Texture2D: RGBA8 pixels in memory, uploaded to the renderer on demand.
// Row 0 is the top row of the image. Writers call Apply() after changing
// pixels; the renderer re-uploads a texture whose version has moved on.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture2D {
 public:
  Texture2D(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height * 4, 0) {}

  int width() const { return width_; }
  int height() const { return height_; }
  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;

  // RGBA8, row-major, top row first.
  std::span<const uint8_t> pixels() const { return pixels_; }
  std::span<uint8_t> mutablePixels() { return pixels_; }
  void SetPixels32(std::span<const uint8_t> rgba) {
    if (rgba.size() == pixels_.size()) pixels_.assign(rgba.begin(), rgba.end());
  }
  // x, y count pixels from the top-left (row 0). Reading outside the
  // texture gives Color::Clear(); writing there does nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Changes the size; pixels become transparent black.
  void Resize(int width, int height);
  // Marks the pixels as changed so the renderer uploads them again.
  void Apply() { ++version_; }
  uint64_t version() const { return version_; }

  // The largest picture the decoders accept: a side of 8192 pixels and 32
  // mebipixels in all (8192 x 4096), 128 MiB of RGBA. A picture a server or a
  // bundle sends can be a few kilobytes that decode to gigabytes.
  static constexpr int kMaxImageSide = 8192;
  static constexpr int64_t kMaxImagePixels = int64_t(32) << 20;

  // Decodes PNG or JPEG bytes (stb_image); nullptr on a bad image, with the
  // reason in `error`. A PNG's chunks are checked first (PngChunks), so a
  // damaged or cut one is refused with what is wrong with it. The picture's
  // size is read from its header before it is decoded, and one over the
  // limits above is refused. It logs nothing
  // (its callers say what the picture was for) and touches no engine object,
  // so it may run on any thread, such as the asset worker.
  static std::shared_ptr<Texture2D> LoadImage(std::span<const uint8_t> bytes, std::string* error = nullptr);
  // LoadImage over a file's bytes; the error names the file.
  static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path, std::string* error = nullptr);
  // Encodes the pixels as PNG (stb_image_write).
  std::vector<uint8_t> EncodeToPNG() const;
  // Writes EncodeToPNG() to a file; false with the reason in `error`.
  bool SaveToPNG(const std::string& path, std::string* error = nullptr) const;

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
};

}  // namespace engine

#include "engine/render/ImageResources.h"
