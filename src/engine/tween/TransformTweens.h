#pragma once
// Tween shortcuts for Transform and RectTransform: moves, scales, rotations,
// shakes and punches. Each tween has the transform as its target, so it is
// dropped when the transform's object is destroyed.
//
// Single-axis tweens (DoMoveX ...) write only their axis and keep whatever
// the other axes hold at each step. Shakes and punches move around the
// value the property has when they start and end exactly on it. Shakes and
// punches of position work on the local position; rotations are Euler
// angles in degrees (only z turns the 2D plane).
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

Tween DoMove(Transform* transform, Vec3 to, float duration);
Tween DoMoveX(Transform* transform, float to, float duration);
Tween DoMoveY(Transform* transform, float to, float duration);
Tween DoMoveZ(Transform* transform, float to, float duration);
Tween DoLocalMove(Transform* transform, Vec3 to, float duration);
Tween DoLocalMoveX(Transform* transform, float to, float duration);
Tween DoLocalMoveY(Transform* transform, float to, float duration);
Tween DoLocalMoveZ(Transform* transform, float to, float duration);

Tween DoAnchorPos(RectTransform* rect, Vec2 to, float duration);
Tween DoAnchorPosX(RectTransform* rect, float to, float duration);
Tween DoAnchorPosY(RectTransform* rect, float to, float duration);
Tween DoSizeDelta(RectTransform* rect, Vec2 to, float duration);

// Local scale.
Tween DoScale(Transform* transform, Vec3 to, float duration);
Tween DoScale(Transform* transform, float to, float duration);  // all three axes
Tween DoScaleX(Transform* transform, float to, float duration);
Tween DoScaleY(Transform* transform, float to, float duration);

// World (DoRotate) or local (DoLocalRotate) Euler angles.
Tween DoRotate(Transform* transform, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween DoLocalRotate(Transform* transform, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);

// Shakes: `strength` per axis (a float shakes all three axes alike),
// `vibrato` swings per second, `randomness` 0..180 degrees of change of
// direction between swings, `fadeOut` shrinks the swings to nothing.
Tween DoShakePosition(Transform* transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DoShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DoShakeRotation(Transform* transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DoShakeRotation(Transform* transform, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DoShakeScale(Transform* transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DoShakeScale(Transform* transform, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);

// Punches: a kick of `punch` that swings back to rest; `elasticity` 0..1.
Tween DoPunchPosition(Transform* transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DoPunchScale(Transform* transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DoPunchRotation(Transform* transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

namespace tweening {
// End angles taking the short way round from `start` on each axis.
Vec3 ShortestRotation(Vec3 start, Vec3 end);
}  // namespace tweening

}  // namespace engine
