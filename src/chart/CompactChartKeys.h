#pragma once
// The keys of the compact chart format. Each of the fifteen abbreviated
// keys may also be written as its two-character abbreviation, and a file
// may mix both forms; the others are always written in full. Keys marked
// "carried" are part of the format but change nothing in the game.
#include <array>

#include "chart/ChartReader.h"

namespace compact_keys {

inline constexpr ChartKey kSinger{"singer", "a1"};          // carried
inline constexpr ChartKey kStartTime{"start_time", "b1"};
inline constexpr ChartKey kMinLength{"min_length", "c1"};
inline constexpr ChartKey kMaxLength{"max_length", "d1"};   // carried
inline constexpr ChartKey kNumNote{"num_note", "e1"};
inline constexpr ChartKey kMustHitSection{"mustHitSection", "f1"};
inline constexpr ChartKey kTrack{"track_1", "g1"};
inline constexpr ChartKey kNoteId{"note_id", "h1"};
inline constexpr ChartKey kSubSizeY{"sub_size_y", "i1"};    // carried
inline constexpr ChartKey kSizeY{"size_y", "k1"};           // carried
inline constexpr ChartKey kExtraNotes{"extra_notes", "l1"}; // carried
inline constexpr ChartKey kLength{"length", "n1"};
inline constexpr ChartKey kNotes{"notes", "o1"};
inline constexpr ChartKey kNum{"num", "p1"};                // carried
inline constexpr ChartKey kNoteTag{"note_tag", "q1"};

inline constexpr ChartKey kBpm{"bpm", ""};
inline constexpr ChartKey kSpeedOffset{"speed_offset", ""};
inline constexpr ChartKey kMidi{"midi", ""};
// Segment keys that are carried.
inline constexpr ChartKey kEndTime{"end_time", ""};
inline constexpr ChartKey kSpeed{"speed", ""};
inline constexpr ChartKey kOffsetTime{"offset_time", ""};
inline constexpr ChartKey kSegmentName{"segment_name", ""};
inline constexpr ChartKey kVol{"vol", ""};

// The fifteen keys that have an abbreviation, in the format's table order.
inline constexpr std::array<ChartKey, 15> kAbbreviated{
    kSinger, kStartTime, kMinLength, kMaxLength, kNumNote, kMustHitSection, kTrack, kNoteId,
    kSubSizeY, kSizeY, kExtraNotes, kLength, kNotes, kNum, kNoteTag};

}  // namespace compact_keys
