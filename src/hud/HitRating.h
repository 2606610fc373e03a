#pragma once
// HitRating: the judgement of a touched note; a miss is counted apart.
enum class HitRating { PERFECT = 0, GOOD = 1, COOL = 2, BAD = 3 };
