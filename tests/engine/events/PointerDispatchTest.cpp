// What the event system sends where: presses, drags, releases and clicks, enter and exit, on UI
// elements and on 2D and 3D colliders, for one finger or several.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/3d/BoxCollider.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace engine::test {
namespace {

using testing::World;
using Lines = std::vector<std::string>;

/// The lines without enter and exit, which several tests do not look at.
Lines WithoutHover(const Lines& lines) {
    Lines out;
    // Only the exact words are dropped, so this is meant for what log.Of returns, where the
    // object's name is already gone. OnMouseEnter and OnMouseExit stay, and the order of the rest
    // is kept.
    for (const std::string& l : lines)
        if (l != "enter" && l != "exit") out.push_back(l);
    return out;
}

struct PointerDispatch : ::testing::Test {
    // Members are built in the order they are declared, so the world exists before the camera and
    // the event system are made in it.
    World world;
    Camera* camera = MainCamera2D();
    EventSystem* events = EventSystem::current();
    InputDriver& input = InputDriver::Current();
    EventLog log;

    // T picks which events the object handles, and with that which objects can be press or drag
    // targets. A test about clicks alone passes PressRecorder so that no drag lines mix in.
    template <typename T = FullRecorder>
    GameObject* Piece(const char* name, float x, float y = 0) {
        GameObject* go = AddSpriteWithCollider(name, {x, y, 0})->gameObject();
        Record<T>(go, log);
        return go;
    }
    /// Presses at the first point, moves through the others one frame each, lifts at the last.
    void DragThrough(const std::vector<Vector2>& worldPath) {
        // The points are in world units, while the world's Drag takes screen pixels, so each one
        // goes through At first.
        std::vector<Vector2> screen;
        for (Vector2 p : worldPath) screen.push_back(At(p.x, p.y));
        world.Drag(screen);
    }
};

TEST_F(PointerDispatch, APressThatStartsOnAButtonNeverReachesTheColliderBelow) {
    GameObject* sprite = Piece("Sprite", 0, 0);
    sprite->transform()->SetLocalScale({3, 3, 1});  // 576 pixels, wider than the button
    // Both recorders write to the same log, so the expected lists also fix how the mouse hooks and
    // the pointer events interleave.
    Record<MouseHookRecorder>(sprite, log);
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Button", canvas->transform(), Square(200));
    int clicks = 0;
    image->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    world.Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.lines, Lines{});

    // Off the button onto the sprite, lifted there: the sprite only sees the finger pass.
    DragThrough({{0, 0}, {0, 0.5f}, {0, 1}, {0, 1.2f}});
    // At 192 pixels a unit the button reaches 100 pixels from the centre and the sprite 288. The
    // point at 0.5 (96 pixels) is still on the button, and those at 1 and 1.2 (192 and about 230
    // pixels) are on the sprite alone. The press belongs to the button, so lifting there clicks
    // neither.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.Of("Sprite"), (Lines{"OnMouseEnter", "enter", "OnMouseExit", "exit"}));

    // The same tap with the button letting taps through goes to the sprite.
    log.Clear();
    image->raycastTarget = false;
    world.Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    // In each frame the mouse hooks run before the pointer events: enter and down hooks, then
    // potential-drag and down; on release the three closing hooks, then up and click.
    EXPECT_EQ(WithoutHover(log.Of("Sprite")),
              (Lines{"OnMouseEnter", "OnMouseDown", "potential-drag", "down", "OnMouseUpAsButton",
                     "OnMouseUp", "OnMouseExit", "up", "click"}));
}

TEST_F(PointerDispatch, DragEventsGoToTheObjectThePressBeganOnWhereverTheFingerGoes) {
    GameObject* piece = Piece("Piece", 0);
    Piece("Other", 2.1f);
    // Each step is 134.4 pixels, more than the piece's half width of 96, so the first move already
    // leaves it and exit comes before begin-drag. Other covers 1.6 to 2.6, so of all the points
    // only 2.1 lands on it.
    DragThrough({{0, 0}, {0.7f, 0}, {1.4f, 0}, {2.1f, 0}, {2.8f, 0}, {3.5f, 0}, {4.2f, 0}});

    EXPECT_EQ(log.Of("Piece"),
              (Lines{"enter", "potential-drag", "down", "exit", "begin-drag", "drag", "drag",
                     "drag", "drag", "drag", "drag", "up", "end-drag"}));
    EXPECT_EQ(log.Of("Other"), (Lines{"enter", "exit"}))
        << "passing over an object sends it no drag";

    const Vector2 pressed = At(0, 0);
    size_t drags = 0;
    // log.data runs parallel to log.lines: entry i holds the event data as it was when line i was
    // written.
    for (size_t i = 0; i < log.lines.size(); ++i) {
        if (log.lines[i] != "Piece drag") continue;
        const PointerEventData& e = log.data[i];
        ++drags;
        EXPECT_EQ(e.pointerDrag, piece);
        EXPECT_TRUE(e.dragging);
        EXPECT_EQ(e.pressPosition, pressed);
        EXPECT_NEAR(e.delta.x, 0.7f * 192, 0.01f);
        EXPECT_NEAR(e.delta.y, 0, 0.01f);
        // The count of drags stands in for the number of the move, so this also proves that the
        // first drag comes in the same frame as begin-drag: drag 1 is at 0.7, drag 6 at 4.2.
        EXPECT_NEAR(e.position.x, At(0.7f * static_cast<float>(drags), 0).x, 0.01f);
    }
    EXPECT_EQ(drags, 6u);
    EXPECT_FALSE(log.First("Piece begin-drag").dragging)
        << "dragging is set once the drag has begun";
    EXPECT_EQ(log.First("Piece up").pointerPress, piece);
    EXPECT_EQ(log.First("Piece end-drag").position, At(4.2f, 0));
    // The finger is lifted at 4.2, past both objects, so the raycast is empty although the drag
    // still belongs to the piece.
    EXPECT_EQ(log.First("Piece end-drag").pointerCurrentRaycast, nullptr);
}

TEST_F(PointerDispatch, EventsReportTheWorldPointOfTheColliderUnderTheFingerAsItIsNow) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* piece = AddSpriteWithCollider("Piece", {0, 0, 0}, 0, holder->transform())->gameObject();
    Record<FullRecorder>(piece, log);
    input.Press(At(0, 0));
    world.Step();
    // The move happens between the press and the first drag. A world point remembered from the
    // press would still say z 0.
    holder->transform()->SetPosition({0, 0, 0.25f});  // the piece's world z moves with its holder
    input.Move(At(0.2f, 0.1f));
    world.Step();
    input.Move(At(0.3f, 0.1f));
    world.Step();
    // First takes the earliest drag, from the move to (0.2, 0.1), so the later move to 0.3 does
    // not show in the values below.
    const PointerEventData& drag = log.First("Piece drag");
    EXPECT_EQ(drag.pointerCurrentRaycast, piece);
    EXPECT_NEAR(drag.worldPosition.x, 0.2f, 1e-3f);
    EXPECT_NEAR(drag.worldPosition.y, 0.1f, 1e-3f);
    EXPECT_NEAR(drag.worldPosition.z, 0.25f, 1e-5f);
    input.Release();
    world.Step();
}

TEST(PointerDispatchCases, AClickNeedsTheReleaseOverThePressTarget) {
    // The path's first point is the press and its last the release. handlesDrag decides whether
    // the target itself takes drags, which adds the drag lines but must not change whether a click
    // is sent.
    struct Case {
        const char* name;
        std::vector<Vector2> path;
        bool handlesDrag;
        Lines target;
    };
    // The target reaches 0.5 from the origin and the neighbour covers 1.5 to 2.5 across. So (0, 3)
    // is over nothing, (2, 0) is over the neighbour, and (0, 0.1) is back on the target. When
    // there is a click it falls between up and end-drag.
    const Case cases[] = {
        {"a tap", {{0, 0}}, false, {"down", "up", "click"}},
        {"lifted over another clickable", {{0, 0}, {2, 0}}, false, {"down", "up"}},
        {"lifted over nothing", {{0, 0}, {0, 3}}, false, {"down", "up"}},
        {"out and back again", {{0, 0}, {0, 3}, {0, 0.1f}}, false, {"down", "up", "click"}},
        {"dragged by itself and back",
         {{0, 0}, {0, 3}, {0, 0.1f}},
         true,
         {"potential-drag", "down", "begin-drag", "drag", "drag", "up", "click", "end-drag"}},
        {"dragged by itself, lifted elsewhere",
         {{0, 0}, {0, 3}},
         true,
         {"potential-drag", "down", "begin-drag", "drag", "up", "end-drag"}},
    };
    for (const Case& c : cases) {
        // Each case gets its own world and log, so no press, click count or object carries over
        // from the one before.
        World fresh;
        MainCamera2D();
        EventSystem::current();
        EventLog caseLog;
        GameObject* target = AddSpriteWithCollider("Target", {0, 0, 0})->gameObject();
        if (c.handlesDrag)
            Record<Recorder<RecordsPress, RecordsDrag>>(target, caseLog);
        else
            Record<PressRecorder>(target, caseLog);
        // The neighbour can be clicked too, so its empty log shows that a release goes to the
        // object that was pressed, not to the one under the finger.
        Record<PressRecorder>(AddSpriteWithCollider("Neighbour", {2, 0, 0})->gameObject(), caseLog);
        std::vector<Vector2> screen;
        for (Vector2 p : c.path) screen.push_back(At(p.x, p.y));
        fresh.Drag(screen);
        EXPECT_EQ(caseLog.Of("Target"), c.target) << c.name;
        EXPECT_EQ(caseLog.Of("Neighbour"), Lines{}) << c.name;
    }
}

TEST_F(PointerDispatch, AButtonInAScrollViewScrollsWhenDraggedAndClicksWhenTapped) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* view = MakeImage("View", canvas->transform(), Square(500));
    // The view's top edge is 250 above its centre, and the button's centre is 250 below the top of
    // the content. At scroll position 0 the button therefore sits exactly at the screen point
    // (540, 960) used below.
    RectTransform* content =
        MakeRect("Content", view->rectTransform(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000}});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // Without inertia the content stays where the drag leaves it, so its position can be compared
    // with an exact number.
    scroll->inertia = false;
    Image* image =
        MakeImage("Button", content, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -250}, {300, 100}});
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    const Vector2 centre{540, 960};

    world.Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);

    input.Press(centre);
    world.Step();
    EXPECT_TRUE(button->IsPressed());
    for (int i = 1; i <= 10; ++i) {
        input.Move(centre + Vector2{0, 30.0f * static_cast<float>(i)});
        world.Step();
        // The drag goes to the scroll view and not to the button that was pressed, so the button
        // loses its press as soon as the drag begins. An object that handles both keeps it.
        EXPECT_FALSE(button->IsPressed()) << "the scroll view took the press at move " << i;
    }
    // The drag begins at the first move, so the content follows the nine moves after it.
    EXPECT_NEAR(content->anchoredPosition().y, 270, 0.01f);
    // The finger is now at y 1260. The button moved up by 270 and covers 1180 to 1280, so only the
    // lost press can keep the click from being sent.
    input.Release();
    world.Step();
    EXPECT_EQ(clicks, 1) << "a scroll is not a click, though the finger ends over the button";

    // Below the drag threshold a wobble is still a tap.
    const float y = content->anchoredPosition().y;
    // The button's centre moved with the content, from 960 to 1230, so the tap has to follow it
    // there.
    const Vector2 moved = centre + Vector2{0, y};
    world.Drag({moved, moved + Vector2{0, 6}, moved});
    EXPECT_EQ(clicks, 2);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, y);
}

TEST(PointerDispatchCases, ADragBeginsOncePixelDragThresholdIsReached) {
    struct Case {
        int threshold;
        float move;
        bool begins;
    };
    // The threshold itself counts: with 10, a move of 9.9 does not begin a drag and a move of 10
    // does. With 0 even half a pixel is enough.
    const Case cases[] = {
        {10, 9.9f, false}, {10, 10, true}, {30, 29, false}, {30, 31, true}, {0, 0.5f, true}};
    for (const Case& c : cases) {
        World world;
        MainCamera2D();
        EventSystem::current()->pixelDragThreshold = c.threshold;
        EventLog log;
        Record<FullRecorder>(AddSpriteWithCollider("Piece", {0, 0, 0})->gameObject(), log);
        const Vector2 p{540, 960};
        world.Drag({p, p + Vector2{c.move, 0}});
        EXPECT_EQ(log.Count("Piece begin-drag"), c.begins ? 1u : 0u)
            << c.threshold << " / " << c.move;
        // The longest move is 31 pixels and the piece reaches 96 from its centre, so the release
        // is over it in every case.
        EXPECT_EQ(log.Count("Piece click"), 1u) << "a drag the piece takes itself keeps the click";
    }
}

TEST_F(PointerDispatch, EventsGoToTheFirstHandlerUpTheHierarchyAndToEveryHandlerThere) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = MakeImage("Panel", canvas->transform(), Square(400));
    Record<PressRecorder>(panel->gameObject(), log);
    Image* card = MakeImage("Card", panel->transform(), Square(300));
    Record<DragRecorder>(card->gameObject(), log);
    // A second recorder of the same kind on the same object, so each drag event must show up twice
    // in the log.
    Record<DragRecorder>(card->gameObject(), log);
    MakeImage("Label", card->transform(), Square(100));  // hit first, handles nothing

    world.DragLine({540, 960}, {540, 1000}, 2);
    // The label handles nothing, so each kind of event looks for its own handler upwards: the card
    // for drags, the panel for the press. As these are two objects, beginning the drag ends the
    // panel's press at once, with up and no click. Two moves times two recorders give the four
    // drag lines.
    EXPECT_EQ(log.lines,
              (Lines{"Card potential-drag", "Card potential-drag", "Panel down", "Card begin-drag",
                     "Card begin-drag", "Panel up", "Card drag", "Card drag", "Card drag",
                     "Card drag", "Card end-drag", "Card end-drag"}));

    // A disabled handler is passed over, and the walk goes on to its parents.
    log.Clear();
    for (auto* r : card->gameObject()->GetComponents<DragRecorder>()) r->SetEnabled(false);
    world.Tap({540, 960});
    EXPECT_EQ(log.lines, (Lines{"Panel down", "Panel up", "Panel click"}));
}

TEST_F(PointerDispatch, ThreeDimensionalCollidersTakePointerEventsThroughTheCameraRay) {
    // With a perspective camera a screen point no longer maps to the same x and y at every depth,
    // so the point beside the box comes from ScreenPointOf and not from At.
    camera->orthographic = false;
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<BoxCollider>();
    Record<FullRecorder>(box, log);
    Record<MouseHookRecorder>(box, log);

    world.Tap(testing::ScreenPointOf({3, 0, 0}));
    EXPECT_EQ(log.lines, Lines{}) << "beside the box";

    world.Tap({540, 960});
    EXPECT_EQ(log.Of("Box"),
              (Lines{"OnMouseEnter", "OnMouseDown", "enter", "potential-drag", "down",
                     "OnMouseUpAsButton", "OnMouseUp", "OnMouseExit", "up", "click", "exit"}));
    const PointerEventData& down = log.First("Box down");
    EXPECT_EQ(down.pointerCurrentRaycast, box);
    EXPECT_NEAR(down.worldPosition.z, -0.5f, 1e-3f) << "the box's front face";
    EXPECT_NEAR(down.worldPosition.x, 0, 1e-3f);

    // 2D colliders come before 3D ones.
    log.Clear();
    // The card lies at z 0, half a unit behind the box's front face at -0.5, and still takes the
    // tap. The kind of collider decides before the distance does.
    Piece<PressRecorder>("Card", 0);
    world.Tap({540, 960});
    EXPECT_EQ(log.Of("Card"), (Lines{"down", "up", "click"}));
    EXPECT_EQ(log.Of("Box"), Lines{});
}

TEST_F(PointerDispatch, EnterAndExitFollowTheFingerThroughTheHierarchy) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = MakeImage("Panel", canvas->transform(), Square(400));
    Image* a = MakeImage("A", panel->transform(), Square(100, {-100, 0}));
    Image* b = MakeImage("B", panel->transform(), Square(100, {100, 0}));
    for (Image* image : {panel, a, b}) Record<HoverRecorder>(image->gameObject(), log);

    // A covers x 390 to 490, B 590 to 690, and the panel 340 to 740 by y 760 to 1160. So (540,
    // 1100) is on the bare panel and (540, 1500) is off everything. The panel gets no second enter
    // while the finger stays among its children.
    world.Drag({{440, 960}, {640, 960}, {540, 1100}, {540, 1500}, {640, 960}});
    EXPECT_EQ(log.lines, (Lines{"A enter", "Panel enter",  // pressed on A
                                "A exit", "B enter",       // over to B
                                "B exit",                  // onto the bare panel
                                "Panel exit",              // off the panel
                                "B enter", "Panel enter",  // back onto B
                                "B exit", "Panel exit"}))  // lifted
        << "enter and exit go from the object up, and only to what changes";
}

TEST_F(PointerDispatch, TwoFingersDriveTwoPressesAtOnce) {
    GameObject* left = Piece("Left", -1.5f);
    GameObject* right = Piece("Right", 1.5f);
    input.Press(At(-1.5f, 0), 0);
    input.Press(At(1.5f, 0), 1);
    // 0.3 units are 57.6 pixels, enough to begin a drag but still within the piece's half width of
    // 96, so the right finger ends with both a click and an end-drag.
    input.Move(At(1.8f, 0), 1);
    input.Release(0);
    input.Release(1);
    world.RunInput();

    EXPECT_EQ(log.Of("Left"), (Lines{"enter", "potential-drag", "down", "up", "click", "exit"}));
    EXPECT_EQ(log.Of("Right"), (Lines{"enter", "potential-drag", "down", "begin-drag", "drag", "up",
                                      "click", "end-drag", "exit"}));
    // Finding "Left" at position 0 means the line starts with it. Each line must carry the id of
    // the finger that pressed that object, so the two never share event data.
    for (size_t i = 0; i < log.lines.size(); ++i)
        EXPECT_EQ(log.data[i].pointerId, log.lines[i].rfind("Left", 0) == 0 ? 0 : 1)
            << log.lines[i];
    EXPECT_EQ(log.First("Left up").pointerPress, left);
    EXPECT_EQ(log.First("Right drag").pointerDrag, right);

    // With multi-touch off the second finger does not exist.
    log.Clear();
    Input::SetMultiTouchEnabled(false);
    input.Press(At(-1.5f, 0), 0);
    input.Press(At(1.5f, 0), 1);
    // The second finger is lifted first this time, and that must not end the press of the first.
    input.Release(1);
    input.Release(0);
    world.RunInput();
    EXPECT_EQ(log.Of("Right"), Lines{});
    EXPECT_EQ(log.Of("Left"), (Lines{"enter", "potential-drag", "down", "up", "click", "exit"}));
}

TEST_F(PointerDispatch, ACancelledTouchEndsItsPressAndDragWithoutAClick) {
    GameObject* piece = Piece("Piece", 0);
    Record<MouseHookRecorder>(piece, log);
    input.Press(At(0, 0));
    input.Move(At(0, 0.2f));
    input.Cancel();
    world.RunInput();
    // The finger is still over the piece when the touch is cancelled, so a normal release would
    // click. Here click and OnMouseUpAsButton are missing, while every begun state is still
    // closed: up, end-drag and exit.
    EXPECT_EQ(log.Of("Piece"), (Lines{"OnMouseEnter", "OnMouseDown", "enter", "potential-drag",
                                      "down", "OnMouseDrag", "begin-drag", "drag", "OnMouseUp",
                                      "OnMouseExit", "up", "end-drag", "exit"}));
}

TEST_F(PointerDispatch, APointerThatVanishesEndsLikeACancelledTouch) {
    Piece("Left", -1.5f);
    Piece("Right", 1.5f);
    input.Press(At(-1.5f, 0), 0);
    input.Press(At(1.5f, 0), 1);
    // Plays the two presses and leaves both fingers down, so the second one disappears in the
    // middle of its press.
    world.RunInput();
    Input::SetMultiTouchEnabled(false);  // the second finger is no longer reported
    world.Step();
    EXPECT_EQ(log.Of("Right"), (Lines{"enter", "potential-drag", "down", "up", "exit"}));
    // The first finger is still held, so its press stays open: no up and no exit.
    EXPECT_EQ(log.Of("Left"), (Lines{"enter", "potential-drag", "down"}));
}

// Throws from both the pointer event and the mouse hook, as the two are sent separately and each
// has to catch on its own.
class ThrowingHandler : public Behaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("no press for you"); }
    void OnMouseDown() override { throw std::runtime_error("no hook either"); }
};

TEST_F(PointerDispatch, AnExceptionInAHandlerIsLoggedAndTheRestOfTheFrameGoesOn) {
    GameObject* piece = AddSpriteWithCollider("Piece", {0, 0, 0})->gameObject();
    piece->AddComponent<ThrowingHandler>();
    // The recorders sit on the same object after the thrower. Their down lines show that an
    // exception skips neither the other handlers of that event nor the events that follow.
    Record<PressRecorder>(piece, log);
    Record<MouseHookRecorder>(piece, log);
    LogCapture capture;
    world.Tap(At(0, 0));
    EXPECT_EQ(capture.Count("Piece: no press for you"), 1u);
    EXPECT_EQ(capture.Count("Piece: no hook either"), 1u);
    EXPECT_EQ(log.Of("Piece"), (Lines{"OnMouseEnter", "OnMouseDown", "down", "OnMouseUpAsButton",
                                      "OnMouseUp", "OnMouseExit", "up", "click"}));
}

class SelfDestroyingHandler : public Behaviour, public IPointerDownHandler {
public:
    // The destruction is immediate, so the object and its other components are already gone when
    // this call returns to the event system.
    void OnPointerDown(PointerEventData&) override { Object::DestroyImmediate(gameObject()); }
};

TEST_F(PointerDispatch, AHandlerMayDestroyItsObjectInTheMiddleOfAnEvent) {
    GameObject* piece = AddSpriteWithCollider("Piece", {0, 0, 0})->gameObject();
    piece->AddComponent<SelfDestroyingHandler>();
    Record<FullRecorder>(piece, log);
    LogCapture capture;
    world.DragLine(At(0, 0), At(0, 1), 3);
    // The destroyer was added before the recorder, which is gone before it can write down. The
    // three moves and the release that follow find no target and add nothing.
    EXPECT_EQ(log.lines, (Lines{"Piece enter", "Piece potential-drag"}));
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 0u);
    EXPECT_EQ(GameObject::Find("Piece"), nullptr);
}

TEST_F(PointerDispatch, SwitchingTheSystemOffEndsPressesAndStopsEvents) {
    Piece("Piece", 0);
    events->SetEnabled(false);
    world.Tap(At(0, 0));
    EXPECT_EQ(log.lines, Lines{});

    events->SetEnabled(true);
    input.Press(At(0, 0));
    world.Step();
    events->SetEnabled(false);
    // There is no step between switching off and this check: disabling the system itself sends up
    // and exit, and no click although the finger is over the piece.
    EXPECT_EQ(log.Of("Piece"), (Lines{"enter", "potential-drag", "down", "up", "exit"}));
    input.Release();
    world.Step();
    EXPECT_EQ(log.lines.size(), 5u) << "the release after switching off sends nothing";

    log.Clear();
    // The finger was lifted while the system was off, so the next tap starts a new press with
    // nothing left from the old one.
    events->SetEnabled(true);
    world.Tap(At(0, 0));
    EXPECT_EQ(WithoutHover(log.Of("Piece")), (Lines{"potential-drag", "down", "up", "click"}));
}

TEST_F(PointerDispatch, TheMouseIsAPointerWhileItsButtonIsDown) {
    Piece("Piece", 0);
    input.MouseMove(At(0, 0));
    world.Step();
    EXPECT_EQ(log.lines, Lines{}) << "hovering without a press sends nothing";
    input.MouseDown(At(0, 0));
    input.MouseUp();
    world.RunInput();
    EXPECT_EQ(log.Of("Piece"), (Lines{"enter", "potential-drag", "down", "up", "click", "exit"}));
    // The mouse uses the same pointer id as the first finger.
    EXPECT_EQ(log.First("Piece click").pointerId, 0);
    EXPECT_EQ(log.First("Piece click").button, PointerButton::Left);
}

TEST_F(PointerDispatch, QuickTapsOnOneTargetCountClicks) {
    Piece<PressRecorder>("Piece", 0);
    // The first two taps follow each other directly and count 1 and 2. After the half second the
    // count starts again at 1.
    world.Tap(At(0, 0));
    world.Tap(At(0, 0));
    world.StepSeconds(0.5);
    world.Tap(At(0, 0));
    std::vector<int> counts;
    for (size_t i = 0; i < log.lines.size(); ++i)
        if (log.lines[i] == "Piece click") counts.push_back(log.data[i].clickCount);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

}  // namespace
}  // namespace engine::test
