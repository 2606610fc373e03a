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

// `--data-dir`: a folder that exists or can be made, and that takes a new
// file. An empty value is refused rather than read as "the default".
std::optional<std::string> CheckDataFolder(const std::string& folder);

}  // namespace CommandLine
