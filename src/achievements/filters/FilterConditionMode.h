#pragma once
// FilterConditionMode: how a multiple filter joins its targets' answers;
// stored by number in data files, so other numbers can arrive and are
// answered as no match.
#include <cstdint>

enum class FilterConditionMode : int32_t { AND = 0, OR = 1 };
