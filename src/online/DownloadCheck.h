#pragma once
// DownloadCheck: what a downloaded body must satisfy before it may replace
// the file at its path. A body over `maxBodyBytes` (counted after content
// decoding, declared or not) is cut off while it arrives: "Downloaded file
// is too large". A whole, non-empty 2xx body that `accepts` refuses (an
// HTML page from a captive portal, a truncated archive) is a failure,
// "Downloaded file is not valid!". Either way the older file stays as it was.
#include <cstdint>
#include <functional>
#include <string>

#include "app/GameConstants.h"
#include "util/DownloadFailure.h"

struct DownloadCheck {
  static constexpr const char* kNotValid = DownloadFailure::kNotValid;

  // Called with the finished ".part" file; empty: any whole body is taken.
  std::function<bool(const std::string& file)> accepts;
  // Read when the check is made, so a changed tunable applies to the next download.
  uint64_t maxBodyBytes = GameConstants::MAXBDLBYTES;
};
