// Which file ids may become file names.
#include <gtest/gtest.h>

#include "util/SafeFileId.h"

// Accepted ids hold ASCII letters, digits, underscores, hyphens and inner dots, 1 to 64 characters
// long.
TEST(SafeFileId, OnlyPlainNamesPass) {
  struct Case {
    std::string id;
    bool safe;
  };
  // The last id is given its length of 3, which keeps the zero byte inside. Built from the plain
  // literal it would stop at "a".
  const Case cases[] = {{"song1", true},
                        {"Song_2-b.v3", true},
                        {std::string(64, 'a'), true},
                        {std::string(65, 'a'), false},
                        {"", false},
                        {".hidden", false},
                        {"..", false},
                        {"../x", false},
                        {"a/b", false},
                        {"a\\b", false},
                        {"a b", false},
                        {"a%2e", false},
                        {"caf\xc3\xa9", false},
                        {std::string("a\0b", 3), false}};
  for (const Case& c : cases) EXPECT_EQ(SafeFileId::IsSafe(c.id), c.safe) << "'" << c.id << "'";
}
