// The install's device id: made once from the random source, kept in the
// data folder's "device_id", read back on the next start, and replaced when
// the file holds no such id.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/store/AppPaths.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

bool IsHexId(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string Kept() {
  std::ifstream in(engine::AppPaths::persistentDataPath() / "device_id");
  std::string text;
  std::getline(in, text);
  return text;
}

// A new start of the same install: nothing held in memory.
std::string Restart() {
  engine::Platform::Get().deviceUniqueIdentifier.clear();
  return engine::Application::deviceUniqueIdentifier();
}

TEST(DeviceIdentifier, IsMadeOnceKeptAndReadBack) {
  engine::testing::HeadlessEngine app;
  const std::string id = Restart();
  EXPECT_TRUE(IsHexId(id)) << id;
  EXPECT_EQ(Kept(), id);
  EXPECT_EQ(Restart(), id) << "read back from the file";
  for (const char* broken : {"", "0123", "0123456789ABCDEF0123456789ABCDEF", "../../etc/passwd"}) {
    std::ofstream(engine::AppPaths::persistentDataPath() / "device_id") << broken;
    const std::string made = Restart();
    EXPECT_TRUE(IsHexId(made)) << broken;
    EXPECT_NE(made, id) << broken;
    EXPECT_EQ(Kept(), made) << broken;
  }
}

TEST(DeviceIdentifier, APlatformThatSetsOneKeepsItAndWritesNothing) {
  engine::testing::HeadlessEngine app;
  engine::Platform::Get().deviceUniqueIdentifier = "d1";
  EXPECT_EQ(engine::Application::deviceUniqueIdentifier(), "d1");
  EXPECT_EQ(Kept(), "");
}

}  // namespace
