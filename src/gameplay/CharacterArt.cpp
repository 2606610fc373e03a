/*
 * Paints small point-filtered textures pixel by pixel and hands each back as a sprite. Picture
 * owns the texture; its shapes overwrite whatever they cover, so the order of drawing decides what
 * shows, and Finish comes last because it applies the pixels before making the sprite. DrawPose
 * and DrawFace pick sizes and colours and share DrawFeatures for the eyes and mouth. Nothing is
 * cached: each call makes a new texture and sprite.
 */
#include "gameplay/CharacterArt.h"

#include <cmath>

#include "engine/render/Texture2D.h"

namespace CharacterArt {
namespace {

constexpr engine::Color kInk{0.1f, 0.08f, 0.15f, 1};
constexpr engine::Color kMissArrow{0.45f, 0.45f, 0.5f, 1};
constexpr int kFacePixels = 16;

// Texture rows grow downwards: left, down, up, right.
constexpr int kDirectionX[kDirections] = {-1, 0, 0, 1};
constexpr int kDirectionY[kDirections] = {0, 1, -1, 0};

// The result is opaque whatever the alphas of `a` and `b`; only red, green and blue are blended.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t), 1};
}

class Picture {
 public:
  Picture(int width, int height) : texture_(std::make_shared<engine::Texture2D>(width, height)) {
    texture_->filterMode = engine::FilterMode::Point;
  }

  void Fill(engine::Color c) { Rect(0, 0, texture_->width(), texture_->height(), c); }
  // Does no clipping of its own, so a new shape must be placed to fit the picture, as the present
  // ones are.
  void Rect(int x, int y, int width, int height, engine::Color c) {
    for (int row = y; row < y + height; ++row)
      for (int column = x; column < x + width; ++column) texture_->SetPixel(column, row, c);
  }
  // Distances run from pixel centres (the + 0.5f), so a head of radius 6 centred at y = 8 fills
  // rows 2 to 13, evenly about its centre.
  void Disc(float cx, float cy, float radius, engine::Color c) {
    for (int y = 0; y < texture_->height(); ++y)
      for (int x = 0; x < texture_->width(); ++x)
        if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= radius) texture_->SetPixel(x, y, c);
  }
  // An arrow about (cx, cy): a head of `half` pixels from the middle to the
  // tip and a shaft behind it, pointing along the direction.
  void Arrow(int cx, int cy, int direction, int half, engine::Color c) {
    const int dx = kDirectionX[direction];
    const int dy = kDirectionY[direction];
    for (int y = cy - half; y <= cy + half; ++y)
      for (int x = cx - half; x <= cx + half; ++x) {
        // `along` counts pixels towards the tip and `across` pixels off the axis. With `half` 6
        // the head is 13 pixels wide at the centre and narrows to one at the tip; the shaft behind
        // it is 3 wide.
        const int along = (x - cx) * dx + (y - cy) * dy;
        const int across = std::abs((x - cx) * dy - (y - cy) * dx);
        const bool head = along >= 0 && across <= half - along;
        const bool shaft = along < 0 && across <= 1;
        if (head || shaft) texture_->SetPixel(x, y, c);
      }
  }
  // The sprite, one world unit wide, pivot in the middle.
  std::shared_ptr<engine::Sprite> Finish() {
    texture_->Apply();
    // Using the width as pixels per unit gives the one-unit width: 24 by 40 pixels become 1 by
    // about 1.67 units.
    return engine::Sprite::Create(texture_, {}, {0.5f, 0.5f}, static_cast<float>(texture_->width()));
  }

 private:
  std::shared_ptr<engine::Texture2D> texture_;
};

// Eyes and mouth of a head centred at (cx, cy) of `radius` pixels.
void DrawFeatures(Picture& canvas, float cx, float cy, float radius, bool crossed, int mouthHeight, bool frown) {
  // The casts drop fractions. For a pose head at (12, 8) of radius 6 the eyes land on row 6 in
  // columns 9 and 14, and the mouth starts on row 10 in columns 10 to 13.
  const int eyeY = static_cast<int>(cy - radius * 0.3f);
  const int mouthY = static_cast<int>(cy + radius * 0.35f);
  for (int side : {-1, 1}) {
    const int eyeX = static_cast<int>(cx + side * radius * 0.4f);
    if (crossed) {
      canvas.Rect(eyeX - 1, eyeY - 1, 1, 1, kInk);
      canvas.Rect(eyeX + 1, eyeY + 1, 1, 1, kInk);
      canvas.Rect(eyeX + 1, eyeY - 1, 1, 1, kInk);
      canvas.Rect(eyeX - 1, eyeY + 1, 1, 1, kInk);
    }
    canvas.Rect(eyeX, eyeY, 1, 1, kInk);
  }
  const int mouthHalf = static_cast<int>(radius * 0.35f);
  const int x = static_cast<int>(cx) - mouthHalf;
  canvas.Rect(x, mouthY, 2 * mouthHalf, mouthHeight, kInk);
  if (frown) {
    canvas.Rect(x - 1, mouthY + 1, 1, 1, kInk);
    canvas.Rect(x + 2 * mouthHalf, mouthY + 1, 1, 1, kInk);
  }
}

}  // namespace

std::shared_ptr<engine::Sprite> DrawPose(Pose pose, int direction, engine::Color body, engine::Color arrow) {
  Picture canvas(kPoseWidth, kPoseHeight);
  canvas.Fill(body);
  const float headX = kPoseWidth / 2.0f;
  const float headY = pose == Pose::IdleBob ? 9 : 8;
  constexpr float kHeadRadius = 6;
  canvas.Disc(headX, headY, kHeadRadius, Mix(body, {1, 1, 1, 1}, 0.55f));
  const bool missed = pose == Pose::Miss;
  const int mouth = pose == Pose::Hold ? 3 : pose == Pose::Sing ? 2 : 1;
  DrawFeatures(canvas, headX, headY, kHeadRadius, missed, mouth, missed);
  // The idle poses leave here, before `direction` and `arrow` are read.
  if (pose == Pose::Idle || pose == Pose::IdleBob) return canvas.Finish();
  constexpr int kArrowX = kPoseWidth / 2;
  constexpr int kArrowY = 32;
  constexpr int kArrowHalf = 6;
  // The remainder folds lanes 4 to 7 onto 0 to 3 (5 draws as 1, down). A negative direction would
  // stay negative and index outside the direction tables.
  canvas.Arrow(kArrowX, kArrowY, direction % kDirections, kArrowHalf, missed ? kMissArrow : arrow);
  if (pose == Pose::Hold) canvas.Rect(2, kPoseHeight - 2, kPoseWidth - 4, 1, arrow);
  return canvas.Finish();
}

std::shared_ptr<engine::Sprite> DrawFace(Face face, engine::Color body) {
  Picture canvas(kFacePixels, kFacePixels);
  constexpr float kMiddle = kFacePixels / 2.0f;
  constexpr float kRadius = kFacePixels / 2.0f - 0.5f;
  const bool losing = face == Face::Losing;
  // There is no Fill first, so pixels outside the disc keep the new texture's own content.
  canvas.Disc(kMiddle, kMiddle, kRadius, losing ? Mix(body, kMissArrow, 0.6f) : body);
  DrawFeatures(canvas, kMiddle, kMiddle, kRadius, losing, face == Face::Winning ? 2 : 1, losing);
  return canvas.Finish();
}

}  // namespace CharacterArt
