// The home room's tutorial: the dimming background (apart from the tutorial, so that it fades out
// after the tutorial has gone), the hand, and the markers of the two drag steps' slots.

#include "content/art/PlaceholderArt.h"
#include "content/rooms/HomeRoomLayout.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "frameworks/home/BoxUnpackControll.h"
#include "frameworks/home/TutorialControll.h"

namespace game::content::home {

namespace {
engine::GameObject* Marker(const char* name, engine::Transform* parent, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition({at.x, at.y, -0.2f});
    auto* picture = go->AddComponent<engine::SpriteRenderer>();
    picture->sprite = Art("spr-tut-target");
    picture->color.a = 0.7f;
    picture->sortingOrder = kTargetOrder;
    go->SetActive(false);
    return go;
}
}  // namespace

TutorialControll* BuildTutorial(BoxUnpackControll* box, const std::array<engine::GameObject*, kObjects.size()>& objects) {
    engine::GameObject* background = engine::GameObject::Create("TutorialBackground");
    background->transform()->SetLocalScale({70, 120, 1});
    auto* dim = background->AddComponent<engine::SpriteRenderer>();
    dim->sprite = Art("spr-dim");
    dim->color.a = 0;
    dim->sortingOrder = kDimOrder;
    background->SetActive(false);

    engine::GameObject* go = engine::GameObject::Create("Tutorial");
    auto* tutorial = go->AddComponent<TutorialControll>();
    tutorial->gobBackgroundTut = background;

    engine::GameObject* hand = engine::GameObject::Create("Hand", go->transform());
    auto* finger = hand->AddComponent<engine::SpriteRenderer>();
    finger->sprite = Art("spr-tut-hand");
    finger->sortingOrder = kHandOrder;
    hand->SetActive(false);
    tutorial->gobHandTut = hand;

    // Tap the box, drag the first object out, tap again, drag the second.
    tutorial->gobTutorialItemStep = {box->gameObject(), objects[0], box->gameObject(), objects[1]};
    tutorial->gobPointTargetStep = {nullptr, Marker("TargetStep2", go->transform(), kObjects[0].slot), nullptr,
                                    Marker("TargetStep4", go->transform(), kObjects[1].slot)};
    return tutorial;
}

}  // namespace game::content::home
