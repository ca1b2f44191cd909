// "Level507": the three-floor house, furnished floor by floor. The first box brings the shoes,
// the umbrella and the plant for the ground floor; the second the table, its two chairs and the
// curtain for the middle floor, which assemble themselves once all are in; the third the
// pillow, the teddy and the lamp for the bedroom at the top. At the end grandma takes her chair.

#include <string>
#include <vector>

#include "content/rooms/zarim/MiniGameKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "levels/controllers/Level507.h"
#include "levels/decor/HAnimTable507.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
namespace {

using namespace zarim;
using engine::Vector3;

// Furnishes a house in three stages, with one box per floor and ten items that each have a single
// place of their own. The three boxes share this one position, so the middle and top ones are held
// back while the ground one starts out. The middle floor's four items are also known to a table
// animation, which has a ready assembled skeleton waiting out of sight. The controller is given
// the ground and middle items as separate lists, along with the hidden wall, the box stand, the
// chair and grandma for the later stages.
constexpr Vector3 kBoxAt{0, -4.7f, 0};


// Puts the whole list into a single batch, so a floor's items belong to one opening of its box.
// The parameter is a list of base pointers, which lets a caller pass any mix of room item types.
HSpineBox* FloorBox(HCameraControl* cam, std::vector<HRoomItemBase*> items) {
    HSpineBox* box = Box(cam, kBoxAt);
    ItemConfig batch;
    for (HRoomItemBase* item : items) batch.items.emplace_back(item);
    box->itemConfigs = {batch};
    return box;
}

// Makes a boxed item with exactly one place and works out its picture name from its own name, so
// the name given here must match the art.
template <typename T>
T* Boxed(const std::string& name, int32_t id, ItemSize size, HPlaceHolder* place) {
    std::string art = "spr-507-";
    // Only A to Z change: ChairA gives spr-507-chaira, with no hyphen before the last letter. The
    // sum is done in int, hence the cast back to char.
    for (char c : name) art += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return BoxedItem<T>(name, art, kBoxAt, id, size, {place});
}

}  // namespace

// Creates the places before the items, the items before the boxes, and the boxes before the
// controller, since each step takes pointers from the one before.
void BuildLevel507Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.4f, 0.55f, 0.7f));
    Floor("spr-507-floor");
    // The floors are 2.6 apart in height and lie two orders under the furniture. That leaves one
    // order between them for the middle wall, which covers its floor but stays behind the
    // furniture.
    Picture("GroundFloor", "spr-507-ground-floor", {0, -1.8f, 0}, kFurnitureOrder - 2);
    Picture("MiddleFloor", "spr-507-middle-floor", {0, 0.8f, 0}, kFurnitureOrder - 2);
    Picture("TopFloor", "spr-507-top-floor", {0, 3.4f, 0}, kFurnitureOrder - 2);
    engine::GameObject* wall = HiddenPicture("MiddleWall", "spr-507-middle-wall", {0, 0.8f, 0}, kFurnitureOrder - 1);
    Picture("ShoeRack", "spr-507-shoe-rack", {-2.5f, -2.3f, 0}, kFurnitureOrder);
    Picture("UmbrellaStand", "spr-507-umbrella-stand", {2.6f, -2.3f, 0}, kFurnitureOrder);
    Picture("Bed", "spr-507-bed", {-2.3f, 3.0f, 0}, kFurnitureOrder);
    Picture("Nightstand", "spr-507-nightstand", {2.5f, 3.0f, 0}, kFurnitureOrder);
    engine::GameObject* chair = Picture("Chair", "spr-507-chair", {0.2f, 3.2f, 0}, kFurnitureOrder)->gameObject();
    // Placed relative to the box position, at y -5.6, so it follows if the boxes are moved.
    engine::GameObject* boxBase = Picture("BoxStand", "spr-507-box-stand", kBoxAt + Vector3{0, -0.9f, 0}, kBoxOrder - 20)->gameObject();

    HPlaceHolder* shoesPlace = Place("ShoesPlace", "spr-507-place-shoes", {-2.5f, -2.0f, 0});
    HPlaceHolder* umbrellaPlace = Place("UmbrellaPlace", "spr-507-place-umbrella", {2.6f, -1.9f, 0});
    HPlaceHolder* plantPlace = Place("PlantPlace", "spr-507-place-plant", {1.0f, -1.4f, 0});
    HPlaceHolder* tablePlace = Place("TablePlace", "spr-507-place-table", {0.6f, 0.5f, 0});
    HPlaceHolder* chairAPlace = Place("ChairAPlace", "spr-507-place-chair", {-0.8f, 0.5f, 0});
    HPlaceHolder* chairBPlace = Place("ChairBPlace", "spr-507-place-chair", {2.0f, 0.5f, 0});
    HPlaceHolder* curtainPlace = Place("CurtainPlace", "spr-507-place-curtain", {-2.9f, 1.1f, 0});
    HPlaceHolder* pillowPlace = Place("PillowPlace", "spr-507-place-pillow", {-2.9f, 3.3f, 0});
    HPlaceHolder* teddyPlace = Place("TeddyPlace", "spr-507-place-teddy", {-1.6f, 3.3f, 0});
    HPlaceHolder* lampPlace = Place("LampPlace", "spr-507-place-lamp", {2.5f, 3.6f, 0});

    // Ids run from 1 to 10 without repeats across all three floors, not per floor.
    auto* shoes = Boxed<HRoomItem507>("Shoes", 1, ItemSize::Small, shoesPlace);
    auto* umbrella = Boxed<HRoomItem507>("Umbrella", 2, ItemSize::Medium, umbrellaPlace);
    auto* plant = Boxed<HRoomItem507>("Plant", 3, ItemSize::Medium, plantPlace);
    auto* table = Boxed<HRoomItem507>("Table", 4, ItemSize::Big, tablePlace);
    auto* chairA = Boxed<HRoomItem507>("ChairA", 5, ItemSize::Medium, chairAPlace);
    auto* chairB = Boxed<HRoomItem507>("ChairB", 6, ItemSize::Medium, chairBPlace);
    auto* curtain = Boxed<HRoomItem507>("Curtain", 7, ItemSize::Medium, curtainPlace);
    auto* pillow = Boxed<HRoomItem507>("Pillow", 8, ItemSize::Medium, pillowPlace);
    auto* teddy = Boxed<HRoomItem507>("Teddy", 9, ItemSize::Small, teddyPlace);
    auto* lamp = Boxed<HRoomItem507>("Lamp", 10, ItemSize::Small, lampPlace);

    HSpineBox* ground = FloorBox(cam, {shoes, umbrella, plant});
    HSpineBox* middle = FloorBox(cam, {table, chairA, chairB, curtain});
    HSpineBox* top = FloorBox(cam, {pillow, teddy, lamp});
    // Without these two calls three boxes would stand on the same spot at once.
    HoldBack(middle);
    HoldBack(top);

    engine::SkeletonAnimation* assembled =
        SkeletonAt("AssembledTable", "ske-507-table", {0.3f, 0.6f, 0}, kItemOrder + 40);
    Picture("AssembledTableLabel", "spr-507-assembled", {0.3f, -0.3f, 0}, kItemOrder + 41, assembled->transform());
    // The label is a child of the skeleton, so switching off this one object hides both.
    assembled->gameObject()->SetActive(false);
    auto* tableAnim = engine::GameObject::Create("TableAnim")->AddComponent<HAnimTable507>();
    // The same four items appear in the middle box and in the controller's second list; change one
    // of the three and the others must follow.
    tableAnim->items = {table, chairA, chairB, curtain};
    tableAnim->skeAnim = assembled;
    tableAnim->sfxAppear = Clip("sfx-507-table");
    // One skin for each of the four items. The skin and animation names are plain text that has to
    // match the skeleton's data, and the compiler will not catch a misspelling.
    tableAnim->skinChair1 = "chair1";
    tableAnim->skinChair2 = "chair2";
    tableAnim->skinTable = "table";
    tableAnim->skinCurtain = "curtain";
    tableAnim->animAppear = "appear";
    tableAnim->animLoop = "loop";

    // Sits at the chair's exact position and two orders above it, so she appears in the chair once
    // she is switched on.
    engine::SkeletonAnimation* grandma = SkeletonAt("Grandma", "ske-507-grandma", {0.2f, 3.2f, 0}, kFurnitureOrder + 2);
    Picture("GrandmaLabel", "spr-507-grandma", {0.2f, 3.2f, 0}, kFurnitureOrder + 3, grandma->transform());
    grandma->gameObject()->SetActive(false);

    auto* room = engine::GameObject::Create("Level507")->AddComponent<Level507>();
    room->timeLimitTemp = ZarimRoomSeconds(507);
    room->wallOn2ndFloor = wall;
    room->boxBase = boxBase;
    // Must match the contents of the ground box. The top floor has no list of its own here; its
    // three items are found only in their box and in the config.
    room->items1 = {shoes, umbrella, plant};
    room->items2 = {table, chairA, chairB, curtain};
    room->chair = chair;
    room->sfxAppear = Clip("sfx-507-appear");
    room->skeAnim = grandma;
    HLevelConfig& config = room->levelConfig;
    config.items = {shoes, umbrella, plant, table, chairA, chairB, curtain, pillow, teddy, lamp};
    // Ordered from the ground up, the same order in which the floors are furnished.
    config.boxes = {ground, middle, top};
    ConfigureShared(config, cam);
    config.endPosCamOutro = {0, 0};
}

}  // namespace game::content
