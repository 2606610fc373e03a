#pragma once
// TwoPlayerMatch: the state of one two-player battle, handed to its result
// scene through DataTransaction::twoJiverGamePlay. Ending the match is the
// battle controller's business; the match's own EndGame does nothing.
class TwoPlayerMatch {
 public:
  virtual ~TwoPlayerMatch() = default;

  virtual void EndGame() {}
};
