// The home room's unpacking box: a skeleton of a body and a lid with the five animations the box
// plays, a tag so the player sees what it is, and the queue of the room's objects.

#include <string>

#include "content/art/PlaceholderArt.h"
#include "content/rooms/HomeRoom.h"
#include "content/rooms/HomeRoomLayout.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "frameworks/home/BoxUnpackControll.h"
#include "frameworks/home/BoxUnpackManager.h"

namespace game::content {
namespace {

// Both the registration and BuildBox use this key, so RegisterHomeRoomAssets has to run before the
// box is built.
constexpr const char* kBoxSkeleton = "ske-home-box";

// World units. The lid opens back over the box, flaps while it is open and shuts at the end;
// the body hops when it gives an object out. No mixing: each animation starts from its first key.
constexpr std::string_view kBoxJson = R"json({
  "name": "unpack-box",
  "defaultMix": 0,
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}, {"name": "lid", "parent": "body", "y": 0.85}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body", "color": [0.72, 0.5, 0.28, 1]},
            {"name": "lid", "bone": "lid", "attachment": "lid", "color": [0.55, 0.36, 0.18, 1]}],
  "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body", "width": 2.4, "height": 1.6},
                                                {"slot": "lid", "name": "lid", "width": 2.6, "height": 0.35}]}],
  "animations": [
    {"name": "0-pack-idle", "duration": 1.2,
     "bones": [{"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0, "y": 0.06},
                                             {"time": 1.2, "x": 0, "y": 0}]}]},
    {"name": "1-unpack", "duration": 0.5,
     "bones": [{"bone": "lid", "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 110}],
                               "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": -1.2, "y": 0.5}]}]},
    {"name": "2-unpack-done-click", "duration": 0.3,
     "bones": [{"bone": "lid", "rotate": [{"time": 0, "angle": 110}, {"time": 0.3, "angle": 110}],
                               "translate": [{"time": 0, "x": -1.2, "y": 0.5}, {"time": 0.3, "x": -1.2, "y": 0.5}]},
               {"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.15, "x": 0, "y": 0.15},
                                             {"time": 0.3, "x": 0, "y": 0}]}]},
    {"name": "2-unpack-done-loop", "duration": 1.0,
     "bones": [{"bone": "lid", "rotate": [{"time": 0, "angle": 110}, {"time": 0.5, "angle": 100}, {"time": 1.0, "angle": 110}],
                               "translate": [{"time": 0, "x": -1.2, "y": 0.5}, {"time": 1.0, "x": -1.2, "y": 0.5}]}]},
    {"name": "3-unpack-end", "duration": 0.6,
     "bones": [{"bone": "lid", "rotate": [{"time": 0, "angle": 110}, {"time": 0.6, "angle": 0}],
                               "translate": [{"time": 0, "x": -1.2, "y": 0.5}, {"time": 0.6, "x": 0, "y": 0}]}]}
  ]
})json";

// Looks in the catalog that is current at the time of the call, so the clip must be registered
// there by then.
engine::Ref<engine::AudioClip> Clip(const char* key) { return engine::AssetCatalog::Current().Get<engine::AudioClip>(key); }

}  // namespace

// Registers the skeleton from its JSON text and, for each sound, a function that creates a clip of
// the given name and length. That function holds its own copy of the name, so it does not depend
// on the loop's variables when it is called later.
void RegisterHomeRoomAssets(engine::AssetCatalog& catalog) {
    engine::SkeletonDataAsset::Register(catalog, kBoxSkeleton, kBoxJson);
    // Seconds of the room's own sounds.
    for (const auto& [key, seconds] : {std::pair{"sfx-home-pick", 0.2f}, std::pair{"sfx-home-place", 0.4f},
                                       std::pair{"sfx-home-push", 0.3f}, std::pair{"sfx-home-appear", 0.6f},
                                       std::pair{"sfx-home-land", 0.3f}})
        catalog.Register(key, [name = std::string(key), length = seconds] { return engine::AudioClip::Create(name, length); });
}

namespace home {

// Makes the manager with its queue, then the box with its skeleton, collider, tag and two item
// points, and links the two. The objects must already exist and be given in the order of kObjects.
BoxUnpackControll* BuildBox(const std::array<engine::GameObject*, kObjects.size()>& objects) {
    auto* manager = engine::GameObject::Create("BoxUnpackManager")->AddComponent<BoxUnpackManager>();
    // The queue keeps the order of the array, which decides what comes out first: the teddy and
    // the books have to lead, since the tutorial's drag steps use them.
    for (engine::GameObject* object : objects) manager->itemUnpacks.emplace_back(object);

    engine::GameObject* go = engine::GameObject::Create("Box");
    go->transform()->SetPosition(kBoxPosition);
    go->layer = engine::LayerMask::NameToLayer("Interactable");
    // The skeleton draws through this renderer, which places it in the room's drawing order.
    go->AddComponent<engine::MeshRenderer>()->sortingOrder = kBoxOrder;
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>(kBoxSkeleton);
    // As wide as the body and higher than its 1.6, to reach over the closed lid, whose middle is
    // at 0.85. The size is fixed here and does not follow the lid when an animation moves it.
    go->AddComponent<engine::BoxCollider2D>()->size = {2.4f, 1.9f};

    auto* tag = engine::GameObject::Create("Tag", go->transform())->AddComponent<engine::SpriteRenderer>();
    tag->sprite = Art("spr-home-box-tag");
    // Order 5: over the box at 4, yet under the room's objects at 6, so an object leaving the box
    // passes in front of the tag.
    tag->sortingOrder = kBoxOrder + 1;

    auto* box = go->AddComponent<BoxUnpackControll>();
    box->itemName = "Box";
    box->boxUnpackManager = manager;
    box->skeBox = skeleton;
    // The box is marked as the first one here and again through the manager's firstBoxUnpack
    // below; the two have to agree.
    box->isFirstBox = true;
    box->pushItemSfx = Clip("sfx-home-push");
    engine::GameObject* appear = engine::GameObject::Create("PointAppear", go->transform());
    // Both points are children of the box and move with it. With the box at y -5.2, items appear
    // at -4.6 and the jump point lies at -4.0 in the world.
    appear->transform()->SetLocalPosition({0, 0.6f, 0});
    engine::GameObject* jump = engine::GameObject::Create("PointJump", go->transform());
    jump->transform()->SetLocalPosition({0, 1.2f, 0});
    box->trPointItemAppear = appear->transform();
    box->trPointItemJump = jump->transform();
    // Closes the circle: the box already knows its manager, and now the manager knows the box's
    // object.
    manager->firstBoxUnpack = go;
    return box;
}

}  // namespace home
}  // namespace game::content
