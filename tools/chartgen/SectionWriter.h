#pragma once
// SectionWriter: prints a chart in the section format: one "song" object
// with the header and one section per section of the chart, its notes as
// rows [time ms, id, hold ms] or, for a tagged note, [time ms, id, hold ms,
// tag]. A tempo section has "changeBPM" and hands its tempo to its first
// row, which is its earliest note.
#include <string>

#include "Chart.h"

namespace chartgen {

std::string WriteSection(const Chart& chart);

}  // namespace chartgen
