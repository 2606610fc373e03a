#pragma once
// SourcePlayback: "play" as the game's sound code means it. The engine
// source's Play starts over (from the start, or from a place set while it
// was stopped); a paused track has to go on where it was, and a playing one
// must not restart. PlayOrResume does both: it resumes a paused source,
// leaves a playing one alone and starts a stopped one.
namespace engine {
class AudioSource;
}

class SourcePlayback {
 public:
  SourcePlayback() = delete;

  static void PlayOrResume(engine::AudioSource& source);
};
