// Texture decoding and encoding, and loading images from the content folder.
#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestPictures.h"

using namespace engine;
using namespace render_test;

namespace {

std::vector<uint8_t> Png(const Texture2D& t) { return t.EncodeToPNG(); }

// The folders are made first because an ofstream does not create them. The stream closes when it
// goes out of scope at the end of the function, so the bytes are flushed before a caller loads the
// file.
void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(Texture, PngRoundTripKeepsEveryPixel) {
  Texture2D t(3, 2);
  t.SetPixel(0, 0, {1, 0, 0, 1});
  t.SetPixel(2, 0, {0, 1, 0, 0.5f});
  // Blue under zero alpha has to come back as blue: an encoder that multiplied colour by alpha
  // would turn this pixel black.
  t.SetPixel(1, 1, {0, 0, 1, 0});
  auto back = Texture2D::LoadImage(Png(t));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->height(), 2);
  // std::equal takes its length from the first range, so the width and height expectations above
  // are what cover a picture of another size. Stored values are compared with stored values, so
  // any rounding of the 0.5 alpha in SetPixel does not matter.
  EXPECT_TRUE(std::equal(t.pixels().begin(), t.pixels().end(), back->pixels().begin()));
  // Row 0 is the top row.
  EXPECT_TRUE(ColorNear(back->GetPixel(0, 0), {1, 0, 0, 1}));
  // Valid columns are 0 to 2, so these reads are one step off the left and the right edge. With
  // plain row-major indexing (3, 1) would be 1 * 3 + 3 = 6, just past the six pixels; the read has
  // to give clear instead.
  EXPECT_TRUE(ColorNear(back->GetPixel(-1, 0), Color::Clear()));
  EXPECT_TRUE(ColorNear(back->GetPixel(3, 1), Color::Clear()));
}

TEST(Texture, BadImagesGiveAnErrorNotACrash) {
  using engine::testing::DamagedPng;
  using engine::testing::PngDamage;
  Texture2D t(16, 16);
  // Red and green each run from 0 to 1 in sixteen steps, so no two pixels share a colour and a
  // shifted or swapped row would show in the comparison below.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) t.SetPixel(x, y, {x / 15.0f, y / 15.0f, 0.5f, 1});
  const std::vector<uint8_t> png = Png(t);
  // Copies the first size bytes; size must not exceed png.size().
  auto cut = [&](size_t size) { return std::vector<uint8_t>(png.begin(), png.begin() + long(size)); };
  std::vector<uint8_t> trailing = png;
  trailing.insert(trailing.end(), {'m', 'o', 'r', 'e'});
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;  // the error, or what it holds; nullptr: the picture loads
  };
  // A PNG opens with an 8-byte signature, then a 4-byte length and a 4-byte type, so a cut at 20
  // falls 4 bytes into the IHDR data. The closing IEND chunk has no data and takes 12 bytes:
  // length, type and CRC. The CRC covers type and data, which is why a changed size or compressed
  // byte is reported as a bad CRC.
  const Case cases[] = {
      {"empty", {}, "empty image data"},
      {"not an image", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, "not a readable image: "},
      {"cut in half", cut(png.size() / 2), "image decode failed: the data ends early"},
      {"cut inside the header", cut(20), "image decode failed: the data ends early"},
      {"cut before the closing chunk", cut(png.size() - 12), "image decode failed: the data ends early"},
      {"a wrong IDAT CRC", DamagedPng(png, "IDAT", PngDamage::Crc), "image decode failed: bad CRC in chunk IDAT"},
      {"a wrong IHDR CRC", DamagedPng(png, "IHDR", PngDamage::Crc), "image decode failed: bad CRC in chunk IHDR"},
      {"a compressed byte changed", DamagedPng(png, "IDAT", PngDamage::Data),
       "image decode failed: bad CRC in chunk IDAT"},
      {"a size changed in the header", DamagedPng(png, "IHDR", PngDamage::Data),
       "image decode failed: bad CRC in chunk IHDR"},
      {"bytes after the closing chunk", trailing, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto texture = Texture2D::LoadImage(c.bytes, &error);
    if (!c.reason) {
      // ASSERT leaves the test here, so a null texture is not dereferenced on the next line.
      ASSERT_TRUE(texture) << error;
      EXPECT_TRUE(std::equal(t.pixels().begin(), t.pixels().end(), texture->pixels().begin()));
      continue;
    }
    EXPECT_EQ(texture, nullptr);
    EXPECT_TRUE(error.starts_with(c.reason)) << error;
    // The prefix "not a readable image: " on its own would pass the check above; this one demands
    // that a cause follows the colon.
    EXPECT_FALSE(error.ends_with(": ")) << "a refusal names its reason: " << error;
  }
  // Every cut of the file is refused with its reason, wherever it falls.
  for (size_t size = 1; size < png.size(); ++size) {
    std::string error;
    // Size 0 is the "empty" case of the table and the full size is a good picture, so the loop
    // covers the lengths in between.
    EXPECT_EQ(Texture2D::LoadImage(cut(size), &error), nullptr) << size;
    EXPECT_FALSE(error.empty() || error.ends_with(": ")) << size << ": " << error;
  }
  std::string error;
  EXPECT_EQ(Texture2D::LoadFromFile("/nonexistent/image.png", &error), nullptr);
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(Texture, ResizeClearsAndMovesTheVersion) {
  Texture2D t(2, 2);
  t.SetPixel(0, 0, {1, 1, 1, 1});
  // Taken after SetPixel, so the increase checked at the end can come from Resize alone.
  uint64_t v = t.version();
  t.Resize(5, 1);
  EXPECT_EQ(t.width(), 5);
  // 5 * 1 pixels with four values each.
  EXPECT_EQ(t.pixels().size(), 20u);
  EXPECT_TRUE(ColorNear(t.GetPixel(0, 0), Color::Clear()));
  EXPECT_GT(t.version(), v);
}

class ContentImages : public ::testing::Test {
 protected:
  // Order matters for these members: root is built from engine.dataFolder(), so engine has to be
  // constructed first, and previous is read before SetUp replaces the content root.
  engine::testing::HeadlessEngine engine;
  std::filesystem::path previous = Resources::contentRoot();
  std::filesystem::path root = engine.dataFolder() / "content";
  void SetUp() override {
    Resources::set_contentRoot(root);
    Texture2D t(20, 10);
    t.SetPixel(0, 0, {1, 0, 0, 1});
    WriteFile(root / "Images" / "badge.png", Png(t));
    // The file exists but its four bytes are no picture, which sets it apart from a missing file:
    // the load is attempted and fails in the decoder.
    WriteFile(root / "Images" / "broken.png", {1, 2, 3, 4});
    WriteFile(root / "Data" / "notes.txt", {'h', 'i'});
  }
  // The content root is static and outlives the fixture, so it is put back for the tests that run
  // afterwards.
  void TearDown() override { Resources::set_contentRoot(previous); }
};

TEST_F(ContentImages, LoadsSpritesAndTexturesByPathWithoutExtension) {
  auto texture = Resources::Load<Texture2D>("Images/badge");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->name, "badge");
  EXPECT_EQ(texture->width(), 20);
  auto sprite = Resources::Load<Sprite>("Images/badge");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, "badge");
  // 20 pixels make 0.2 units, which is 100 pixels per unit.
  EXPECT_FLOAT_EQ(sprite->size().x, 0.2f);
  EXPECT_EQ(sprite->pivot(), Vec2(0.5f, 0.5f));
  EXPECT_TRUE(Resources::Load<Sprite>("Images/badge.png"));
}

TEST_F(ContentImages, MissingOtherKindOrBrokenGivesNothing) {
  EXPECT_EQ(Resources::Load<Sprite>("Images/missing"), nullptr);
  EXPECT_EQ(Resources::Load<Texture2D>("Data/notes.txt"), nullptr);
  // Checked before the broken picture is loaded: a missing file and a file of another kind give
  // null without an error line, while an undecodable picture logs one that names it.
  EXPECT_EQ(engine.logs().Count(LogLevel::Error), 0);
  EXPECT_EQ(Resources::Load<Sprite>("Images/broken"), nullptr);
  EXPECT_EQ(engine.logs().Count(LogLevel::Error, "broken"), 1);
  EXPECT_EQ(Resources::Load<Texture2D>("../outside"), nullptr);
}

// A small file can describe a huge picture. Its size is read before it is
// decoded, so one over the limits is refused however it arrives: as bytes,
// from a file, or from the content folder (which logs one error line; the
// decoder itself logs nothing). The longest side allowed still loads.
TEST_F(ContentImages, PicturesOverTheSizeLimitAreRefusedBeforeDecoding) {
  struct Case {
    int width, height;
    bool loads;
  };
  // The first two are too long on one side though they hold just 900,000 pixels. 6000 x 6000 has
  // both sides below the 8192 that loads, so it is its 36,000,000 pixels that get it refused.
  const Case cases[] = {{9000, 100, false}, {100, 9000, false}, {6000, 6000, false}, {8192, 1, true}};
  int refused = 0;
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(label);
    const std::vector<uint8_t> png = engine::testing::OneColourPng(c.width, c.height);
    // Confirms that the file really is small, under 1 MiB, while 6000 x 6000 at four bytes a pixel
    // would decode to 144,000,000 bytes.
    ASSERT_LT(png.size(), size_t(1) << 20);
    const std::filesystem::path file = root / "Images" / (label + ".png");
    WriteFile(file, png);

    std::string error, fileError;
    auto direct = Texture2D::LoadImage(png, &error);
    auto fromFile = Texture2D::LoadFromFile(file.string(), &fileError);
    // Counted just before the content load, so the difference belongs to that call and not to
    // earlier rounds.
    const int errorsBefore = engine.logs().Count(LogLevel::Error);
    auto fromContent = Resources::Load<Texture2D>("Images/" + label);
    const int errorsLogged = engine.logs().Count(LogLevel::Error) - errorsBefore;
    if (c.loads) {
      ASSERT_TRUE(direct) << error;
      EXPECT_EQ(direct->width(), c.width);
      EXPECT_EQ(direct->height(), c.height);
      // Reads the last column, to see that the row was decoded to its full width.
      EXPECT_TRUE(ColorNear(direct->GetPixel(c.width - 1, 0), {0x80 / 255.0f, 0x80 / 255.0f, 0x80 / 255.0f, 1}));
      EXPECT_TRUE(fromFile && fromContent);
      EXPECT_EQ(errorsLogged, 0);
      continue;
    }
    ++refused;
    EXPECT_FALSE(direct);
    EXPECT_NE(error.find(std::to_string(c.width) + " x " + std::to_string(c.height)), std::string::npos) << error;
    EXPECT_FALSE(fromFile);
    EXPECT_NE(fileError.find(file.string()), std::string::npos) << fileError;
    EXPECT_NE(fileError.find("over the limit"), std::string::npos) << fileError;
    EXPECT_FALSE(fromContent);
    EXPECT_EQ(errorsLogged, 1);
  }
  // The total equals one line per refused picture, three here, so the direct and file loads of the
  // same pictures added none.
  EXPECT_EQ(engine.logs().Count(LogLevel::Error), refused);
}

}  // namespace
