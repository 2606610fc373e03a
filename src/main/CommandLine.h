#pragma once
// CommandLine: the checks on the game executable's option values. Each
// answers the one line that says why a value is refused (the executable
// prints it and exits with status 2), or nothing when the value is good.
#include <optional>
#include <string>

namespace CommandLine {

// `--seconds`: a finite decimal number of zero or more ("2", "0.5", ".5");
// no sign, exponent, hex form, "nan" or "inf" (a headless run with no end
// would never stop). Sets `seconds` when good.
std::optional<std::string> ParseSeconds(const std::string& text, double& seconds);
// `--seconds` given for a run: 0 means "no limit", which a window run may
// have (its player closes it) but a headless run may not: nothing would ever
// end it.
std::optional<std::string> CheckRunLength(double seconds, bool headless);

// `--data-dir`: a folder that exists or can be made, that takes a new file,
// and where the saved data store can be opened (SQLite refuses, among
// others, paths longer than it takes). An empty value is refused rather than
// read as "the default".
std::optional<std::string> CheckDataFolder(const std::string& folder);

}  // namespace CommandLine
