// Resources::LoadAll: every asset of one type in a folder, in a stable order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"

namespace {

// A test asset kind: one number in a ".num" file.
struct NumberAsset {
  // Holds the path exactly as it was passed to Load, without the ".num" ending, which is why the
  // expected lists have no endings.
  std::string path;
  int value = 0;
};

}  // namespace

// Teaches Resources how to load this kind. The specialisation must come before the first use of
// LoadAll with NumberAsset. A path without a ".num" file gives null, as for Songs/cover, which
// exists only as a text file.
template <>
struct engine::ResourceLoader<NumberAsset> {
  static std::shared_ptr<NumberAsset> Load(const std::string& path) {
    auto file = Resources::Locate(path, {".num"});
    if (!file) return nullptr;
    auto text = Resources::ReadText(*file);
    // A file that is found but cannot be read counts as 0. Text that is not a number makes stoi
    // throw.
    return std::make_shared<NumberAsset>(NumberAsset{path, text ? std::stoi(*text) : 0});
  }
};

namespace {

class LoadAll : public ::testing::Test {
 protected:
  void SetUp() override {
    // The content root is shared static state, so the old value is kept and put back in TearDown.
    previous_ = engine::Resources::contentRoot();
    // The test's name is part of the folder name, so the tests of this fixture do not write into
    // each other's folders.
    root_ = std::filesystem::temp_directory_path() /
            ("load_all_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left, since a stray file would change the lists.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "Songs" / "inner");
    std::filesystem::create_directories(root_ / "Empty");
    engine::Resources::set_contentRoot(root_);
  }
  void TearDown() override {
    engine::Resources::set_contentRoot(previous_);
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& path, const std::string& text) { std::ofstream(root_ / path) << text; }
  static std::vector<std::string> Paths(const std::vector<std::shared_ptr<NumberAsset>>& assets) {
    std::vector<std::string> paths;
    for (const auto& asset : assets) paths.push_back(asset->path);
    return paths;
  }

 private:
  std::filesystem::path previous_, root_;
};

TEST_F(LoadAll, GivesTheFolderAssetsOfTheTypeByNameOnEveryCall) {
  // Written in reverse name order, so a result in order of creation would fail the comparison.
  Write("Songs/tutorial.num", "2");
  Write("Songs/song1.num", "1");
  Write("Songs/cover.txt", "not a number asset");
  Write("Songs/inner/deep.num", "3");
  Write("other.num", "4");
  const std::vector<std::string> expected{"Songs/song1", "Songs/tutorial"};
  EXPECT_EQ(Paths(engine::Resources::LoadAll<NumberAsset>("Songs")), expected)
      << "sorted by name; other kinds, sub-folders and other folders left out";
  EXPECT_EQ(Paths(engine::Resources::LoadAll<NumberAsset>("Songs")), expected);
}

TEST_F(LoadAll, AnEmptyMissingOrRefusedFolderGivesNothing) {
  // In turn: a folder with no files, one that does not exist, one that climbs out of the root, and
  // an absolute path. All four give an empty list and not an error the caller must handle.
  for (const char* folder : {"Empty", "Missing", "../Songs", "/tmp"})
    EXPECT_TRUE(engine::Resources::LoadAll<NumberAsset>(folder).empty()) << folder;
}

}  // namespace
