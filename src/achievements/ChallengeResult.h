#pragma once
// ChallengeResult: the outcome of a finished game handed to the result scene.
enum class ChallengeResult { WIN = 0, LOSE = 1, CHALLENGE_BROKEN = 2 };
