#pragma once
// ISinger: anything that sings the notes of a lane. A lane is a chart note
// id (normally 0..7; 4..7 name the same directions as lane & 3).
class ISinger {
 public:
  virtual ~ISinger() = default;
  // A short note is hit.
  virtual void Sing(int lane) = 0;
  // A long note is hit and held.
  virtual void SingLongStart(int lane) = 0;
  // A long note ends.
  virtual void SingLongEnd(int lane) = 0;
  // A note of the lane is missed.
  virtual void MissNote(int lane) = 0;
};
