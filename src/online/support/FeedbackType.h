#pragma once
// FeedbackType: the kinds of feedback a player can send. The numbers travel
// in the feedback's "type"; the names are the feedback panel's drop-down
// labels, in this order, so that an option's position is its kind.
#include <array>
#include <cstdint>
#include <string_view>

enum class FeedbackType : int32_t { Others = 0, Bug = 1, NewFeature = 2 };

inline constexpr std::array<std::string_view, 3> kFeedbackTypeNames{"Others", "Bug", "NewFeature"};
