/*
 * Copies the current player at construction; later changes to that player don't reach the request.
 */
#include "online/PostGameModeScoreRequest.h"

#include "engine/core/World.h"

PostGameModeScoreRequest::PostGameModeScoreRequest() {
  if (engine::World::Current()) player = GamePlayer::CurrentPlayer();
}
