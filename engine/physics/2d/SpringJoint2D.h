#pragma once
// Holds two anchor points at a distance with a spring (a Box2D distance joint). Without a
// connected body the second anchor is a fixed world point.

#include "engine/physics/2d/AnchoredJoint2D.h"

namespace engine {

class SpringJoint2D final : public AnchoredJoint2D {
public:
    /// Rest length, world units.
    float distance = 1;
    /// Hertz of the spring; 0 holds the distance rigidly.
    float frequency = 1;
    /// 0 oscillates freely; 1 is critically damped.
    float dampingRatio = 0;

    /// When set (the default), `distance` becomes the anchors' present distance whenever the
    /// joint is made or its connected body replaced.
    [[nodiscard]] bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool value) { autoConfigureDistance_ = value; }

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& other) override;
    void UpdateJoint(b2Joint& joint) override;
    bool TakeRebuildChanges() override;
    void OnConnectedBodyChanged() override;

private:
    bool autoConfigureDistance_ = true;
    Vector2 builtAnchor_;
    Vector2 builtConnectedAnchor_;
};

}  // namespace engine
