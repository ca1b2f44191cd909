/*
 * Turns the state of a room into finger gestures, one decision per `Next` call: waits, the pan
 * hint and the phase and mini-game players come first, then the focused item, the boxes and last
 * Hint. An item stays in `focus_` across calls, because bringing it home can take several pans and
 * carries, and each call works from positions read afresh. `tried_` holds a drag count per item;
 * one that reaches `kAttemptsPerItem` is no longer moved by hand. `Begin` has to run before each
 * room, so that focus and counts do not carry over.
 */
#include "app/autoplay/ZarimStrategy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/autoplay/ContainerGates.h"
#include "app/autoplay/Gestures.h"
#include "app/autoplay/GymDropPoints.h"
#include "app/autoplay/Screen.h"
#include "app/autoplay/ZarimLevelDrops.h"
#include "engine/app/Screen.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "frameworks/zarim/HRoomItemDeactive.h"
#include "frameworks/zarim/HRoomItemInRange.h"
#include "frameworks/zarim/HRoomItemStack.h"
#include "frameworks/zarim/HRoomItemWithSlot.h"
#include "frameworks/zarim/ZarimLevelBase.h"

namespace game::autoplay {
namespace {

/// Share of the view kept clear at each edge when deciding what is in view.
constexpr float kMargin = 0.08f;
/// Frames a finger takes for one drag, then holds still so the item or camera catches up.
constexpr int kDragSteps = 20;
constexpr int kHoldFrames = 25;

engine::Vector3 CameraAt() { return engine::Camera::main()->transform()->position(); }

// The orthographic size is half the height of the view: size 5 with aspect 0.5 gives a view 5 wide
// and 10 high in world units.
engine::Vector2 ViewSize() {
    const engine::Camera* camera = engine::Camera::main();
    return {2 * camera->orthographicSize * camera->aspect(), 2 * camera->orthographicSize};
}

// The camera's reach along one axis, as its pan clamps it.
float Reachable(float wanted, float zoneStart, float zoneSize, float view) {
    // The camera's centre stays half a view inside the zone. For a zone from 0 to 20 and a view of
    // 6 it may lie between 3 and 17, so a wanted 19 gives 17.
    const float low = zoneStart + view / 2;
    const float high = zoneStart + zoneSize - view / 2;
    return wanted < low ? low : (wanted < high ? wanted : high);
}

}  // namespace

// The casts to `ZarimLevelBase` in the other methods are unchecked and rest on this test.
bool ZarimStrategy::Plays(const LevelRoomBase& room) const { return dynamic_cast<const ZarimLevelBase*>(&room) != nullptr; }

void ZarimStrategy::Begin(LevelRoomBase& /*room*/) {
    phases_.Begin();
    focus_.Reset();
    tried_.clear();
    waitFrames_ = 0;
    wrongDrops_ = 0;
}

// Adds an entry with no drags the first time an item is asked for. The reference points into
// `tried_`, so it must not be kept across a call for another item, which may grow the vector and
// move its entries.
ZarimStrategy::Tried& ZarimStrategy::EntryOf(HRoomItemBase& item) {
    for (Tried& entry : tried_)
        if (entry.item == &item) return entry;
    tried_.push_back({&item, 0});
    return tried_.back();
}

// Tries nine points of the view in a fixed order and returns the first that qualifies. With a view
// 9 units high, a spot must be more than 3 units from `drop` and from each place of the item,
// measured in x and y only.
std::optional<engine::Vector3> ZarimStrategy::WrongSpot(const ZarimLevelBase& room, const HRoomItemBase& item,
                                                        engine::Vector3 drop) {
    HCameraControl* cam = room.Cam();
    if (!cam) return std::nullopt;
    // Far enough that no place of the item can take it there.
    const float away = ViewSize().y / 3;
    const auto farFrom = [away](engine::Vector3 a, engine::Vector3 b) {
        return std::hypot(a.x - b.x, a.y - b.y) > away;
    };
    for (float y : {0.3f, 0.5f, 0.7f})
        for (float x : {0.2f, 0.5f, 0.8f}) {
            const engine::Vector2 screen = ScreenOfViewport(x, y);
            if (!IsFloor(screen, cam->ignoreLayer)) continue;
            const engine::Vector3 spot = WorldOf(screen);
            if (!farFrom(spot, drop)) continue;
            const bool clear = std::all_of(item.placeHolders.begin(), item.placeHolders.end(), [&](const auto& place) {
                return !place || farFrom(spot, place->GetPosition());
            });
            if (clear) return spot;
        }
    return std::nullopt;
}

// An item with a `firstCorrectItem` is held back until that one is correct, which keeps the order
// the room asks for. The collider must be enabled because `Move` presses within its bounds.
bool ZarimStrategy::IsLoose(const HRoomItemBase& item) const {
    return item.gameObject()->activeInHierarchy() && !item.IsCorrect() && !item.isBlocked && !item.isDragging &&
           !item.isAppliedAutoBooster && item.coll2d && item.coll2d->enabled() &&
           (!item.firstCorrectItem || item.firstCorrectItem->IsCorrect());
}

std::optional<engine::Vector3> ZarimStrategy::DropPoint(HRoomItemBase& item) {
    if (item.placeHolders.empty() || !item.placeHolders[0]) return std::nullopt;
    // The first rule that applies decides alone. An empty `own.at` is returned as it is, so a
    // cloth without a table does not fall through to the slot rule below.
    if (const LevelDrop own = LevelDropPoint(item); own.applies) return own.at;
    if (std::optional<engine::Vector3> gym; GymDropPoint(item, gym)) return gym;
    if (auto* slotted = dynamic_cast<HRoomItemWithSlot*>(&item)) {
        for (const auto& slot : slotted->slots)
            if (slot && slot->IsEmpty()) return slot->Tf()->position();
        return std::nullopt;
    }
    if (auto* ranged = dynamic_cast<HRoomItemInRange*>(&item))
        return ranged->validRange ? std::optional(ranged->validRange->bounds().center) : std::nullopt;
    if (auto* stacked = dynamic_cast<HRoomItemStack*>(&item)) {
        // A stacked item needs at least one stack that holds nothing, yet the drop aims at the
        // middle of the valid range, not at that stack.
        const bool free = std::any_of(stacked->stacks.begin(), stacked->stacks.end(),
                                      [](const auto& stack) { return stack && !stack->IsHoldedItem(); });
        if (!free || !stacked->validRange) return std::nullopt;
        return stacked->validRange->bounds().center;
    }
    // The first place of a hiding item takes it; for the others the nearest, which a drop right
    // on a place makes that place.
    return item.placeHolders[0]->GetPosition();
}

void ZarimStrategy::Next(PlayContext& context) {
    // Each waiting call uses up one frame and does nothing else, so a pause of 40 skips the next
    // 40 calls.
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (PhasePlayer::HintWaits()) {
        TapFloor(context);
        return;
    }
    // Both players get `PanBy` as a callback, so their pans obey the same camera limits as the
    // strategy's own. When either returns true, it has used this call.
    if (phases_.Next(context, [this, &context](engine::Vector2 delta) { return PanBy(context, delta); })) return;
    if (miniGames_.Next(context, [this, &context](engine::Vector2 delta) { return PanBy(context, delta); })) return;
    auto& room = static_cast<ZarimLevelBase&>(context.room);
    // Checked on every call that gets this far, since the last drag may have placed the item or
    // used up its sixth attempt.
    if (focus_ && (!IsLoose(*focus_) || DragsOf(*focus_) >= kAttemptsPerItem)) focus_.Reset();
    if (!focus_) {
        // An item without a drop point is only passed over here and its count stays as it was, so
        // it can be chosen later, once a place comes free.
        std::vector<HRoomItemBase*> loose;
        for (const auto& item : room.Items())
            if (item && IsLoose(*item) && DragsOf(*item) < kAttemptsPerItem && DropPoint(*item)) loose.push_back(item.get());
        if (!loose.empty()) focus_ = loose[static_cast<size_t>(context.choices.Index(static_cast<int>(loose.size())))];
    }
    if (focus_ && Move(context, *focus_)) return;
    // Reached when `Move` made no gesture. `TapBox` stands last in the condition because it acts:
    // it may pan or tap, so the cheaper tests must pass first.
    for (const auto& box : room.Boxes())
        if (box && box->gameObject()->activeInHierarchy() && !box->isBlock && box->HasItemsLeft() && box->coll2d &&
            box->coll2d->enabled() && TapBox(context, *box))
            return;
    for (const auto& item : room.Items())
        if (item && IsLoose(*item) && DragsOf(*item) >= kAttemptsPerItem) {
            TapHint(context);
            return;
        }
}

bool ZarimStrategy::Move(PlayContext& context, HRoomItemBase& item, bool mayRefocus) {
    const std::optional<engine::Vector3> drop = DropPoint(item);
    if (!drop) {
        // A focused item can lose its place between calls. Filling the count at once keeps `Next`
        // from choosing it again and leaves it to Hint.
        DragsOf(item) = kAttemptsPerItem;
        focus_.Reset();
        return false;
    }
    if (const std::optional<Gate> gate = GateToTap(item)) {
        if (TapGate(context, *gate)) return true;
        // A failed tap costs an attempt, so a container that cannot be reached holds the focus for
        // six tries at most.
        ++DragsOf(item);
        return false;
    }
    const engine::Vector3 at = item.Tf()->position();
    const engine::Vector3 camera = CameraAt();
    if (!InView(at, kMargin)) return PanBy(context, {at.x - camera.x, at.y - camera.y});

    // The finger must reach the item, not the interface or another item over it.
    std::optional<engine::Vector2> press;
    engine::GameObject* over = nullptr;
    for (const engine::Vector3& point : PressPoints(item.coll2d->bounds())) {
        const Touched touched = TouchedAt(ScreenOf(point));
        if (touched.object == item.gameObject()) {
            press = ScreenOf(point);
            break;
        }
        // Remembers the first object of the room found in the way; it may be an item that has to
        // be moved first.
        if (!over && !touched.interface) over = touched.object;
    }
    if (!press) {
        HRoomItemBase* above = over ? over->GetComponent<HRoomItemBase>() : nullptr;
        // The inner call passes false, so the focus changes hands at most once per call and two
        // items covering each other cannot recurse without end.
        if (mayRefocus && above && above != &item && IsLoose(*above) && DropPoint(*above)) {
            focus_ = above;
            return Move(context, *above, false);
        }
        ++DragsOf(item);
        focus_.Reset();
        return false;
    }

    // The item keeps its offset from the finger, so the finger aims that much off the place.
    const engine::Vector3 grab = at - WorldOf(*press) + item.offsetVector;
    if (InView(*drop, kMargin)) {
        Tried& entry = EntryOf(item);
        if (!entry.mistakeDrawn) {
            // Set before the outcome is known, so an item draws only once, even when the draw hits
            // but no wrong spot is found.
            entry.mistakeDrawn = true;
            const std::optional<engine::Vector3> wrong =
                context.mistakes.Index(kWrongDropOdds) == 0
                    ? WrongSpot(static_cast<ZarimLevelBase&>(context.room), item, *drop)
                    : std::nullopt;
            if (wrong) {
                // The item goes back; the next try aims at its place.
                Drag(context, *press, ScreenOf(*wrong - grab));
                // A drop made wrong on purpose is not added to the item's drags, so all six
                // attempts remain.
                ++wrongDrops_;
                return true;
            }
        }
        // For an item at x 4 pressed at 4.5, with no `offsetVector`, `grab.x` is -0.5. To bring it
        // to 10 the finger goes to 10.5.
        Drag(context, *press, ScreenOf(*drop - grab));
        ++DragsOf(item);
        return true;
    }
    // The place is out of view: carry the item to the edge on its side, then pan that way.
    const engine::Vector2 towards{drop->x - camera.x, drop->y - camera.y};
    const engine::Vector2 view = ViewportOf(at);
    const engine::Vector2 wanted = ViewportOf(*drop);
    const float edgeX = towards.x > 0 ? 0.85f : 0.15f;
    const float edgeY = engine::Mathf::Clamp(wanted.y, 0.2f, 0.8f);
    // Within 0.1 of the edge is near enough: for an edge at 0.85, an item at 0.78 is not carried
    // again. Nor is it when the place is already in view sideways, as at 0.4, since a carry to the
    // side would gain nothing.
    const bool atEdge = std::abs(view.x - edgeX) < 0.1f || (wanted.x >= kMargin && wanted.x <= 1 - kMargin);
    if (!atEdge) {
        const engine::Vector3 edge = WorldOf(ScreenOfViewport(edgeX, edgeY));
        Drag(context, *press, ScreenOf(edge - grab));
        // Carries and pans leave the count alone, so a place several views away does not use up
        // the attempts.
        return true;
    }
    const engine::Vector2 size = ViewSize();
    // The limit keeps the item in view for the next carry: one at 0.85 of the width is at 0.35
    // after a pan of half a view.
    const engine::Vector2 step{engine::Mathf::Clamp(towards.x, -size.x / 2, size.x / 2),
                               engine::Mathf::Clamp(towards.y, -size.y / 3, size.y / 3)};
    if (PanBy(context, step)) return true;
    // The camera goes no further: this place cannot be reached by hand.
    DragsOf(item) = kAttemptsPerItem;
    focus_.Reset();
    return false;
}

// False means that no drag was made: the camera is locked, already at its limit, or no starting
// point would do. Callers rely on this to try something else.
bool ZarimStrategy::PanBy(PlayContext& context, engine::Vector2 delta) {
    auto& room = static_cast<ZarimLevelBase&>(context.room);
    HCameraControl* cam = room.Cam();
    if (!cam || !cam->allowMoveCamera) return false;
    const engine::Vector3 c = CameraAt();
    const engine::Vector2 view = ViewSize();
    engine::Vector2 move{0, 0};
    // An axis the camera may not move along keeps a move of 0. On the other, the target is clamped
    // first, so `move` is what the camera can really do.
    if (cam->onlyMoveAxis != OnlyMoveAxis::YAxis)
        move.x = Reachable(c.x + delta.x, cam->viewZone.x, cam->viewZone.width, view.x) - c.x;
    if (cam->onlyMoveAxis != OnlyMoveAxis::XAxis)
        move.y = Reachable(c.y + delta.y, cam->viewZone.y, cam->viewZone.height, view.y) - c.y;
    if (std::abs(move.x) < 0.05f && std::abs(move.y) < 0.05f) return false;

    // The finger moves the other way; a move longer than the screen allows is cut short.
    const float perPixel = WorldPerPixel();
    // At 0.01 world units per pixel, moving the camera 2 units right takes the finger 200 pixels
    // left.
    const engine::Vector2 fingerMove{-move.x / perPixel, -move.y / perPixel};
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    constexpr std::array<engine::Vector2, 9> kStarts{{{0.5f, 0.5f}, {0.5f, 0.35f}, {0.5f, 0.65f}, {0.25f, 0.45f},
                                                      {0.75f, 0.45f}, {0.25f, 0.6f}, {0.75f, 0.6f}, {0.15f, 0.5f},
                                                      {0.85f, 0.5f}}};
    for (const engine::Vector2 start : kStarts) {
        const engine::Vector2 from = ScreenOfViewport(start.x, start.y);
        // A drag has to start on bare floor, or it would take hold of something else instead of
        // the camera.
        if (!IsFloor(from, cam->ignoreLayer)) continue;
        // On a screen 1080 wide, a finger at 540 asked to go 800 right stops at 1070, so it covers
        // 530. The rest is left to a later call.
        const engine::Vector2 to{engine::Mathf::Clamp(from.x + fingerMove.x, 10, width - 10),
                                 engine::Mathf::Clamp(from.y + fingerMove.y, 10, height - 10)};
        // After clamping, a start close to the screen's edge may have almost no travel left;
        // another start may have more.
        if (std::abs(to.x - from.x) < 5 && std::abs(to.y - from.y) < 5) continue;
        Drag(context, from, to);
        return true;
    }
    return false;
}

bool ZarimStrategy::TapFloor(PlayContext& context) {
    auto& room = static_cast<ZarimLevelBase&>(context.room);
    for (float y : {0.5f, 0.35f, 0.65f})
        for (float x : {0.5f, 0.2f, 0.8f}) {
            const engine::Vector2 point = ScreenOfViewport(x, y);
            if (!IsFloor(point, room.Cam()->ignoreLayer)) continue;
            context.input.Tap(point);
            return true;
        }
    return false;
}

bool ZarimStrategy::TapBox(PlayContext& context, HOpenBoxBase& box) {
    auto& room = static_cast<ZarimLevelBase&>(context.room);
    const engine::Vector3 at = box.coll2d->bounds().center;
    const engine::Vector3 camera = CameraAt();
    // When the camera cannot pan, the tap is still tried, since a box in the margin may be within
    // reach.
    if (!InView(at, kMargin) && PanBy(context, {at.x - camera.x, at.y - camera.y})) return true;
    // A tap right after a pan would count as the end of that pan; a touch on the floor starts
    // a new one where the camera stands.
    if (room.Cam() && room.Cam()->IsCameraMove() && TapFloor(context)) return true;
    const engine::Vector2 point = ScreenOf(at);
    // Something else lies over the box, so `Next` goes on to the next one.
    if (TouchedAt(point).object != box.gameObject()) return false;
    context.input.Tap(point);
    waitFrames_ = kBoxTapPause;
    return true;
}

bool ZarimStrategy::TapGate(PlayContext& context, const Gate& gate) {
    auto& room = static_cast<ZarimLevelBase&>(context.room);
    const engine::Vector3 at = gate.area.center;
    const engine::Vector3 camera = CameraAt();
    if (!InView(at, kMargin) && PanBy(context, {at.x - camera.x, at.y - camera.y})) return true;
    // As for a box: the tap must not count as the end of the last pan.
    if (room.Cam() && room.Cam()->IsCameraMove() && TapFloor(context)) return true;
    // Several points are tried because an item or the interface may cover part of the container;
    // the tap goes to the first where the furniture itself would take the touch.
    for (const engine::Vector3& point : PressPoints(gate.area)) {
        const engine::Vector2 screen = ScreenOf(point);
        if (TouchedAt(screen).object != gate.furniture) continue;
        context.input.Tap(screen);
        waitFrames_ = kGateTapPause;
        return true;
    }
    return false;
}

bool ZarimStrategy::TapHint(PlayContext& context) {
    // Without a tap on the button no wait is set, so the next call starts over at once.
    if (!TapHintButton(context)) return false;
    // The flight takes 1.8 s.
    waitFrames_ = 120;
    return true;
}

void ZarimStrategy::Drag(PlayContext& context, engine::Vector2 from, engine::Vector2 to) {
    context.input.Drag(DragPath(from, to, kDragSteps, kHoldFrames));
}

}  // namespace game::autoplay
