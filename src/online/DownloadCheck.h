#pragma once
// DownloadCheck: what a downloaded body must satisfy before it may replace
// the file at its path. A whole, non-empty 2xx body that `accepts` refuses
// (an HTML page from a captive portal, a truncated archive) is a failure,
// "Downloaded file is not valid!", and the older file stays as it was.
#include <functional>
#include <string>

struct DownloadCheck {
  static constexpr const char* kNotValid = "Downloaded file is not valid!";

  // Called with the finished ".part" file; empty: any whole body is taken.
  std::function<bool(const std::string& file)> accepts;
};
