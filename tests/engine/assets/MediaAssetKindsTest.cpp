// The texture, sprite and audio kinds: bundle bytes decoded through the
// render and audio modules.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestPictures.h"

namespace {

// Encodes a real PNG of the given size; just one pixel is set, as the tests look at the dimensions
// and not at the picture.
std::vector<uint8_t> PngBytes(int w, int h) {
  engine::Texture2D texture(w, h);
  texture.SetPixel(0, 0, engine::Color{1, 0, 0, 1});
  return texture.EncodeToPNG();
}

// A mono 16-bit PCM WAV file of `frames` samples at `rate` Hz.
std::vector<uint8_t> WavBytes(int frames, int rate) {
  std::vector<uint8_t> out;
  // RIFF stores its numbers with the lowest byte first, so the helpers shift the bytes out in that
  // order whatever the machine uses.
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
  };
  // One mono frame is one 16-bit sample, hence two bytes: 441 frames make 882.
  uint32_t dataSize = static_cast<uint32_t>(frames * 2);
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field: the 44 header bytes less 8 are 36, so 441
  // frames give 36 + 882 = 918.
  put32(36 + dataSize);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(static_cast<uint32_t>(rate));
  // Bytes per second, followed by bytes per frame and bits per sample. The three must agree with
  // each other and with the rate above.
  put32(static_cast<uint32_t>(rate * 2));
  put16(2);
  put16(16);
  tag("data");
  put32(dataSize);
  // A rising ramp. From i = 328 on the value passes 32767 and reads as negative, which doesn't
  // matter to tests that look only at the clip's shape.
  for (int i = 0; i < frames; ++i) put16(static_cast<uint16_t>(i * 100));
  return out;
}

class MediaAssetKindsTest : public ::testing::Test {
 protected:
  // Builds a bundle in memory from `files`, keyed by entry path, and opens it. Each asset's entry
  // must be a key in the map, otherwise at() throws and the test fails.
  std::shared_ptr<engine::AssetBundle> Open(std::map<std::string, std::vector<uint8_t>> files,
                                            std::vector<engine::BundleAssetEntry> assets) {
    engine::BundleManifest m;
    m.assets = std::move(assets);
    std::string error;
    auto bytes = engine::BuildBundle(
        m,
        [&](const engine::BundleAssetEntry& a, std::string*) { return std::optional(files.at(a.entry)); }, &error);
    // An ASSERT can't be used in a function that returns a value, so a failed build is recorded
    // here and null is returned. The callers therefore assert on the bundle before using it.
    EXPECT_TRUE(bytes) << error;
    return bytes ? engine::AssetBundle::LoadFromMemory(*bytes) : nullptr;
  }
  engine::World world_;
};

TEST_F(MediaAssetKindsTest, DecodesTexturesSpritesAndAudio) {
  // The texture and the sprite are two assets over the same picture bytes, told apart by their
  // kind.
  auto bundle = Open({{"img/hero.png", PngBytes(4, 2)}, {"sfx/tap.wav", WavBytes(441, 44100)}},
                     {{"HeroTexture", "texture", "img/hero.png"},
                      {"Hero", "sprite", "img/hero.png"},
                      {"Tap", "audio", "sfx/tap.wav"}});
  ASSERT_TRUE(bundle);

  auto texture = bundle->LoadAsset<engine::Texture2D>("herotexture");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_EQ(texture->height(), 2);
  // The asset was asked for in lower case, but its name keeps the manifest's spelling.
  EXPECT_EQ(texture->name, "HeroTexture");

  auto sprite = bundle->LoadAsset<engine::Sprite>("Hero");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, "Hero");
  ASSERT_TRUE(sprite->texture());
  EXPECT_EQ(sprite->texture()->width(), 4);

  // Found by the end of its entry path, yet named after its manifest entry.
  auto clip = bundle->LoadAsset<engine::AudioClip>("tap.wav");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "Tap");
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_EQ(clip->samples(), 441);

  EXPECT_FALSE(bundle->LoadAsset<engine::Sprite>("Tap"));  // an audio asset is no sprite
  // The sprite made from the same picture must not be counted as a texture.
  EXPECT_EQ(bundle->LoadAllAssets<engine::Texture2D>().size(), 1u);
}

TEST_F(MediaAssetKindsTest, DamagedMediaGivesNull) {
  std::vector<uint8_t> junk(64, 0x5a);
  auto bundle = Open({{"a.png", junk}, {"b.wav", junk}},
                     {{"a", "texture", "a.png"}, {"b", "audio", "b.wav"}});
  // The bundle opens in spite of the junk; the damage shows only when an asset is loaded.
  ASSERT_TRUE(bundle);
  EXPECT_FALSE(bundle->LoadAsset<engine::Texture2D>("a"));
  EXPECT_FALSE(bundle->LoadAsset<engine::AudioClip>("b"));
  // The bytes themselves are still there to look at.
  EXPECT_TRUE(bundle->LoadAsset<engine::TextAsset>("a"));
}

// A bundle picture that is small in the archive but huge decoded is refused
// as a texture and as a sprite, each with one error line and no asset.
TEST_F(MediaAssetKindsTest, PicturesOverTheSizeLimitGiveNoAssetAndOneError) {
  struct Case {
    int width, height;
    bool loads;
  };
  // The cases tell two limits apart. 9000x100 has just 900,000 pixels, so its width is what gets
  // it refused. 6000x6000 keeps both sides below the accepted 8192, so its 36,000,000 pixels are
  // what count against it.
  const Case cases[] = {{9000, 100, false}, {6000, 6000, false}, {8192, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    auto bundle = Open({{"img/big.png", engine::testing::OneColourPng(c.width, c.height)}},
                       {{"BigTexture", "texture", "img/big.png"}, {"BigSprite", "sprite", "img/big.png"}});
    ASSERT_TRUE(bundle);
    for (const char* name : {"BigTexture", "BigSprite"}) {
      SCOPED_TRACE(name);
      // A new capture for each asset, so the counts below belong to this one load.
      engine::testing::LogCapture log;
      // The type asked for has to fit the asset's kind, since a mismatch would also give nothing
      // and hide what is tested.
      const bool loaded = std::string(name) == "BigTexture" ? bool(bundle->LoadAsset<engine::Texture2D>(name))
                                                            : bool(bundle->LoadAsset<engine::Sprite>(name));
      EXPECT_EQ(loaded, c.loads);
      EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
      EXPECT_EQ(log.Count(engine::LogLevel::Error), c.loads ? 0 : 1);
      if (!c.loads) {
        EXPECT_EQ(log.Count(engine::LogLevel::Error, name), 1) << "the line names the asset";
      }
    }
  }
}

}  // namespace
