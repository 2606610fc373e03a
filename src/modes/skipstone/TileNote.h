#pragma once
// TileNote: one note of the Skipstone mode, on the player's side (a platform
// of the road) or the opponent's (sung as the music passes it).
//
// The level data's list holds the notes of the loaded chart by shared_ptr,
// and so does every platform that stands for one; no note is removed from
// the list during a game. `prev` and `next` link the notes of one list
// (weakly, so the list frees them) in the order the chart gave them with
// every split hold in its place (the "expanded" order), which `index`
// numbers; the list itself is in time order, so where a hold reaches past
// the notes after it the two orders differ.
#include <memory>
#include <string>

namespace Skipstone {

struct TileNote {
  TileNote(int index, float time) : index(index), time(time) {}
  TileNote(int index, float time, int noteId, bool mustHit, float length, std::string tag)
      : index(index), time(time), noteId(noteId), mustHit(mustHit), length(length), tag(std::move(tag)) {}

  int index = 0;
  float time = 0;  // seconds of song time
  // Handed out or passed over by the music controller.
  bool isTaken = false;
  int noteId = 0;  // the icon and the sing direction are noteId mod 4
  bool mustHit = false;
  float length = 0;  // seconds; every piece of a split hold has the whole hold's
  bool isHoldPart = false;  // a piece of a split hold after its first
  bool isHoldEnd = false;   // the last piece of a split hold
  std::string tag;
  std::weak_ptr<TileNote> prev;
  std::weak_ptr<TileNote> next;
  // The game controller has run this note's camera-focus check.
  bool isLineHandled = false;
};

}  // namespace Skipstone
