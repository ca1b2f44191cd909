// "Level471": the kitchen. The milk and the cheese go into the fridge, which must be open for
// them; the pan anywhere on the stove; the kettle and the bowl onto the counter. The big rabbit
// keeps failing to get into the fridge; at the end the camera closes in and it gets there.

#include <vector>

#include "content/rooms/zarim/ContainerKit.h"
#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "levels/containers/HFridgeDoorControl.h"
#include "levels/containers/HItemInsideFridge471.h"
#include "levels/controllers/DecorCutsceneLevels.h"
#include "levels/decor/HPlayBigRabitAnim.h"
#include "levels/items/RangeItems.h"

namespace game::content {
namespace {

using namespace zarim;
using engine::Vector3;

// Used for the fridge and for the centre of both drop areas, so these move together; the two
// places inside the fridge have their own coordinates and do not follow.
constexpr Vector3 kFridgeAt{5.0f, 1.0f, 0};
constexpr Vector3 kRabbitAt{2.4f, -1.2f, 0};

// The label is parented to the skeleton and drawn one order above it, so it moves with the rabbit.
// The component is added to the same object as the skeleton it drives.
HPlayBigRabitAnim* BigRabbit() {
    engine::SkeletonAnimation* skeleton = SkeletonAt("BigRabbit", "ske-471-rabbit", kRabbitAt, kFurnitureOrder + 2);
    Picture("BigRabbitLabel", "spr-471-rabbit", kRabbitAt, kFurnitureOrder + 3, skeleton->transform());
    auto* rabbit = skeleton->gameObject()->AddComponent<HPlayBigRabitAnim>();
    rabbit->skeAnim = skeleton;
    rabbit->sfxAttack = Clip("sfx-471-attack");
    // These three strings have to match animation names in the rabbit's skeleton data; the
    // compiler cannot catch a misspelling.
    rabbit->animAttackFail = "attack-fail";
    rabbit->animAttackDone = "attack-done";
    rabbit->animWin = "win";
    return rabbit;
}

}  // namespace

void BuildLevel471Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.4f, 0.35f, 0.3f));
    Floor("spr-471-floor");
    Picture("Stove", "spr-471-stove", {-4.8f, 0.4f, 0}, kFurnitureOrder);
    Picture("Counter", "spr-471-counter", {-0.6f, 2.6f, 0}, kFurnitureOrder);
    auto* fridge = Furniture<HFridgeDoorControl>("Fridge", kFridgeAt, "spr-471-fridge-open", "spr-471-fridge-shut");
    // A single tap area, shaped from the shut art, is the whole list.
    fridge->colls = {TapArea(fridge, "spr-471-fridge-shut")};
    fridge->cam = cam;
    fridge->openSfx = Clip("sfx-471-fridge-open");
    fridge->closeSfx = Clip("sfx-471-fridge-close");
    HPlayBigRabitAnim* rabbit = BigRabbit();

    HPlaceHolder* panPlace = Place("PanPlace", "spr-471-place-pan", {-5.3f, 0.7f, 0});
    HPlaceHolder* kettlePlace = Place("KettlePlace", "spr-471-place-kettle", {-1.4f, 2.9f, 0});
    HPlaceHolder* bowlPlace = Place("BowlPlace", "spr-471-place-bowl", {0.2f, 2.8f, 0});
    HPlaceHolder* milkPlace = Place("MilkInFridge", "spr-471-place-milk", {4.5f, 2.0f, 0}, false);
    HPlaceHolder* cheesePlace = Place("CheeseInFridge", "spr-471-place-cheese", {5.5f, 0.4f, 0}, false);

    // Out in the room from the start.
    auto* pan = Item<HPanItem471>("Pan", "spr-471-pan", {-1.6f, 0.6f, 0}, 1, ItemSize::Medium, {panPlace});
    // The pan has one place but a wider area around the stove's middle. The place at (-5.3, 0.7)
    // lies 0.5 left of and 0.2 above the area's centre, so it is inside.
    pan->rangeCheck = Area("StoveArea", {-4.8f, 0.5f, 0}, {2.2f, 1.1f});
    auto* milk = Item<HItemInsideFridge471>("Milk", "spr-471-milk", {0.4f, 0.8f, 0}, 2, ItemSize::Small, {milkPlace});
    auto* kettle = Item<HRoomItem471>("Kettle", "spr-471-kettle", {-3.2f, -1.6f, 0}, 3, ItemSize::Medium, {kettlePlace});

    // In the box.
    auto* cheese = BoxedItem<HItemInsideFridge471>("Cheese", "spr-471-cheese", kZarimRoomBoxAt, 4, ItemSize::Small,
                                                   {cheesePlace});
    auto* bowl = BoxedItem<HRoomItem471>("Bowl", "spr-471-bowl", kZarimRoomBoxAt, 5, ItemSize::Small, {bowlPlace});
    // Milk lies in the room and cheese comes from the box, yet both need the same three links: the
    // door, an area of their own, and an entry in the fridge's list. The areas are equal in
    // position and size and differ in name, as in MilkFridgeArea. Any new fridge item belongs in
    // this loop.
    for (HItemInsideFridge471* inside : std::vector<HItemInsideFridge471*>{milk, cheese}) {
        inside->doorControl = fridge;
        inside->validRange = Area(inside->gameObject()->name() + "FridgeArea", kFridgeAt, {2.2f, 3.4f});
        fridge->itemsInSide.emplace_back(inside);
    }

    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    ItemConfig first;
    first.items = {cheese, bowl};
    // One set holds both boxed items, so there is no second round here.
    box->itemConfigs = {first};

    auto* room = engine::GameObject::Create("Level471")->AddComponent<Level471>();
    room->timeLimitTemp = ZarimRoomSeconds(471);
    room->bigRabitAnim = rabbit;
    HLevelConfig& config = room->levelConfig;
    // Three loose items and two boxed ones; both kinds must be listed, since the box's sets are
    // separate from this list.
    config.items = {pan, milk, kettle, cheese, bowl};
    config.boxes = {box};
    ConfigureShared(config, cam);
    // This x lies between the rabbit at 2.4 and the fridge at 5.0, keeping both near the middle of
    // the closing view.
    config.endPosCamOutro = {3, 0};
}

}  // namespace game::content
