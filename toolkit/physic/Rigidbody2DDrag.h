#pragma once
// What the 2D body drags share: the turn to a given angle while held, and the release speed.

#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/2d/Joint2D.h"
#include "engine/physics/2d/Rigidbody2D.h"
#include "engine/physics/2d/TargetJoint2D.h"
#include "engine/routine/Routine.h"

namespace game::Rigidbody2DDrag {

/// The shorter signed turn, in degrees (-180..180], from `from` to `to`.
[[nodiscard]] float ShorterTurn(float from, float to);

/// The release velocity: times `multiplier`, then limited to `maxSpeed` when that is above 0.
[[nodiscard]] engine::Vector2 ReleaseVelocity(engine::Vector2 velocity, float multiplier, float maxSpeed);

/// The target joint of `owner` (added on first use, its target then left where it is set), set
/// up and switched on to pull the owner's point at `pick` (world) toward `pick`.
engine::TargetJoint2D* PrepareTargetJoint(engine::Ref<engine::TargetJoint2D>& joint, engine::GameObject& owner,
                                          engine::Vector2 pick, float maxForce, float dampingRatio, float frequency);

/// What every release does to the body: the gravity scale and rotation lock back, the joint (if
/// any) off, the velocity through ReleaseVelocity.
void RestoreOnRelease(engine::Rigidbody2D& body, float gravityScale, engine::Joint2D* joint, bool freezeRotation,
                      float velocityMultiplier, float maxSpeed);

/// On each physics step from the next one: turns the body by a physics rotation move from its
/// angle at the start toward `angle` the shorter way, eased by `ease` over `duration` seconds
/// of physics time. Ends, without snapping, when the time is up or `isDragging` turns false.
[[nodiscard]] engine::Routine IERotateToSpecificAngle(engine::Ref<engine::Rigidbody2D> body, float angle,
                                                      float duration, engine::AnimationCurve ease,
                                                      std::function<bool()> isDragging);

}  // namespace game::Rigidbody2DDrag
