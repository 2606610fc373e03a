#pragma once
// ChartLoadReport: what the last chart load of a LevelData did, readable
// after Init (and after a direct LoadV1 or LoadV2).
//
//   source    where the chart text came from: "stage" (the stage's
//             built-in charts, or the text asset given to Init), "download"
//             (the data-folder file), "resource" (the built-in chart
//             resource), "tutorial" (the fallback "Level/tutorial") or
//             "none" (nothing usable: the chart is empty);
//   error     why the chart is empty; "" when the chart loaded;
//   refused   the error names a value out of its range (ChartRanges);
//   warnings  repairs made while reading (a value put in its range, a note
//             dropped, a note count that differs from the notes present) and the
//             sources passed over because their text was not a chart (or,
//             for a download, a chart without notes).
#include <string>
#include <vector>

struct ChartLoadReport {
  std::string source = "none";
  std::string error;
  bool refused = false;
  std::vector<std::string> warnings;

  bool ok() const { return error.empty(); }
};
