// "Level505": the rabbits' room. The rabbit goes home to its hutch and the hay into it, the two
// jars into the cabinet, the two carrots onto either end of the mat; the lamp blinks all along.
// At the end his companion comes out, hearts show, and the camera pans back over the room.

#include <vector>

#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "levels/animals/RoutineAnimals.h"
#include "levels/controllers/CameraCutsceneLevels.h"
#include "levels/decor/BlinkingDecor.h"
#include "levels/items/HidingItems.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
namespace {

using namespace zarim;

// Sets up a room whose ending needs more than its puzzle does: beside the items, places and box it
// prepares a hidden companion and hidden hearts for the controller to use. The lamp is made on its
// own and is not passed to the controller, so it runs apart from the level's progress. Items are
// tied to their targets by places, and the paired jars and carrots by slots as well. Those must
// exist before the items, and the rabbit must have its skeleton before the controller takes it.
void Lamp() {
    engine::GameObject* on = Picture("LampOn", "spr-505-lamp-on", {2.4f, 3.6f, 0}, kFurnitureOrder)->gameObject();
    // Same spot as the lit lamp but hidden and three orders higher, so once shown it covers the
    // lit picture even if that one stays on.
    engine::GameObject* off = HiddenPicture("LampOff", "spr-505-lamp-off", {2.4f, 3.6f, 0}, kFurnitureOrder + 3);
    auto* light = engine::GameObject::Create("Lamp")->AddComponent<HLightEffect>();
    light->ledOn = on;
    light->ledOff = off;
    light->timeChangeSprite = 0.6f;
}

}  // namespace

// Puts the scene together from the furniture up to the controller, which comes last because it is
// handed pointers to the rabbit, the companion, the hearts, the items and the box.
void BuildLevel505Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.4f, 0.5f, 0.35f));
    Floor("spr-505-floor");
    Picture("Hutch", "spr-505-hutch", {-4.6f, 0.6f, 0}, kFurnitureOrder);
    Picture("Cabinet", "spr-505-cabinet", {4.8f, 1.4f, 0}, kFurnitureOrder);
    Picture("Mat", "spr-505-mat", {0.8f, -1.4f, 0}, kFurnitureOrder);
    Lamp();
    // Stands at the rabbit's height, 1.5 to the right of its place (-3.8 against -5.3), so the two
    // end up side by side. The hearts below hang between them, since the middle of the pair is x
    // -4.55. Moving the rabbit's place means moving both.
    engine::GameObject* companion =
        HiddenPicture("FemaleRabbit", "spr-505-female", {-3.8f, 1.0f, 0}, kFurnitureOrder + 3);
    engine::GameObject* hearts = HiddenPicture("Hearts", "spr-505-heart", {-4.5f, 2.3f, 0}, kFurnitureOrder + 3);

    HPlaceHolder* rabbitPlace = Place("RabbitPlace", "spr-505-place-rabbit", {-5.3f, 1.0f, 0});
    HPlaceHolder* hayPlace = Place("HayInHutch", "spr-505-place-hay", {-4.4f, 0.0f, 0}, false);
    // The jar places sit 0.5 either side of the cabinet's centre at x 4.8, and the carrot places
    // 0.6 either side of the mat's centre at x 0.8.
    HPlaceHolder* jarInA = Place("JarInCabinetA", "spr-505-place-jar", {4.3f, 1.3f, 0}, false);
    HPlaceHolder* jarInB = Place("JarInCabinetB", "spr-505-place-jar", {5.3f, 1.3f, 0}, false);
    HPlaceHolder* matA = Place("CarrotPlaceA", "spr-505-place-carrot", {0.2f, -1.2f, 0});
    HPlaceHolder* matB = Place("CarrotPlaceB", "spr-505-place-carrot", {1.4f, -1.2f, 0});
    const std::vector<HSlotItemSort*> shelves = SlotsAt<HSlotItemSort>({jarInA, jarInB});
    const std::vector<HSlotItemSort*> ends = SlotsAt<HSlotItemSort>({matA, matB});

    // Out in the room from the start.
    auto* rabbit = Item<HRabit505>("Rabbit", "spr-505-rabbit", {-1.6f, 2.2f, 0}, 1, ItemSize::Medium, {rabbitPlace});
    // The controller is given this skeleton further down, so it must be attached by then.
    GiveSkeleton(rabbit, "ske-505-rabbit");
    rabbit->animStart = "start";
    rabbit->animIdle = "idle";
    std::vector<HRoomItemWitlSlot505*> carrots{
        Item<HRoomItemWitlSlot505>("CarrotA", "spr-505-carrot-a", {1.6f, 1.0f, 0}, 2, ItemSize::Small, {matA, matB}),
        Item<HRoomItemWitlSlot505>("CarrotB", "spr-505-carrot-b", {2.6f, 2.2f, 0}, 3, ItemSize::Small, {matA, matB})};
    // Both carrots share the same two slots, so neither end of the mat belongs to a particular
    // carrot.
    for (HRoomItemWitlSlot505* carrot : carrots) carrot->slots = {ends[0], ends[1]};

    // In the box.
    std::vector<HRoomItemInsizeCabinet505*> jars{
        BoxedItem<HRoomItemInsizeCabinet505>("JarA", "spr-505-jar-a", kZarimRoomBoxAt, 4, ItemSize::Small,
                                             {jarInA, jarInB}),
        BoxedItem<HRoomItemInsizeCabinet505>("JarB", "spr-505-jar-b", kZarimRoomBoxAt, 5, ItemSize::Small,
                                             {jarInA, jarInB})};
    for (HRoomItemInsizeCabinet505* jar : jars) {
        jar->slots = {shelves[0], shelves[1]};
        // The jars use a snap type here, where the hay below has a flag of its own for being
        // deactivated.
        jar->snapType = SnapType::SnapDeactive;
    }
    auto* hay = BoxedItem<HRoomItemDeactive505>("Hay", "spr-505-hay", kZarimRoomBoxAt, 6, ItemSize::Small, {hayPlace});
    hay->isDeactiveImmediately = true;

    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    ItemConfig first;
    // Splitting the jars over two batches means the first one out of the box still has both
    // shelves to choose from.
    first.items = {jars[0], hay};
    ItemConfig second;
    second.items = {jars[1]};
    box->itemConfigs = {first, second};

    auto* room = engine::GameObject::Create("Level505")->AddComponent<Level505>();
    room->timeLimitTemp = ZarimRoomSeconds(505);
    room->maleRabit = rabbit->skeAnim.get();
    room->femaleRabit = companion;
    room->heartEffect = hearts;
    room->sfxFun = Clip("sfx-505-fun");
    // A second camera position, held by the controller itself. It is separate from the outro
    // position in the config below, which leans left towards the hutch at x -4.6.
    room->endPosZoomEndGame = {0, 0};
    HLevelConfig& config = room->levelConfig;
    config.items = {rabbit, carrots[0], carrots[1], jars[0], jars[1], hay};
    config.boxes = {box};
    ConfigureShared(config, cam);
    config.endPosCamOutro = {-3, 0};
}

}  // namespace game::content
