/*
 * Builds a bare home room whose controller becomes ready after the shared intro delay and then
 * does nothing more by itself.
 */
#include "content/rooms/PlaceholderHomeRoom.h"
#include "content/scenes/SceneCamera.h"

#include "content/art/PlaceholderArt.h"
#include "content/rooms/RoomIntro.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"

namespace game::content {

void PlaceholderHomeRoom::LoadingState() {
    // The base class loads before the intro starts; Intro alone calls ReadyState, so without the
    // coroutine the room would never leave its loading stage here.
    LevelRoomBase::LoadingState();
    StartCoroutine(Intro());
}

engine::Routine PlaceholderHomeRoom::Intro() {
    co_await engine::Seconds(kRoomIntroSeconds);
    ReadyState();
}

void BuildHomeRoomScene() {
    BuildSceneCamera("Main Camera", engine::Color(0.7f, 0.85f, 0.95f), true);

    auto* floor = engine::GameObject::Create("Floor")->AddComponent<engine::SpriteRenderer>();
    floor->sprite = Art("spr-room-floor");

    auto* room = engine::GameObject::Create("HomeRoom")->AddComponent<PlaceholderHomeRoom>();
    room->timeLimitTemp = 120;
}

}  // namespace game::content
