// Texture decoding and encoding, and loading images from the content folder.
#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "engine/scene/Resources.h"

using namespace engine;
using namespace render_test;

namespace {

std::vector<uint8_t> Png(const Texture2D& t) { return t.EncodeToPNG(); }

void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(Texture, PngRoundTripKeepsEveryPixel) {
  Texture2D t(3, 2);
  t.SetPixel(0, 0, {1, 0, 0, 1});
  t.SetPixel(2, 0, {0, 1, 0, 0.5f});
  t.SetPixel(1, 1, {0, 0, 1, 0});
  auto back = Texture2D::LoadImage(Png(t));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->height(), 2);
  EXPECT_TRUE(std::equal(t.pixels().begin(), t.pixels().end(), back->pixels().begin()));
  // Row 0 is the top row.
  EXPECT_TRUE(ColorNear(back->GetPixel(0, 0), {1, 0, 0, 1}));
  EXPECT_TRUE(ColorNear(back->GetPixel(-1, 0), Color::Clear()));
  EXPECT_TRUE(ColorNear(back->GetPixel(3, 1), Color::Clear()));
}

TEST(Texture, BadImagesGiveAnErrorNotACrash) {
  Texture2D t(4, 4);
  std::vector<uint8_t> png = Png(t);
  std::vector<uint8_t> truncated(png.begin(), png.begin() + long(png.size() / 2));
  std::vector<uint8_t> garbage{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  for (const auto& bytes : {std::vector<uint8_t>{}, garbage, truncated}) {
    std::string error;
    EXPECT_EQ(Texture2D::LoadImage(bytes, &error), nullptr);
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_EQ(Texture2D::LoadFromFile("/nonexistent/image.png", &error), nullptr);
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(Texture, ResizeClearsAndMovesTheVersion) {
  Texture2D t(2, 2);
  t.SetPixel(0, 0, {1, 1, 1, 1});
  uint64_t v = t.version();
  t.Resize(5, 1);
  EXPECT_EQ(t.width(), 5);
  EXPECT_EQ(t.pixels().size(), 20u);
  EXPECT_TRUE(ColorNear(t.GetPixel(0, 0), Color::Clear()));
  EXPECT_GT(t.version(), v);
}

class ContentImages : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine engine;
  std::filesystem::path previous = Resources::contentRoot();
  std::filesystem::path root = engine.dataFolder() / "content";
  void SetUp() override {
    Resources::set_contentRoot(root);
    Texture2D t(20, 10);
    t.SetPixel(0, 0, {1, 0, 0, 1});
    WriteFile(root / "Images" / "badge.png", Png(t));
    WriteFile(root / "Images" / "broken.png", {1, 2, 3, 4});
    WriteFile(root / "Data" / "notes.txt", {'h', 'i'});
  }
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
  EXPECT_FLOAT_EQ(sprite->size().x, 0.2f);
  EXPECT_EQ(sprite->pivot(), Vec2(0.5f, 0.5f));
  EXPECT_TRUE(Resources::Load<Sprite>("Images/badge.png"));
}

TEST_F(ContentImages, MissingOtherKindOrBrokenGivesNothing) {
  EXPECT_EQ(Resources::Load<Sprite>("Images/missing"), nullptr);
  EXPECT_EQ(Resources::Load<Texture2D>("Data/notes.txt"), nullptr);
  EXPECT_EQ(engine.logs().Count(LogLevel::Error), 0);
  EXPECT_EQ(Resources::Load<Sprite>("Images/broken"), nullptr);
  EXPECT_EQ(engine.logs().Count(LogLevel::Error, "broken"), 1);
  EXPECT_EQ(Resources::Load<Texture2D>("../outside"), nullptr);
}

}  // namespace
