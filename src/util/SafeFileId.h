#pragma once
// SafeFileId: whether an id that arrives with downloaded data (song ids,
// file ids, week ids) may become part of a file name or path. Such ids
// build paths under the data folder that are later read and deleted, so
// only a small fixed set passes: 1 to 64 characters of A-Z, a-z, 0-9, "_",
// "-" and ".", not starting with "." (which also rules out "." and "..").
// No separator, no control character, nothing that a file system could
// read as a drive or a parent folder.
#include <string_view>

namespace SafeFileId {

bool IsSafe(std::string_view id);

}  // namespace SafeFileId
