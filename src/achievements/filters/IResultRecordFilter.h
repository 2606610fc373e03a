#pragma once
// IResultRecordFilter: a filter on the numbers of a game's record, as a
// challenge asks it: during play whether the running record already rules it
// out and its coloured line for the record so far, after the song the same
// line for the finished game. Broken is not the opposite of a match: a
// condition that more play can still meet is not broken.
#include <memory>
#include <string>

class GameResultRecord;
class GameResultActivity;

class IResultRecordFilter {
 public:
  virtual ~IResultRecordFilter() = default;
  virtual bool IsBroke(const GameResultRecord& matchRecorder) = 0;
  virtual std::string LiveUpdate(const GameResultRecord& matchRecorder) = 0;
  // The live line after what `out` holds; a filter whose numbers change in
  // play writes it there directly, so a kept string needs no new storage.
  virtual void AppendLiveUpdate(const GameResultRecord& matchRecorder, std::string& out) {
    out += LiveUpdate(matchRecorder);
  }
  // Green when the filter's own Match accepts `context`. Raises
  // std::invalid_argument without a context.
  virtual std::string EndUpdate(const std::shared_ptr<GameResultActivity>& context) = 0;
};
