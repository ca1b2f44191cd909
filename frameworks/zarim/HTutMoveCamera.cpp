/*
 * Shows a hint that is played until the first press and then remembered in the key-value store.
 * StartTut either reports completion at once, when the flag is already stored, or sets the state
 * that lets OnTut move the hand each frame; a press leads to Finish. Subscribers to OnDoneTutorial
 * must be added before StartTut, because it may invoke the delegate and destroy the object within
 * that call.
 */
#include "frameworks/zarim/HTutMoveCamera.h"

#include <cmath>

#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "frameworks/zarim/ZarimStatic.h"

namespace game {

bool HTutMoveCamera::IsDoneTut() const { return engine::Prefs::GetInt(ZarimStatic::KEY_TUT_MOVE_CAMERA, 0) == 1; }

void HTutMoveCamera::StartTut() {
    if (IsDoneTut()) {
        OnDoneTutorial.Invoke();
        engine::Object::Destroy(gameObject());
        return;
    }
    isHandMoving = true;
    isStartTut = true;
    if (canvas) canvas->SetActive(true);
}

void HTutMoveCamera::OnTut() {
    if (!isHandMoving) return;
    if (hand) {
        const engine::RectTransform* bound = isHandMoveRight ? rightBound.get() : leftBound.get();
        if (bound) {
            const engine::Vector2 at = hand->anchoredPosition();
            const engine::Vector2 next =
                engine::Vector2::MoveTowards(at, bound->anchoredPosition(), speedHandMove * engine::Time::deltaTime());
            hand->SetAnchoredPosition(next);
            // MoveTowards does not overshoot, so the hand turns once it is within 0.1 of the
            // bound; only x is compared.
            if (std::abs(next.x - bound->anchoredPosition().x) < 0.1f) isHandMoveRight = !isHandMoveRight;
        }
    }
    if (engine::Input::GetMouseButtonDown(0) && isStartTut) Finish();
}

void HTutMoveCamera::Finish() {
    engine::Prefs::SetInt(ZarimStatic::KEY_TUT_MOVE_CAMERA, 1);
    engine::Prefs::Save();
    isHandMoving = false;
    if (canvas) canvas->SetActive(false);
    OnDoneTutorial.Invoke();
    engine::Object::Destroy(gameObject());
}

}  // namespace game
