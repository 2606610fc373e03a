#pragma once
// WeekRelationship: the edges of one week in the week graph, by week id.
//   nextWeeksId           the weeks that follow it on the week map; the play
//                         state keeps them sorted by ascending week number
//   previousWeeksId       the weeks that lead to it (stored, read by nothing)
//   nextWeeksIdCanUnlock  the weeks that clearing it unlocks, in unlock
//                         order; the story goes on with the first
// Every id listed must name a week of the play state's week table; the play
// state drops the ones that do not when it builds the graph.
#include <string>
#include <vector>

struct WeekRelationship {
  std::string weekId;
  std::vector<std::string> nextWeeksId;
  std::vector<std::string> previousWeeksId;
  std::vector<std::string> nextWeeksIdCanUnlock;
};
