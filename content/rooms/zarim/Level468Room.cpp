// "Level468": the bedroom. The teddy and the pig go onto the bed, the tablet onto the desk, where
// its clock starts; the shirt, the shoes and the cap into the wardrobe, whose door must be open
// for them. At the end the suitcase shakes, bursts open, and a second pig jumps out.

#include <string>
#include <vector>

#include "content/rooms/zarim/ContainerKit.h"
#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "content/scenes/UiBuild.h"
#include "engine/physics/2d/PolygonCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/animals/PlainAnimals.h"
#include "levels/containers/HDoorControl.h"
#include "levels/containers/WardrobeItems.h"
#include "levels/controllers/Level468.h"
#include "levels/decor/HIpadScreen.h"
#include "levels/items/HidingItems.h"

namespace game::content {
namespace {

using namespace zarim;
using engine::Vector3;

constexpr Vector3 kWardrobeAt{5.0f, 1.2f, 0};
// The shut suitcase, the open one, the poof and the second pig are all placed at this one point,
// so each can replace another without a visible shift. Move the suitcase by changing this value,
// not by editing the single pictures.
constexpr Vector3 kSuitcaseAt{0.6f, -1.4f, 0};
constexpr Vector3 kTabletAt{0.6f, 2.8f, 0};

// Two separate colliders tell the door's states apart: collOpen is shaped from the open art,
// collClose is the front built by hand below. The door is returned because the wardrobe items can
// only be linked to it once they exist, which happens later in the scene builder.
HDoorControl* Wardrobe(HCameraControl* cam) {
    auto* door = Furniture<HDoorControl>("Wardrobe", kWardrobeAt, "spr-468-wardrobe-open", "spr-468-wardrobe-shut");
    door->cam = cam;
    door->collOpen = TapArea(door, "spr-468-wardrobe-open");
    // Shut, the door is tapped anywhere on its front.
    auto* front = door->gameObject()->AddComponent<engine::PolygonCollider2D>();
    // Collider points are local to the door, and they run round the rectangle in order so that the
    // outline does not cross itself. With the door at (5.0, 1.2) and unscaled, they cover x from
    // 3.7 to 6.3 and y from -0.5 to 2.9.
    const std::vector<engine::Vector2> corners{{-1.3f, -1.7f}, {1.3f, -1.7f}, {1.3f, 1.7f}, {-1.3f, 1.7f}};
    front->SetPoints(corners);
    door->collClose = front;
    door->doorOpen = Clip("sfx-468-door-open");
    door->doorClose = Clip("sfx-468-door-close");
    return door;
}

/// The tablet's clock, on a small world canvas over its screen; blank until it is started.
HIpadScreen* TabletClock(HRoomItem468* tablet) {
    // The object has to be created with a RectTransform, because the cast further down is
    // unchecked and would be undefined on a plain Transform.
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("TabletClock", tablet->transform());
    go->layer = engine::LayerMask::NameToLayer("UI");
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->overrideSorting = true;
    canvas->sortingOrder = kItemOrder + 30;
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    // The size is in canvas units and shrinks with the scale set below: 110 by 50 at 0.01 gives
    // about 1.1 by 0.5 world units. Change the size and the scale together, and keep the text
    // node's own size equal to this one.
    rect->SetSizeDelta({110, 50});
    rect->SetPosition(tablet->transform()->position());
    rect->SetLocalScale({0.01f, 0.01f, 1});
    engine::Text* text = TextNode("Time", rect, {.size = {110, 50}}, "", 34, engine::Color(0.4f, 1, 0.6f));
    // The clock component sits on the tablet, not on the canvas object; the canvas only holds the
    // text that the clock is given.
    auto* clock = tablet->gameObject()->AddComponent<HIpadScreen>();
    clock->txtTime = text;
    return clock;
}

/// The skeleton of the pig in the room, on a child of the item, drawn in step with its sprite.
engine::SkeletonAnimation* PigSkeleton(HPigControl* pig) {
    // The sorting order is read from the pig's sprite at this moment, so the item must already be
    // built and have its sprite.
    engine::SkeletonAnimation* skeleton = SkeletonAt("PigSkeleton", "ske-468-pig", pig->transform()->position(),
                                                     pig->sprite->sortingOrder, pig->transform());
    pig->meshRenderer = skeleton->meshRenderer();
    return skeleton;
}

// Skeleton, art and label form one group under the skeleton's object, which the room receives as
// pigAnimJump.
engine::SkeletonAnimation* JumpingPig() {
    engine::SkeletonAnimation* skeleton = SkeletonAt("PigInSuitcase", "ske-468-pig-out", kSuitcaseAt, kItemOrder + 45);
    engine::GameObject* go = skeleton->gameObject();
    // The orders stack upwards from the poof at +43: this art at +44, the skeleton at +45, the
    // label at +46. A new layer has to fit into that sequence, or the pig would end up behind the
    // poof.
    Picture("PigInSuitcaseArt", "spr-468-pig", kSuitcaseAt, kItemOrder + 44, go->transform());
    Picture("PigInSuitcaseLabel", "spr-468-pig-out", kSuitcaseAt, kItemOrder + 46, go->transform());
    // Both pictures are children of this object, so one call hides the whole group, and one
    // SetActive(true) brings it back.
    go->SetActive(false);
    return skeleton;
}

}  // namespace

// The order follows the pointers: places come before the items that name them, the door before the
// items that need it, the items before the box that offers them, and the controller last, since it
// refers to nearly everything above.
void BuildLevel468Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.35f, 0.3f, 0.4f));
    Floor("spr-468-floor");
    Picture("Bed", "spr-468-bed", {-4.6f, 0.6f, 0}, kFurnitureOrder);
    Picture("Desk", "spr-468-desk", {0.6f, 2.4f, 0}, kFurnitureOrder);
    HDoorControl* wardrobe = Wardrobe(cam);
    engine::GameObject* suitcaseShut = Picture("SuitcaseShut", "spr-468-suitcase-shut", kSuitcaseAt, kFurnitureOrder)->gameObject();
    engine::GameObject* suitcaseOpen =
        HiddenPicture("SuitcaseOpen", "spr-468-suitcase-open", kSuitcaseAt, kFurnitureOrder);
    engine::GameObject* poof = HiddenPicture("AppearEffect", "spr-468-poof", kSuitcaseAt, kItemOrder + 43);

    HPlaceHolder* teddyPlace = zarim::Place("TeddyPlace", "spr-468-place-teddy", {-5.6f, 1.2f, 0});
    HPlaceHolder* pigPlace = zarim::Place("PigPlace", "spr-468-place-pig", {-3.6f, 1.0f, 0});
    HPlaceHolder* tabletPlace = zarim::Place("TabletPlace", "spr-468-place-tablet", kTabletAt);
    // This place and the next two lie within the wardrobe's front, which spans x 3.7 to 6.3 and y
    // -0.5 to 2.9. If the wardrobe moves, they must be moved by hand, as their positions are not
    // derived from kWardrobeAt.
    HPlaceHolder* shirtPlace = zarim::Place("ShirtInWardrobe", "spr-468-place-shirt", {4.5f, 2.0f, 0}, false);
    HPlaceHolder* shoesPlace = zarim::Place("ShoesInWardrobe", "spr-468-place-shoebox", {5.0f, 0.0f, 0}, false);
    HPlaceHolder* capPlace = zarim::Place("CapInWardrobe", "spr-468-place-cap", {5.6f, 2.0f, 0}, false);

    // Out in the room from the start.
    auto* teddy = Item<HTeddy>("Teddy", "spr-468-teddy", {-1.8f, 0.6f, 0}, 1, ItemSize::Medium, {teddyPlace});
    // The number after the position runs from 1 to 6 through loose and boxed items alike, with
    // none repeated.
    auto* pig = Item<HPigControl>("Pig", "spr-468-pig", {2.6f, 0.4f, 0}, 2, ItemSize::Medium, {pigPlace});
    engine::SkeletonAnimation* pigSkeleton = PigSkeleton(pig);
    auto* shirt = Item<HClothesInsideWardrobe>("Shirt", "spr-468-shirt", {-1.2f, 2.6f, 0}, 3, ItemSize::Medium, {shirtPlace});

    // In the box.
    auto* tablet = BoxedItem<HRoomItem468>("Tablet", "spr-468-tablet", kZarimRoomBoxAt, 4, ItemSize::Small, {tabletPlace});
    auto* shoes = BoxedItem<HItemInsideWardrobe>("Shoes", "spr-468-shoebox", kZarimRoomBoxAt, 5, ItemSize::Small, {shoesPlace});
    shoes->isDeactiveImmediately = true;
    auto* cap = BoxedItem<HItemInsideWardrobe>("Cap", "spr-468-cap", kZarimRoomBoxAt, 6, ItemSize::Small, {capPlace});
    // The link goes both ways: the item learns its door and the door lists the item. The vector's
    // element type is spelled out because the shirt has a class of its own and is handled here
    // through the shared base. A further wardrobe item must join this list.
    for (HItemInsideWardrobe* inside : std::vector<HItemInsideWardrobe*>{shirt, shoes, cap}) {
        inside->doorControl = wardrobe;
        wardrobe->itemTargets.emplace_back(inside);
    }

    // Placed on the desk, the tablet shows the time.
    HIpadScreen* clock = TabletClock(tablet);
    tablet->OnDoneSort.AddPersistentListener(engine::Action<>::Bind(clock, &HIpadScreen::SetUpTime));

    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    ItemConfig first;
    first.items = {tablet, shoes};
    ItemConfig second;
    second.items = {cap};
    // The sets are copied here, so they must be filled beforehand. Two items and then one account
    // for the three boxed items.
    box->itemConfigs = {first, second};

    auto* room = engine::GameObject::Create("Level468")->AddComponent<Level468>();
    room->timeLimitTemp = ZarimRoomSeconds(468);
    room->appearEffect = poof;
    room->pigAnimJump = JumpingPig();
    room->pigAnimIdle = pigSkeleton;
    room->suitCaseOpen = suitcaseOpen;
    room->suitCaseClose = suitcaseShut;
    room->endPosAnimEndGame = {-1.5f, 0};
    // Measured from the suitcase at (0.6, -1.4), this is 3.0 to the left and 0.8 up.
    room->endPosJump = {-2.4f, -0.6f};
    room->appearSfx = Clip("sfx-468-appear");
    room->happySfx = Clip("sfx-468-happy");
    room->jumpSfx = Clip("sfx-468-jump");
    room->shakeSfx = Clip("sfx-468-shake");
    // A reference, so the lines below write into the room's own config and not into a copy.
    HLevelConfig& config = room->levelConfig;
    config.items = {teddy, pig, shirt, tablet, shoes, cap};
    config.boxes = {box};
    ConfigureShared(config, cam);
    // Set after the shared setup, so this room's value stands whatever that call wrote.
    config.endPosCamOutro = {-2, 0};
}

}  // namespace game::content
