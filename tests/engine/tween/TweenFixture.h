/*
 * Supplies the base class that the tween tests alias as their suite name, bringing in the tween
 * headers so that a test can build objects, start tweens and advance time with a few short calls.
 */
#pragma once
// A fresh world per test, with transforms to animate and frames of 0.1 s.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenControl.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/ValueTweens.h"

namespace engine::test {

class TweenFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 0.1;

    // Returns a plain pointer into the created object, which tests use until they destroy that
    // object.
    Transform* MakeTransform(const std::string& name = "item", Vector3 position = Vector3::zero()) {
        Transform* transform = GameObject::Create(name)->transform();
        transform->SetPosition(position);
        return transform;
    }
    // Step(3) plays three separate updates of 0.1 s, not one of 0.3 s.
    void Step(int frames = 1) { world.StepFrames(frames, kStep); }

    testing::World world;
};

}  // namespace engine::test
