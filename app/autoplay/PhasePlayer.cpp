/*
 * Plays the glass and throwing mini-games one gesture at a time. Each call to Next waits out a
 * pause, taps a pane or drags a piece, with panes tried before pieces. A target outside the view
 * costs a call of its own: the camera pans, and the tap or throw is left to a later call. Begin
 * has to run for each new room, because the throw counts and the pause are kept between calls.
 */
#include "app/autoplay/PhasePlayer.h"

#include "app/autoplay/Gestures.h"
#include "app/autoplay/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "frameworks/zarim/HTutMoveCamera.h"
#include "levels/minigames/HBreakGlass508.h"
#include "levels/minigames/ThrowablePiece.h"

namespace game::autoplay {
namespace {

constexpr float kMargin = 0.08f;
/// Frames a throw's finger takes, then holds still so the piece catches up.
constexpr int kThrowSteps = 20;
constexpr int kThrowHold = 30;
/// Frames after a tap on glass, for the pane to start falling.
constexpr int kGlassPause = 6;

// The offset that would centre the camera on the point; depth is dropped.
engine::Vector2 Towards(engine::Vector3 at) {
    const engine::Vector3 camera = engine::Camera::main()->transform()->position();
    return {at.x - camera.x, at.y - camera.y};
}

}  // namespace

void PhasePlayer::Begin() {
    tried_.clear();
    waitFrames_ = 0;
}

bool PhasePlayer::HintWaits() {
    for (HTutMoveCamera* tut : engine::GameObject::FindObjectsOfType<HTutMoveCamera>())
        if (tut->isStartTut && tut->isHandMoving) return true;
    return false;
}

// A piece is entered with zero throws when first asked for. The reference points into tried_, and
// a later push_back may move the entries, so use it at once and do not keep it.
int& PhasePlayer::ThrowsOf(ThrowablePiece& piece) {
    for (Tried& entry : tried_)
        if (entry.piece == &piece) return entry.throws;
    tried_.push_back({&piece, 0});
    return tried_.back().throws;
}

bool PhasePlayer::Next(PlayContext& context, const Pan& pan) {
    if (waitFrames_ > 0) {
        --waitFrames_;
        // Nothing is queued here, yet true tells the caller that the mini-game is still being
        // played.
        return true;
    }
    return TapGlass(context, pan) || ThrowPiece(context, pan);
}

bool PhasePlayer::TapGlass(PlayContext& context, const Pan& pan) {
    for (HBreakGlass508* glass : engine::GameObject::FindObjectsOfType<HBreakGlass508>()) {
        if (glass->IsDone() || glass->isBlock || !glass->coll2d || !glass->coll2d->enabled()) continue;
        const engine::Vector3 at = glass->coll2d->bounds().center;
        if (!InView(at, kMargin)) {
            if (pan(Towards(at))) return true;
            continue;
        }
        for (const engine::Vector3& point : PressPoints(glass->coll2d->bounds())) {
            if (TouchedAt(ScreenOf(point)).object != glass->gameObject()) continue;
            context.input.Tap(ScreenOf(point));
            waitFrames_ = kGlassPause;
            return true;
        }
    }
    return false;
}

bool PhasePlayer::ThrowPiece(PlayContext& context, const Pan& pan) {
    for (ThrowablePiece* piece : engine::GameObject::FindObjectsOfType<ThrowablePiece>()) {
        if (piece->IsDone() || piece->isBlocked || piece->isDragging || !piece->coll2d || !piece->coll2d->enabled())
            continue;
        // Counts 0 to 5 still allow a throw; at 6 the piece is passed over so that the others get
        // their turn.
        if (ThrowsOf(*piece) >= kAttemptsPerPiece) continue;
        const engine::Vector3 at = piece->Tf()->position();
        if (!InView(at, kMargin)) {
            if (pan(Towards(at))) return true;
            continue;
        }
        const engine::Vector3 goal = piece->ThrowPoint();
        if (!InView(goal, kMargin)) {
            if (pan(Towards(goal))) return true;
            continue;
        }
        for (const engine::Vector3& point : PressPoints(piece->coll2d->bounds())) {
            const engine::Vector2 press = ScreenOf(point);
            if (TouchedAt(press).object != piece->gameObject()) continue;
            // The piece keeps its offset from the finger and rides above it.
            const engine::Vector3 grab = at - WorldOf(press) + piece->offSetVector;
            // The finger stops short of the goal by the grab offset. With the piece at x 2, the
            // press at x 1.5 and no extra offset, grab is 0.5; for a goal at x 5 the finger ends
            // at 4.5.
            context.input.Drag(DragPath(press, ScreenOf(goal - grab), kThrowSteps, kThrowHold));
            ++ThrowsOf(*piece);
            return true;
        }
    }
    return false;
}

}  // namespace game::autoplay
