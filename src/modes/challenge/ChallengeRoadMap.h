#pragma once
// ChallengeRoadMap: the authored road map of challenges, read from
// "challenges/ChallengeRoadMap" (kResourcePath). `start` is its first
// challenge; the challenges' next links make the map.
//
// The file shares the achievement files' format through AchievementDataReader:
// a `filters` table, then `challengeAchievements` (kind
// "ChallengeAchievement": the achievement fields plus `songFilter` (a filter
// id), `difficultMode` and `gameModes`, by name or number) and `challenges`
// (kinds "GeneralChallenge" and "EmptyChallenge": `id`,
// `challengeAchievements` and `nextChallenges` by id, null for a missing
// entry), and `start` (a challenge id). One id is one shared object.
//
// Bad data loses only what it must:
//  - an id no entry has: "Road map: unknown challenge|achievement|filter
//    <id>", and the reference counts as a missing entry;
//  - a challenge achievement holding a counting filter, directly or inside
//    a combined, or or multiple filter (its description cannot be read):
//    "Road map: challenge achievement <id> holds counting filter <id of the
//    counting filter>", and it is left out of its challenges;
//  - a next link back onto the path that leads to it: "Road map: link from
//    <id> to <id> makes a cycle", and the link is dropped;
//  - no `start`, text that does not parse, or a challenge achievement
//    without `songFilter`: the whole file is refused with one error and the
//    map has no start (an empty map).
#include <memory>
#include <string>

#include "engine/scene/Resources.h"
#include "modes/challenge/BaseChallenge.h"

class ChallengeRoadMap {
 public:
  static constexpr const char* kResourcePath = "challenges/ChallengeRoadMap";

  const std::shared_ptr<BaseChallenge>& StartChallenge() const { return start; }

  // The map of a file's text; `source` names it in errors. Never null.
  static std::shared_ptr<ChallengeRoadMap> Read(const std::string& text, const std::string& source);

  std::shared_ptr<BaseChallenge> start;
};

namespace engine {
template <>
struct ResourceLoader<ChallengeRoadMap> {
  // None for a missing path; a refused file gives an empty map.
  static std::shared_ptr<ChallengeRoadMap> Load(const std::string& path);
};
}  // namespace engine
