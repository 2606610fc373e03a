#pragma once
// ScriptMusicClock: the music time a game controller will judge in the frame
// that is starting. The script player runs before the frame's time step, when
// the music clock still reads the last frame's position; the mixer then mixes
// the new frame's unscaled time at the track's pitch before the controller
// reads the clock. A `music T` tested against this time lets the taps that
// follow it land in the first frame judged at T or later, not a frame after.
class GameController;

namespace engine {
class World;
}

namespace ScriptMusicClock {

// The music time `game` will read in the coming frame of `world`; the time it
// reads now when its music is not playing through an audio source.
float TimeJudgedThisFrame(engine::World& world, GameController& game);

}  // namespace ScriptMusicClock
