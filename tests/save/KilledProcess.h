#pragma once
// Runs `write` in a forked child on a data folder and then kills the child
// with SIGKILL, so no Save(), destructor or exit handler runs: what the next
// process finds is what a crash leaves behind.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/store/AppPaths.h"
#include "engine/testing/HeadlessEngine.h"

namespace crashtest {

inline std::filesystem::path MakeFolder(const std::string& prefix) {
  std::string pattern = "/tmp/" + prefix + "-XXXXXX";
  const char* made = ::mkdtemp(pattern.data());
  return made ? std::filesystem::path(made) : std::filesystem::path();
}

inline void WriteThenKill(const std::filesystem::path& folder, const std::function<void()>& write) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::testing::HeadlessEngine app;
    const std::filesystem::path own = app.dataFolder();
    engine::AppPaths::SetPersistentDataPath(folder);
    write();
    std::filesystem::remove_all(own);  // the fixture's own folder: its destructor never runs
    ::raise(SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

}  // namespace crashtest
