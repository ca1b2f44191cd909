#pragma once
// The star flight of the template "StarRewardFlyVFX": from where a star was collected, out and up
// along a curve to the display's star counter; it refreshes the counter and destroys itself when
// it lands.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"

namespace game {

class StarFlyController : public engine::Behaviour {
public:
    /// The trail effect.
    engine::Ref<engine::GameObject> parStarFly;
    /// The moving element, placed in the display's coordinates.
    engine::Ref<engine::RectTransform> starFlyParent;
    /// The star picture inside it.
    engine::Ref<engine::RectTransform> rectStar;

    /// `v3Start` a world point of the room, `v3Target` the counter's world position.
    void Init(engine::Vector3 v3Start, engine::Vector3 v3Target);
    /// Completes once the path move has started; `v3Start` in display coordinates.
    engine::Task<> FlyOutAndUpAsync(engine::Vector3 v3Start, engine::Vector3 v3Target);
    /// A world point of the room as an anchored position of the display, through the main
    /// (orthographic) camera and the screen's integer half sizes in pixels.
    [[nodiscard]] static engine::Vector2 ConverPostToAnchorPos(engine::Vector2 position);
};

}  // namespace game
