// "Level502": the garden. The birdhouse goes up the tree and the watering can at its foot, the
// seeds into the feeder, the ball to the cat, the two pots onto either end of the flowerbed. The
// boxes stand on a stand that goes once the first of them is empty; birds sing all along.

#include <vector>

#include "content/art/PlaceholderArt.h"
#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "levels/controllers/AmbientLevels.h"
#include "levels/decor/EntranceLoopDecor.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
namespace {

using namespace zarim;
using engine::Vector3;

constexpr Vector3 kLeftBoxAt{-1.6f, kZarimRoomBoxAt.y, 0};
constexpr Vector3 kRightBoxAt{1.6f, kZarimRoomBoxAt.y, 0};

template <typename Decor>
void Animated(const char* name, const char* skeleton, const char* label, Vector3 at) {
    engine::SkeletonAnimation* body = LabelledSkeletonAt(name, skeleton, label, at);
    auto* decor = body->gameObject()->AddComponent<Decor>();
    decor->skeAnim = body;
    decor->animAppear = "appear";
    decor->animIdle = "idle";
}

// A box whose name and label say which of the two it is.
HSpineBox* NamedBox(HCameraControl* cam, Vector3 at, const char* name, const char* label) {
    HSpineBox* box = Box(cam, at);
    box->gameObject()->SetName(name);
    if (engine::Transform* tag = box->transform()->Find("BoxLabel"))
        tag->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite = Art(label);
    return box;
}

}  // namespace

void BuildLevel502Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.45f, 0.65f, 0.85f));
    Floor("spr-502-floor");
    Picture("Feeder", "spr-502-feeder", {4.8f, 2.4f, 0}, kFurnitureOrder);
    Picture("Flowerbed", "spr-502-flowerbed", {4.6f, -1.2f, 0}, kFurnitureOrder);
    engine::GameObject* stand = Picture("BoxStand", "spr-502-stand", {0, -4.3f, 0}, kFurnitureOrder)->gameObject();
    Animated<HPlayAnimTree>("Tree", "ske-502-tree", "spr-502-tree", {-4.6f, 1.2f, 0});
    Animated<HPlayAnimCat>("Cat", "ske-502-cat", "spr-502-cat", {-1.4f, -1.4f, 0});

    HPlaceHolder* birdhousePlace = Place("BirdhousePlace", "spr-502-place-birdhouse", {-4.6f, 3.0f, 0});
    HPlaceHolder* canPlace = Place("CanPlace", "spr-502-place-can", {-3.4f, -0.6f, 0});
    HPlaceHolder* seedsPlace = Place("SeedsInFeeder", "spr-502-place-seeds", {4.8f, 2.4f, 0}, false);
    HPlaceHolder* ballPlace = Place("BallPlace", "spr-502-place-ball", {-0.4f, -0.9f, 0});
    HPlaceHolder* bedA = Place("PotPlaceA", "spr-502-place-pot", {3.9f, -0.9f, 0});
    HPlaceHolder* bedB = Place("PotPlaceB", "spr-502-place-pot", {5.3f, -0.9f, 0});
    const std::vector<HSlotItemSort*> ends = SlotsAt<HSlotItemSort>({bedA, bedB});

    // Out in the garden from the start.
    auto* ball = Item<HRoomItem502>("Ball", "spr-502-ball", {0.4f, 2.4f, 0}, 1, ItemSize::Small, {ballPlace});
    std::vector<HRoomItemWithSlot502*> pots{
        Item<HRoomItemWithSlot502>("PotA", "spr-502-pot-a", {1.6f, 1.0f, 0}, 2, ItemSize::Small, {bedA, bedB}),
        Item<HRoomItemWithSlot502>("PotB", "spr-502-pot-b", {2.6f, 2.2f, 0}, 3, ItemSize::Small, {bedA, bedB})};
    for (HRoomItemWithSlot502* pot : pots) pot->slots = {ends[0], ends[1]};

    // In the two boxes.
    auto* birdhouse =
        BoxedItem<HRoomItem502>("Birdhouse", "spr-502-birdhouse", kLeftBoxAt, 4, ItemSize::Medium, {birdhousePlace});
    auto* seeds =
        BoxedItem<HRoomItemDeactive502>("Seeds", "spr-502-seeds", kLeftBoxAt, 5, ItemSize::Small, {seedsPlace});
    seeds->isDeactiveImmediately = true;
    auto* can = BoxedItem<HRoomItem502>("Can", "spr-502-can", kRightBoxAt, 6, ItemSize::Small, {canPlace});

    HSpineBox* left = NamedBox(cam, kLeftBoxAt, "LeftBox", "spr-502-box-1");
    ItemConfig leftItems;
    leftItems.items = {birdhouse, seeds};
    left->itemConfigs = {leftItems};
    HSpineBox* right = NamedBox(cam, kRightBoxAt, "RightBox", "spr-502-box-2");
    ItemConfig rightItems;
    rightItems.items = {can};
    right->itemConfigs = {rightItems};

    auto* room = engine::GameObject::Create("Level502")->AddComponent<Level502>();
    room->timeLimitTemp = ZarimRoomSeconds(502);
    room->birdSfx = Clip("sfx-502-birds");
    room->baseBox = stand;
    HLevelConfig& config = room->levelConfig;
    config.items = {ball, pots[0], pots[1], birdhouse, seeds, can};
    config.boxes = {left, right};
    ConfigureShared(config, cam);
    config.endPosCamOutro = {0, 0};
}

}  // namespace game::content
