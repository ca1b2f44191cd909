/*
 * Locates the home screen among live behaviours and forwards the room's analytics calls to
 * TrackingManager while its instance exists.
 */
#include "frameworks/home/HomeRoomLinks.h"

#include "engine/object/GameObject.h"
#include "services/analytics/TrackingManager.h"

namespace game {

HomeScreen* HomeScreen::Find() {
    // HomeScreen is not a Behaviour, so the cast finds only classes deriving from both. The first
    // match wins, and each call searches again.
    for (engine::Behaviour* behaviour : engine::GameObject::FindObjectsOfType<engine::Behaviour>())
        if (auto* screen = dynamic_cast<HomeScreen*>(behaviour)) return screen;
    return nullptr;
}

void HomeRoomTracking::StartTutorial() {
    if (TrackingManager::instance) TrackingManager::instance->StartTutorial();
}

void HomeRoomTracking::CompletedTutorial() {
    if (TrackingManager::instance) TrackingManager::instance->CompletedTutorial();
}

void HomeRoomTracking::LevelStart(int32_t retryTime) {
    if (TrackingManager::instance) TrackingManager::instance->LevelStart(retryTime);
}

void HomeRoomTracking::LevelComplete(int32_t retryTime, int32_t duration, const Static::BoosterCounts& boosters) {
    if (TrackingManager::instance) TrackingManager::instance->LevelComplete(retryTime, duration, boosters);
}

}  // namespace game
