// A drag sends several events in one frame (begin, the end of a press that someone else's drag
// took, the drag itself); a handler of any of them may destroy the objects the next ones go to.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EventsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;
using Lines = std::vector<std::string>;

/// Destroys `victim` at once the first time its event arrives.
class Destroyer : public Behaviour {
public:
    GameObject* victim = nullptr;

protected:
    void DestroyVictim() {
        if (victim) Object::DestroyImmediate(std::exchange(victim, nullptr));
    }
};
class DestroysOnBeginDrag : public Destroyer, public IBeginDragHandler {
    void OnBeginDrag(PointerEventData&) override { DestroyVictim(); }
};
class DestroysOnUp : public Destroyer, public IPointerUpHandler {
    void OnPointerUp(PointerEventData&) override { DestroyVictim(); }
};

// A button inside a scroll view: the press goes to the button, the drag to the scroll view.
struct ScrollAndButton {
    World world;
    Camera* camera = MainCamera2D();
    EventLog log;
    GameObject* scroll = GameObject::Create("Scroll");
    GameObject* button =
        AddSpriteWithCollider("Button", {0, 0, 0}, 0, scroll->transform())->gameObject();

    ScrollAndButton() {
        EventSystem::current();
        Record<DragRecorder>(scroll, log);
        Record<PressRecorder>(button, log);
    }
};

TEST(DestroyedWhileDragging, LaterSendsOfTheFrameSkipWhatAnEarlierOneDestroyed) {
    struct Case {
        const char* name;
        std::function<void(ScrollAndButton&)> arm;
        Lines expected;
        bool dragHasNoPress;  // the drags report no press object
    };
    const Case cases[] = {
        {"the scroll view destroys itself as the drag begins",
         [](ScrollAndButton& t) { t.scroll->AddComponent<DestroysOnBeginDrag>()->victim = t.scroll; },
         {"Scroll potential-drag", "Button down", "Scroll begin-drag"}, false},
        {"the scroll view destroys the button as the drag begins",
         [](ScrollAndButton& t) { t.scroll->AddComponent<DestroysOnBeginDrag>()->victim = t.button; },
         {"Scroll potential-drag", "Button down", "Scroll begin-drag", "Scroll drag", "Scroll drag",
          "Scroll end-drag"},
         true},
        {"the button destroys the scroll view as its press ends",
         [](ScrollAndButton& t) { t.button->AddComponent<DestroysOnUp>()->victim = t.scroll; },
         {"Scroll potential-drag", "Button down", "Scroll begin-drag", "Button up"}, false},
        {"nothing is destroyed",
         [](ScrollAndButton&) {},
         {"Scroll potential-drag", "Button down", "Scroll begin-drag", "Button up", "Scroll drag",
          "Scroll drag", "Scroll end-drag"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollAndButton t;
        c.arm(t);
        LogCapture capture;
        t.world.Drag({At(0, 0), At(0, 0.3f), At(0, 0.4f)});
        EXPECT_EQ(t.log.lines, c.expected);
        EXPECT_EQ(capture.CountLevel(LogLevel::Error), 0u);
        if (c.dragHasNoPress) EXPECT_EQ(t.log.First("Scroll drag").pointerPress, nullptr);
    }
}

}  // namespace
}  // namespace engine::test
