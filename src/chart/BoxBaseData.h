#pragma once
// BoxBaseData: one note of a chart. The chart readers make one per note of
// the file; the list building copies each into the working list; the note
// mapping and the voice marks change it; during play it is handed out,
// spawned and sung.
//
// Notes are shared: every list holds std::shared_ptr<BoxBaseData>, so a
// change made through one holder (a side flip, a mapped id, a generated
// mark) is seen by all of them. The copy constructor makes a new,
// independent note with every field copied in declaration order; the
// mapping item stays shared with the mapping asset.
//
// In these names Bf is the player's side and Op the opponent's.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class NoteMappingItem;

class BoxBaseData {
 public:
  // A note whose box is drawn at least this long (world units) is a long
  // note; a shorter box is drawn as a single note.
  static constexpr float kLongBoxSize = 2.8f;

  BoxBaseData() = default;
  BoxBaseData(const BoxBaseData&) = default;
  BoxBaseData& operator=(const BoxBaseData&) = default;

  // Note number; its remainder by 4 is the lane. Ids 4 to 7 may be moved
  // to the other side by the stage; a negative id is never spawned.
  int32_t note_id = 0;
  // True for the player's note, false for the opponent's.
  bool mustHitSection = false;
  // The note lies in a section sung by the stage's third character.
  bool gfSection = false;
  // Which of a side's characters sings the note and which mapping item and
  // special look apply. None until a reader sets it ("" when the chart
  // gives none); none and "" are different tags.
  std::optional<std::string> note_tag;
  // Seconds the note is held; 0 for a tap.
  float length = 0;
  // Seconds from the start of the song.
  float start_time = 0;
  // Tempo that takes effect at start_time; 1 or more starts a new tempo
  // interval, anything else is no change.
  int32_t bpm = -1;
  // The note's key (MIDI number): what a singer or the note sound plays.
  int32_t midi = 0;
  // Handed out for spawning or singing (or passed by a time skip); never
  // handed out again.
  bool isGenerate = false;
  bool isPlayed = false;
  // The note mapping asked that the note not be played.
  bool isSkip = false;
  // A mapping item has been applied.
  bool isMapped = false;
  // Voice chart marks: which side's character sings this note.
  bool isBfVoice = false;
  bool isOpVoice = false;
  // The mapping item applied last, shared with the mapping asset.
  std::shared_ptr<NoteMappingItem> mappingItem;
  // Diagnostic text about the voice marks.
  std::string voiceDebugInfo;

  // A hold: strictly positive length.
  bool IsLongNote() const { return length > 0; }
  float end_time() const { return start_time + length; }
};
