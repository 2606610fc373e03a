#pragma once
// VideoPlayer: plays a local video file into a texture.
//
// Decoding runs on a worker thread (VideoDecodeThread) a few frames ahead;
// once per frame, at the AfterTime stage (VideoPlayerService), the player
// advances its clock and copies the frame due at its time into
// targetTexture(). Frames the clock has passed are dropped. Every event is
// raised there, on the main thread, never inside the call that caused it.
//
// Clock: the player's own, advanced by the frame's scaled delta time (or the
// unscaled one, see timeSource) times playbackSpeed, so a game paused with a
// time scale of 0 pauses its videos. It starts the frame after the first
// picture is in the texture (waitForFirstFrame) and holds still while a seek
// lands. Code that wants the video in step with a sound starts and pauses
// both together; the video's own sound track is not played.
//
// Headless runs (no backend, or the headless one) wait for the decoder each
// frame, so the picture is exact on the virtual clock and tests are
// deterministic; with a real window the player never blocks: a late frame is
// shown late or skipped.
//
// Life cycle:
//   Prepare()  opens the file; prepareCompleted and isPrepared once the first
//              picture is in the texture (at time(), 0 unless set before).
//   Play()     prepares when needed and plays; started when the clock starts
//              (after each Play from a pause or stop). isPlaying is true from
//              Play (while preparing too) until Pause, Stop, the end or an error.
//              After the end of a video that does not loop it starts over.
//   Pause()    holds the clock (prepares when needed, showing the first picture).
//   Stop()     ends playback and releases the decoder; time goes back to 0.
//   set_time   seeks: time() reads the target at once; the picture at the
//              target, then seekCompleted, follow. Clamped to [0, length].
//   End        loopPointReached at the end of the video; a looping video goes
//              on from the start, another stops with its last picture showing.
//   Failure    a missing, unreadable or undecodable file (or a url that is not
//              a local file) raises errorReceived with the reason and logs it;
//              isPrepared stays false.
// A player on an inactive object, or a disabled one, holds still.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoEvent.h"

namespace engine {

class VideoDecodeThread;
struct VideoFrame;

enum class VideoTimeSource { GameTime, UnscaledGameTime };

class VideoPlayer final : public Component {
  ENGINE_COMPONENT(VideoPlayer)

 public:
  VideoPlayer();
  // A copy has the settings, not the playback state, the listeners or the texture.
  VideoPlayer(const VideoPlayer& other);
  ~VideoPlayer() override;

  // A local file path or file:// URL. Changing it stops the current video.
  const std::string& url() const { return url_; }
  void set_url(std::string url);

  // Plays when the component starts (when a url is set by then).
  bool playOnAwake = true;
  // The clock waits for the first picture (else it starts at once and the
  // first pictures may be skipped on a slow machine).
  bool waitForFirstFrame = true;
  // Raise frameReady for every picture put into the texture.
  bool sendFrameReadyEvents = false;
  VideoTimeSource timeSource = VideoTimeSource::GameTime;
  // The camera whose view the picture belongs to (a stage backdrop). The
  // player only fills targetTexture(); whatever draws the picture reads
  // this to know where.
  Ref<Camera> targetCamera;

  bool isLooping() const { return looping_; }
  void set_isLooping(bool looping);
  // Late frames are skipped to keep up with the clock; when off, every frame
  // is shown and the clock waits for the decoder instead.
  bool skipOnDrop() const { return skipOnDrop_; }
  void set_skipOnDrop(bool skip);
  float playbackSpeed() const { return speed_; }
  void set_playbackSpeed(float speed);  // negative is taken as 0

  void Prepare();
  void Play();
  void Pause();
  void Stop();

  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_; }

  // Seconds into the video.
  double time() const { return time_; }
  void set_time(double seconds);
  // Known once the file is open (before that, 0).
  double length() const { return info_.length; }
  int64_t frameCount() const { return info_.frameCount; }
  double frameRate() const { return info_.frameRate; }
  int width() const { return info_.width; }
  int height() const { return info_.height; }
  // Index of the picture in the texture; -1 before the first.
  int64_t frame() const { return frame_; }

  // Sized to the video once it is open; the same texture for the player's life.
  const std::shared_ptr<Texture2D>& targetTexture() const { return texture_; }

  VideoEvent<VideoPlayer&> started;
  VideoEvent<VideoPlayer&> prepareCompleted;
  VideoEvent<VideoPlayer&> loopPointReached;
  VideoEvent<VideoPlayer&> seekCompleted;
  VideoEvent<VideoPlayer&, const std::string&> errorReceived;
  VideoEvent<VideoPlayer&, int64_t> frameReady;

  // VideoPlayerService use: one step of `delta` seconds on the main thread.
  void Advance(double delta, bool waitForDecoder);

  void RemapReferences(const CloneMap& map) override { map.Remap(targetCamera); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Continue: go on with this frame's step; Wait: the decoder is not there
  // yet; Halt: stop here (failed, destroyed, or a listener changed the state).
  enum class Step { Continue, Wait, Halt };
  Step ReadInfo(bool wait);
  Step Land(bool wait);
  Step ShowDueFrames(bool wait);
  Step ReachEnd(bool wait);
  Step ShowFrame(VideoFrame& frame);
  // Decodes again from `seconds` as a new serial; user seeks raise seekCompleted.
  void RestartAt(double seconds, bool raiseSeekCompleted);
  void Fail(const std::string& message);
  void ReleaseDecoder();
  double EndOfLoop() const;
  bool StillCurrent(uint64_t serial) const;

  std::string url_;
  bool looping_ = false;
  bool skipOnDrop_ = true;
  float speed_ = 1;
  std::shared_ptr<Texture2D> texture_;

  std::unique_ptr<VideoDecodeThread> decoder_;
  std::vector<VideoFrame> dropped_;  // ShowDueFrames' frames given up, kept across steps
  std::string pendingError_;  // raised at the next step
  VideoInfo info_;
  bool infoKnown_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool startedRaised_ = false;
  bool atEnd_ = false;
  bool landingPending_ = false;    // the next picture of `serial_` is shown on arrival
  bool seekLanding_ = false;       // the landing is a seek's: the clock waits for it
  bool raiseSeekCompleted_ = false;
  bool endAtFront_ = false;        // the decoder's end marker for this loop is next
  uint64_t serial_ = 0;
  int loop_ = 0;
  double time_ = 0;
  double shownPts_ = -1;
  int shownLoop_ = -1;
  int64_t frame_ = -1;
  bool lateLogged_ = false;
};

}  // namespace engine
