#pragma once
// RestServerStage: the REST backend's service stage, whose upper-case name
// is a label of the callback host.
#include <string_view>

enum class RestServerStage { LIVE = 0, PREVIEW = 1 };

constexpr std::string_view RestServerStageName(RestServerStage stage) {
  return stage == RestServerStage::PREVIEW ? "PREVIEW" : "LIVE";
}
