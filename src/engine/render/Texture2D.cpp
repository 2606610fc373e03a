#include "engine/render/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/render/PngChunks.h"

namespace engine {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

constexpr uintmax_t kMaxImageFileBytes = uintmax_t(256) << 20;

// The decoder's own reason; where it gives none (it stops at the end of a cut
// file without one), the cut is named.
std::string FailureReason() {
  const char* reason = stbi_failure_reason();
  return reason && *reason ? reason : "the data ends early";
}
}  // namespace

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

void Texture2D::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(size_t(width_) * height_ * 4, 0);
  ++version_;
}

std::shared_ptr<Texture2D> Texture2D::LoadImage(std::span<const uint8_t> bytes, std::string* error) {
  auto fail = [&](std::string why) -> std::shared_ptr<Texture2D> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (bytes.empty()) return fail("empty image data");
  if (bytes.size() > size_t(INT_MAX)) return fail("image data too large");
  // The decoder checks no chunk's CRC: a damaged PNG is refused before it is
  // decoded, so that no copy of it is ever taken for a good picture.
  if (PngChunks::IsPng(bytes)) {
    if (std::string damage = PngChunks::Check(bytes); !damage.empty())
      return fail("image decode failed: " + damage);
  }
  int w = 0, h = 0, channels = 0;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  int len = static_cast<int>(bytes.size());
  // The size is read from the header first: a small file can describe a
  // picture that decodes to gigabytes, and it is refused before any pixel is.
  if (!stbi_info_from_memory(data, len, &w, &h, &channels))
    return fail("not a readable image: " + FailureReason());
  if (w <= 0 || h <= 0) return fail("image size out of range");
  if (w > kMaxImageSide || h > kMaxImageSide || int64_t(w) * h > kMaxImagePixels)
    return fail("the picture is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, over the limit of " +
                std::to_string(kMaxImageSide) + " pixels a side and " + std::to_string(kMaxImagePixels) +
                " pixels in all");
  stbi_uc* pixels = stbi_load_from_memory(data, len, &w, &h, &channels, 4);
  if (!pixels) return fail("image decode failed: " + FailureReason());
  auto texture = std::make_shared<Texture2D>(w, h);
  std::copy(pixels, pixels + size_t(w) * h * 4, texture->mutablePixels().begin());
  stbi_image_free(pixels);
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open '" + path + "'";
    return nullptr;
  }
  // An encoded picture within the limits is smaller than its pixels; a file
  // far larger is not read into memory to find out what it is.
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxImageFileBytes) {
    if (error) *error = "'" + path + "': the file is larger than " + std::to_string(kMaxImageFileBytes) + " bytes";
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string why;
  auto texture = LoadImage(bytes, &why);
  if (!texture) {
    if (error) *error = "'" + path + "': " + why;
    return nullptr;
  }
  return texture;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<uint8_t> out;
  if (width_ <= 0 || height_ <= 0) return out;
  auto sink = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    const auto* p = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), p, p + size);
  };
  stbi_write_png_to_func(sink, &out, width_, height_, 4, pixels_.data(), width_ * 4);
  return out;
}

bool Texture2D::SaveToPNG(const std::string& path, std::string* error) const {
  std::vector<uint8_t> png = EncodeToPNG();
  if (png.empty()) {
    if (error) *error = "nothing to encode (empty texture)";
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) {
    if (error) *error = "cannot write '" + path + "'";
    return false;
  }
  return true;
}

}  // namespace engine
