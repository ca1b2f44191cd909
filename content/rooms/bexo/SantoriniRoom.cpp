/*
 * Assembles the Santorini scene, a room in two halves that share one camera, one level component
 * and one list of thirteen objects. The pieces of the first half stand at the root of the scene,
 * while the scenery, holders and objects of the second hang under one parent that is switched off
 * at the end of the build. The second box stands outside that parent and is hidden separately.
 * Completing the first step calls the level's EndPhase1, and two objects of the first half also
 * trigger skeletons when they are placed: the vase the flowers, the dog bed the dog.
 */
#include "content/rooms/bexo/SantoriniRoom.h"

#include <string>
#include <vector>

#include "content/rooms/RoomPictures.h"
#include "content/rooms/bexo/BexoRoomAssets.h"
#include "content/rooms/bexo/BexoRoomKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "frameworks/bexo/santorini/LevelSantorini.h"
#include "frameworks/bexo/santorini/SantoriniParts.h"

namespace game::content {
namespace {

using namespace bexo_rooms;  // NOLINT: the kit is this file's vocabulary
using engine::Vector3;

// Shared by both boxes, so StartTf lies five units below its box wherever that box stands.
constexpr float kBoxStartLocalY = -5;

// A picture stretched by a local scale, for flat areas such as sky, sea and walls. Under a parent
// the scale is relative to that parent.
engine::SpriteRenderer* Backdrop(const std::string& name, const std::string& art, Vector3 at, Vector3 scale, int order,
                                 engine::Transform* parent = nullptr) {
    engine::SpriteRenderer* picture = Picture(name, art, at, order, parent);
    picture->transform()->SetLocalScale(scale);
    return picture;
}

// Adds the mesh renderer before the skeleton animation, in the same order as the kit's boxes. The
// animation names are left to the caller, which sets them on the component that plays them.
engine::SkeletonAnimation* Skeleton(engine::GameObject* go, std::string_view key, int order) {
    go->AddComponent<engine::MeshRenderer>()->sortingOrder = order;
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>(std::string(key));
    return skeleton;
}

santorini::ItemPlantShelf* Pot(const ObjectDef& def, const Waiting& waiting) {
    auto* pot = Object<santorini::ItemPlantShelf>(def, waiting);
    pot->shadow = Picture(def.name + "Shadow", "spr-bx-shadow", waiting.boxAt, kWaitingOrder - 1,
                          pot->transform());
    pot->shadow->transform()->SetLocalPosition({0, -0.45f, 0});
    return pot;
}

}  // namespace

void BuildSantoriniScene() {
    BexoRoomMoveCam* cam = CameraRig(kSantoriniCameraStartX, kSantoriniViewZone, engine::Color(0.62f, 0.82f, 0.97f));

    // The first half: a white terrace above the sea.
    Backdrop("Sky", "spr-bx-sky", {0, 9, 0}, {32, 12, 1}, kBackdropOrder);
    // The backdrop is layered by small steps above -100: sea -99, wall -95, dome -94, terrace -92,
    // door -90. They stay well under the furniture at -50, so a new piece can be slotted in
    // between.
    Backdrop("Sea", "spr-bx-sea", {0, 4.5f, 0}, {32, 3, 1}, kBackdropOrder + 1);
    Backdrop("Wall", "spr-bx-wall", {-8.5f, 0.8f, 0}, {12, 6.6f, 1}, kBackdropOrder + 5);
    Picture("Dome", "spr-bx-dome", {-6, 4.6f, 0}, kBackdropOrder + 6);
    Picture("Door", "spr-bx-door", {-7, 1, 0}, kBackdropOrder + 10);
    Backdrop("Terrace", "spr-bx-terrace", {-8, -7.5f, 0}, {2.4f, 10, 1}, kBackdropOrder + 8);
    Picture("LowShelf", "spr-bx-shelf", {-12.3f, -1.7f, 0}, kFurnitureOrder);
    Picture("HighShelf", "spr-bx-shelf", {-12.3f, 1.0f, 0}, kFurnitureOrder);
    // In front of a pot on the low shelf, behind one on the high shelf.
    Picture("Railing", "spr-bx-railing", {-12.3f, -1.55f, 0}, -11);
    Picture("Bench", "spr-bx-bench", {-8.6f, -2, 0}, kFurnitureOrder);
    Picture("Table", "spr-bx-table", {-5, 0, 0}, kFurnitureOrder);

    // The layers -12 here and -5 on the high shelf lie on either side of the railing's -11, which
    // is why they are negative, unlike those of the other holders. Both are still above the marks
    // at -28. Moving the railing's order means checking these two.
    RoomHolder* cactusPlace = Holder("CactusPlace", "spr-bx-place-cactus", {-12.3f, -1.2f, 0}, -12);
    // The high shelf takes its pot once the low one holds its own.
    RoomHolder* geraniumPlace = Holder("GeraniumPlace", "spr-bx-place-geranium", {-12.3f, 1.45f, 0}, -5, false);
    RoomHolder* lanternPlace = Holder("LanternPlace", "spr-bx-place-lantern", {-9.6f, 2.6f, 0}, 2);
    RoomHolder* cushionPlace = Holder("CushionPlace", "spr-bx-place-cushion", {-8.6f, -1.4f, 0}, 3);
    RoomHolder* vasePlace = Holder("VasePlace", "spr-bx-place-vase", {-5.6f, 0.7f, 0}, 4);
    RoomHolder* jugPlace = Holder("JugPlace", "spr-bx-place-jug", {-4.4f, 0.65f, 0}, 5);
    RoomHolder* dogBedPlace = Holder("DogBedPlace", "spr-bx-place-dog-bed", {-2.6f, -2.9f, 0}, 1);
    // The counterpart of the geranium place's false: the cactus holder names the place that waits
    // for it.
    cactusPlace->activeRoomHolders.emplace_back(geraniumPlace);

    // The dog waits beside its bed; the bougainvillea shows once the vase stands.
    engine::GameObject* dog = engine::GameObject::Create("Shiba");
    dog->transform()->SetPosition({-3.4f, -2.4f, 0});
    auto* shiba = dog->AddComponent<santorini::Shiba>();
    // Order 6 is above the first half's item layers, which end at 5, so the dog is drawn over its
    // bed and the flowers over the vase. The dog's label takes 7.
    shiba->skeleton = Skeleton(dog, kDogSkeleton, 6);
    shiba->animDrop = "dog-drop";
    shiba->animIdle1 = "dog-idle-1";
    shiba->animIdle2 = "dog-idle-2";
    Picture("ShibaLabel", "spr-bx-dog-label", {-3.4f, -1.95f, 0}, 7, dog->transform());
    engine::GameObject* flowers = engine::GameObject::Create("Bougainvillea");
    // Same x as the vase's place and 0.6 higher, so the flowers appear at the top of the vase.
    flowers->transform()->SetPosition({-5.6f, 1.3f, 0});
    auto* bougainvillea = flowers->AddComponent<santorini::ItemSpine>();
    bougainvillea->skeleton = Skeleton(flowers, kFlowersSkeleton, 6);
    bougainvillea->animDrop = "flower-drop";
    bougainvillea->animIdle1 = "flower-idle-1";
    bougainvillea->animIdle2 = "flower-idle-2";
    // Hidden once its skeleton and animation names are set. The vase's OnSortDone, bound further
    // down, is what reaches it.
    flowers->SetActive(false);

    // The second half: a roof terrace, hidden until the first half is done.
    engine::GameObject* phase2 = engine::GameObject::Create("BaseRoomPhase2");
    // Whatever is given this parent is hidden and shown together with the second half. The parent
    // is not moved or scaled here, so positions below it read like those of the first half. A new
    // piece of the second half needs `roof` too, or it will be visible from the start.
    engine::Transform* roof = phase2->transform();
    Backdrop("RoofWall", "spr-bx-wall", {6, 0.8f, 0}, {17, 6.6f, 1}, kBackdropOrder + 5, roof);
    Picture("RoofDome", "spr-bx-dome", {8, 4.6f, 0}, kBackdropOrder + 6, roof);
    Backdrop("RoofTerrace", "spr-bx-roof", {5.5f, -7.5f, 0}, {2, 10, 1}, kBackdropOrder + 8, roof);
    Picture("ParasolStand", "spr-bx-mast", {2.4f, 0.4f, 0}, kFurnitureOrder, roof);
    Picture("Sunbed", "spr-bx-sunbed", {4.6f, -2.4f, 0}, kFurnitureOrder, roof);
    Picture("Hook", "spr-bx-hook", {6.8f, 3.3f, 0}, kFurnitureOrder, roof);
    Picture("SideTable", "spr-bx-side-table", {9.4f, -0.6f, 0}, kFurnitureOrder, roof);
    Picture("BellTower", "spr-bx-bell-tower", {12.2f, 1.5f, 0}, kFurnitureOrder - 1, roof);

    // `ready` is written out, although true is its default, because the parent comes after it. The
    // layers go on from 6 to 11, with the lemons' 10 above the bowl's 9.
    RoomHolder* parasolPlace = Holder("ParasolPlace", "spr-bx-place-parasol", {2.4f, 1.8f, 0}, 6, true, roof);
    RoomHolder* towelPlace = Holder("TowelPlace", "spr-bx-place-towel", {4.6f, -1.8f, 0}, 7, true, roof);
    RoomHolder* sunhatPlace = Holder("SunhatPlace", "spr-bx-place-sunhat", {6.8f, 2.6f, 0}, 8, true, roof);
    RoomHolder* bowlPlace = Holder("BowlPlace", "spr-bx-place-bowl", {9.4f, 0.1f, 0}, 9, true, roof);
    // The lemons go into the bowl once it stands on the side table.
    RoomHolder* lemonsPlace = Holder("LemonsPlace", "spr-bx-place-lemons", {9.4f, 0.55f, 0}, 10, false, roof);
    RoomHolder* bellPlace = Holder("BellPlace", "spr-bx-place-bell", {12.2f, 2.4f, 0}, 11, true, roof);
    // As with the shelves, the bowl's holder names the place that starts not ready.
    bowlPlace->activeRoomHolders.emplace_back(lemonsPlace);

    // The objects of the first half wait in the first box.
    const Waiting inBox1{kSantoriniBox1At, cam->_cam.get()};
    // The check point of the pots lies below their centre, near the base that stands on the shelf;
    // the other objects keep theirs at the centre. It is local, so it sits 0.105 units down at the
    // waiting scale and 0.35 at full scale.
    const Vector3 potBase{0, -0.35f, 0};
    // `disc` is spelled out as false to reach the check point, the last field of the definition.
    auto* cactus = Pot({"Cactus", "spr-bx-cactus", 1, ItemSize::Small, {cactusPlace}, false, potBase}, inBox1);
    auto* geranium = Pot({"Geranium", "spr-bx-geranium", 2, ItemSize::Medium, {geraniumPlace}, false, potBase}, inBox1);
    cactusPlace->itemsCanUseBooster.emplace_back(geranium);
    auto* lantern = Object<santorini::Item>({"Lantern", "spr-bx-lantern", 3, ItemSize::Medium, {lanternPlace}}, inBox1);
    auto* cushion = Object<santorini::Item>({"Cushion", "spr-bx-cushion", 4, ItemSize::Medium, {cushionPlace}}, inBox1);
    auto* vase = Object<santorini::Item>({"Vase", "spr-bx-vase", 5, ItemSize::Small, {vasePlace}}, inBox1);
    auto* jug = Object<santorini::Item>({"Jug", "spr-bx-jug", 6, ItemSize::Small, {jugPlace}}, inBox1);
    auto* dogBed = Object<santorini::Item>({"DogBed", "spr-bx-dog-bed", 7, ItemSize::Big, {dogBedPlace}}, inBox1);
    // The type is named explicitly because a method inherited from a base class has the base's
    // pointer type, and deduction from the two arguments would then disagree. The binding holds a
    // Ref, so it does nothing if its target is gone.
    vase->OnSortDone.AddPersistentListener(Call<santorini::ItemSpine>(bougainvillea, &santorini::ItemSpine::OnAnimOn));
    dogBed->OnSortDone.AddPersistentListener(Call<santorini::Shiba>(shiba, &santorini::Shiba::OnAnimOn));

    // Those of the second half in the second box, hidden with their half.
    const Waiting inBox2{kSantoriniBox2At, cam->_cam.get(), roof};
    // Captures the second box's waiting place by reference, which holds as long as the lambda is
    // used within this function.
    auto phase2Object = [&inBox2](const ObjectDef& def) { return Object<santorini::Item>(def, inBox2); };
    // The ids go on from 8 to 13, so they stay distinct across both halves, whose objects share
    // one list in the level.
    auto* parasol = phase2Object({"Parasol", "spr-bx-parasol", 8, ItemSize::Big, {parasolPlace}, true});
    auto* towel = phase2Object({"Towel", "spr-bx-towel", 9, ItemSize::Medium, {towelPlace}, true});
    auto* sunhat = phase2Object({"Sunhat", "spr-bx-sunhat", 10, ItemSize::Medium, {sunhatPlace}, true});
    auto* bowl = phase2Object({"Bowl", "spr-bx-bowl", 11, ItemSize::Medium, {bowlPlace}, true});
    auto* lemons = phase2Object({"Lemons", "spr-bx-lemons", 12, ItemSize::Small, {lemonsPlace}, true});
    auto* bell = phase2Object({"Bell", "spr-bx-bell", 13, ItemSize::Small, {bellPlace}, true});
    bowlPlace->itemsCanUseBooster.emplace_back(lemons);

    auto* box1 = Box<santorini::SpawnBox>("Box1", std::string(kSantoriniBox1Skeleton), "spr-bx-box1-label", kSantoriniBox1At, cam,
                                          kBoxStartLocalY);
    box1->itemConfigs = {bexo::ItemConfig{{cactus, geranium, lantern, cushion, vase, jug, dogBed}}};
    auto* box2 = Box<santorini::SpawnBox>("Box2", std::string(kSantoriniBox2Skeleton), "spr-bx-box2-label", kSantoriniBox2At, cam,
                                          kBoxStartLocalY);
    box2->itemConfigs = {bexo::ItemConfig{{parasol, towel, sunhat, bowl, lemons, bell}}};
    box2->appearVfx = Effect("Box2Appear", engine::Color(1, 0.9f, 0.4f), 40);
    // The box is not a child of `roof`, so showing the second half does not show it; it has to be
    // activated by itself.
    box2->gameObject()->SetActive(false);

    auto* room = engine::GameObject::Create("LevelSantorini")->AddComponent<LevelSantorini>();
    room->timeLimitTemp = 300;
    room->cam = cam;
    // Seven objects of the first half and six of the second. The same pointers fill the boxes'
    // configs and the steps, so an object added to one list belongs in the others as well.
    room->items = {cactus, geranium, lantern, cushion, vase, jug, dogBed, parasol, towel, sunhat, bowl, lemons, bell};
    room->boxes = {box1, box2};
    room->correctVfx = Effect("PlacementEffect", engine::Color(1, 1, 0.6f), 24);
    room->compass = Marker();
    room->layerHolderMax = kHolderMax;
    room->delayEndGame = 1.5f;
    // The middle between the halves, whose places run from x -12.3 to -2.6 and from 2.4 to 12.2.
    room->endPosCamOutro = {0, 0};
    room->stepsSort.resize(2);
    room->stepsSort[0].items = {cactus, geranium, lantern, cushion, vase, jug, dogBed};
    // Bound to the first step alone, the one holding the seven objects of the first box. The
    // listener needs the room to exist already, so it comes after its creation.
    room->stepsSort[0].OnStepDone.AddPersistentListener(Call<LevelSantorini>(room, &LevelSantorini::EndPhase1));
    room->stepsSort[1].items = {parasol, towel, sunhat, bowl, lemons, bell};
    room->baseRoomPhase2 = phase2;
    room->appearBaseRoomPhase2Sfx = Clip("sfx-bexo-phase2");
    // This field takes the particle system itself, not the BexoRoomParticle around it as
    // correctVfx does.
    room->appearbaseRoomPhase2Vfx = Effect("Phase2Appear", engine::Color(0.6f, 0.85f, 1), 80)->effect;
    // Switched off last, when its pictures, holders and objects are attached and the level has its
    // pointer, through which it can be shown again.
    phase2->SetActive(false);
}

}  // namespace game::content
