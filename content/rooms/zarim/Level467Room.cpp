// "Level467": the bathroom. The sponge goes into the tub and the shampoo anywhere on its rim,
// behind the bath curtain; the cup anywhere on the sink; the paste and the cream into the open
// mirror cabinet, whose glass goes on only once it is shut. The window curtain and the flush
// button answer taps. At the end the duck walks in and jumps into the bath.

#include <vector>

#include "content/rooms/zarim/ContainerKit.h"
#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "levels/containers/CurtainItems.h"
#include "levels/containers/Curtains.h"
#include "levels/containers/HMirrorFrame.h"
#include "levels/containers/MirrorItems.h"
#include "levels/controllers/DecorCutsceneLevels.h"
#include "levels/decor/BathroomDecor.h"
#include "levels/items/RangeItems.h"

namespace game::content {
namespace {

using namespace zarim;
using engine::Vector3;

// Sets out the bathroom and ties its pieces together by pointers and events. Furniture comes
// first, because the items behind the curtain or in the cabinet need a pointer to what covers
// them. Placing the shampoo or the sponge then reaches the tub through OnDoneSort, and the duck's
// landing reaches it through OnDoneJump, so the tub needs no knowledge of any of them. The tub,
// its curtain and the duck's landing point take their x from this one position; the slots and
// areas around the tub have their own numbers and must be moved by hand.
constexpr Vector3 kTubAt{-4.8f, 0.2f, 0};

// Puts the animated skeleton one order above the still picture, so the water is drawn over the
// basin. The animation and skin names must match the skeleton's JSON. The loose objects are the
// soap and rack lying in the room, which the skins "cake" and "shelf" show again on the tub, so
// they are listed for disabling.
HBathtub* Bathtub(const std::vector<engine::GameObject*>& loose) {
    Picture("Bathtub", "spr-467-bathtub", kTubAt, kFurnitureOrder);
    engine::SkeletonAnimation* skeleton = SkeletonAt("BathtubSkeleton", "ske-467-bathtub", kTubAt, kFurnitureOrder + 1);
    auto* tub = skeleton->gameObject()->AddComponent<HBathtub>();
    tub->skeAnim = skeleton;
    tub->animFillWater = "fill-water";
    tub->animWaterIdle = "water-idle";
    tub->animAddDuck = "add-duck";
    tub->animDuckIdle = "duck-idle";
    tub->skinCake = "cake";
    tub->skinShelf = "shelf";
    for (engine::GameObject* object : loose) tub->objectToDisable.emplace_back(object);
    return tub;
}

HBathCurtain* BathCurtain(HCameraControl* cam) {
    // Three orders above the tub, so that the shut picture covers both the basin and its water.
    // Only the open picture is moved afterwards, 1.5 to the left: it is 80 pixels wide against 340
    // and would otherwise hang in the middle of the tub.
    auto* curtain = Furniture<HBathCurtain>("BathCurtain", {kTubAt.x, 1.4f, 0}, "spr-467-curtain-open",
                                             "spr-467-curtain-shut", kFurnitureOrder + 3);
    // Drawn aside when open.
    curtain->openObj->transform()->SetPosition({kTubAt.x - 1.5f, 1.4f, 0});
    curtain->cam = cam;
    curtain->curtainOpen = Clip("sfx-467-curtain-open");
    curtain->curtainClose = Clip("sfx-467-curtain-close");
    return curtain;
}

}  // namespace

void BuildLevel467Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.3f, 0.4f, 0.5f));
    Floor("spr-467-floor");
    Picture("Sink", "spr-467-sink", {1.6f, 0.8f, 0}, kFurnitureOrder);
    Picture("WC", "spr-467-wc", {6.6f, -1.4f, 0}, kFurnitureOrder);
    engine::GameObject* soap = Picture("SoapCake", "spr-467-soap-cake", {-6.9f, -1.3f, 0}, kFurnitureOrder)->gameObject();
    engine::GameObject* rack = Picture("TubRack", "spr-467-tub-shelf", {-6.0f, -1.4f, 0}, kFurnitureOrder)->gameObject();
    HBathtub* tub = Bathtub({soap, rack});
    HBathCurtain* bathCurtain = BathCurtain(cam);

    auto* window = Furniture<HWindowCurtain>("WindowCurtain", {0.2f, 4.4f, 0}, "spr-467-window-open", "spr-467-window-shut");
    // Sized by the shut picture, but right for both states, since the open one is also 220 by 160.
    TapArea(window, "spr-467-window-shut");
    window->cam = cam;
    window->curtainOpen = Clip("sfx-467-curtain-open");
    window->curtainClose = Clip("sfx-467-curtain-close");

    // Has a single picture, so it does without Furniture and does the same setup by hand: the
    // layer, the component, a tap area and the pointer relay. One order higher keeps it in front
    // of the WC.
    engine::SpriteRenderer* flushArt = Picture("FlushButton", "spr-467-flush", {6.6f, -0.3f, 0}, kFurnitureOrder + 1);
    flushArt->gameObject()->layer = engine::LayerMask::NameToLayer("Interactable");
    auto* flush = flushArt->gameObject()->AddComponent<HWCButton>();
    flush->gameObject()->AddComponent<engine::BoxCollider2D>()->size = {0.9f, 0.4f};
    flush->clickSfx = Clip("sfx-467-flush");
    flush->BindPointerRelay();

    auto* mirror = Furniture<HMirrorFrame>("MirrorCabinet", {4.8f, 2.4f, 0}, "spr-467-cabinet-open", "spr-467-cabinet-shut");
    // The cabinet also keeps its tap area in colls, so the component can reach the collider
    // itself.
    mirror->colls = {TapArea(mirror, "spr-467-cabinet-shut")};
    mirror->cam = cam;
    mirror->mirrorOpen = Clip("sfx-467-mirror-open");
    mirror->mirrorClose = Clip("sfx-467-mirror-close");

    HPlaceHolder* spongePlace = Place("SpongePlace", "spr-467-place-sponge", {-5.7f, 0.5f, 0});
    HPlaceHolder* shampooPlace = Place("ShampooPlace", "spr-467-place-shampoo", {-3.5f, 1.0f, 0});
    HPlaceHolder* cupPlace = Place("CupPlace", "spr-467-place-cup", {1.0f, 1.1f, 0});
    // The two places lie 0.5 to either side of the cabinet's centre at 4.8, and the glass has its
    // place on that centre, in front of both.
    HPlaceHolder* boxPlaceA = Place("CabinetPlaceA", "spr-467-place-box", {4.3f, 2.6f, 0});
    HPlaceHolder* boxPlaceB = Place("CabinetPlaceB", "spr-467-place-box", {5.3f, 2.6f, 0});
    HPlaceHolder* glassPlace = Place("GlassPlace", "spr-467-place-glass", {4.8f, 2.4f, 0});
    const std::vector<HSlotItemSort*> shelves = SlotsAt<HSlotItemSort>({boxPlaceA, boxPlaceB});

    // Out in the room from the start.
    auto* cup = Item<HBathCup>("Cup", "spr-467-cup", {-0.8f, 2.4f, 0}, 1, ItemSize::Small, {cupPlace});
    // Lets the cup land anywhere over the sink instead of on one spot: 1.9 wide about 1.6 gives x
    // from 0.65 to 2.55, which takes in the cup's own place at 1.0.
    cup->rangeCheck = Area("SinkArea", {1.6f, 0.9f, 0}, {1.9f, 1.0f});
    auto* sponge =
        Item<HItemBehindBathCurtain>("Sponge", "spr-467-sponge", {-1.8f, 1.4f, 0}, 2, ItemSize::Small, {spongePlace});
    sponge->bathCurtain = bathCurtain;
    auto* glass = Item<HMirrorGlass>("MirrorGlass", "spr-467-glass", {2.4f, -1.6f, 0}, 3, ItemSize::Big, {glassPlace});

    // In the box.
    auto* shampoo = BoxedItem<HBottleShampoo>("Shampoo", "spr-467-shampoo", kZarimRoomBoxAt, 4, ItemSize::Small,
                                              {shampooPlace});
    shampoo->bathCurtain = bathCurtain;
    shampoo->rangeCheck = Area("TubRimArea", {-3.7f, 1.0f, 0}, {1.2f, 0.9f});
    std::vector<HIndividualBox*> boxes{
        BoxedItem<HIndividualBox>("Paste", "spr-467-paste", kZarimRoomBoxAt, 5, ItemSize::Small, {boxPlaceA, boxPlaceB}),
        BoxedItem<HIndividualBox>("Cream", "spr-467-cream", kZarimRoomBoxAt, 6, ItemSize::Small, {boxPlaceA, boxPlaceB})};
    // Links each box both ways: it learns its cabinet, and the cabinet and the glass each list it
    // as content. A further box for the cabinet would have to be in all three.
    for (HIndividualBox* box : boxes) {
        box->slots = {shelves[0], shelves[1]};
        box->mirrorFrame = mirror;
        mirror->itemInside.emplace_back(box);
        glass->itemsInside.emplace_back(box);
    }
    // The glass and the cabinet point at each other, so this has to wait until both exist.
    glass->mirrorFrame = mirror;
    mirror->glassMirror = glass;

    // The tub fills once the shampoo is on its rim and wears its soap and rack once the sponge is in.
    shampoo->OnDoneSort.AddPersistentListener(engine::Action<>::Bind(tub, &HBathtub::OnPlayAnimFillWater));
    sponge->OnDoneSort.AddPersistentListener(engine::Action<>::Bind(tub, &HBathtub::OnMergeSkin));

    // Drawn 40 orders above the items' base order, as it crosses the room in front of them. It is
    // no item to sort and is missing from the level's list; the level reaches it through its duck
    // field.
    auto* duckArt = Picture("Duck", "spr-467-duck", {7.4f, -4.6f, 0}, kItemOrder + 40);
    auto* duck = duckArt->gameObject()->AddComponent<HWumbaDuck>();
    duck->bathCurtain = bathCurtain;
    // An empty object that serves only as a landing point, at (-4.8, 0.5), a little above the
    // tub's centre.
    duck->placeDuck = engine::GameObject::Create("DuckLanding")->transform();
    duck->placeDuck->SetPosition({kTubAt.x, kTubAt.y + 0.3f, 0});
    duck->throwSfx = Clip("sfx-467-throw");
    duck->placeSfx = Clip("sfx-467-splash");
    duck->endPosAppear = {-2.4f, -1.2f};
    duck->newScale = {0.6f, 0.6f};
    // The tub starts its duck animation from this event, so it waits for the jump to finish.
    duck->OnDoneJump.AddPersistentListener(engine::Action<>::Bind(tub, &HBathtub::OnPlayAnimAddDuck));
    duckArt->gameObject()->SetActive(false);

    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    // The paste comes with the shampoo in the first group and the cream alone in the second, so
    // the cabinet's two boxes come from different groups.
    ItemConfig first;
    first.items = {shampoo, boxes[0]};
    ItemConfig second;
    second.items = {boxes[1]};
    box->itemConfigs = {first, second};

    auto* room = engine::GameObject::Create("Level467")->AddComponent<Level467>();
    room->timeLimitTemp = ZarimRoomSeconds(467);
    room->duck = duck;
    HLevelConfig& config = room->levelConfig;
    // Holds the loose items and the boxed ones, by number from 1 to 6.
    config.items = {cup, sponge, glass, shampoo, boxes[0], boxes[1]};
    config.boxes = {box};
    // The outro position follows this call and so has the last word; it lies at x = -3, on the
    // tub's side of the room, where the duck ends up.
    ConfigureShared(config, cam);
    config.endPosCamOutro = {-3, 0};
}

}  // namespace game::content
