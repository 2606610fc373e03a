#pragma once
// Hands work from other threads (audio, decoders, SDK-like callbacks) to the
// main thread. Posted callbacks run at the start of the next frame, in order.
#include <functional>

namespace engine {

void PostToMainThread(std::function<void()> callback);

// World use: runs every callback posted so far, on the calling (main) thread.
void DrainMainThreadQueue();
// Drops callbacks posted for an earlier world.
void ClearMainThreadQueue();

}  // namespace engine
