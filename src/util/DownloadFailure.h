#pragma once
// DownloadFailure: the failure text of a download whose whole body may not
// replace the file it was fetched for (empty, not what the file must hold).
// The downloads of every folder report it alike (DownloadCheck::kNotValid).
namespace DownloadFailure {

constexpr const char* kNotValid = "Downloaded file is not valid!";

}  // namespace DownloadFailure
