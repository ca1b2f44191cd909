// The home room's add-on animals: each a control over its pieces, hidden until the reveal shows
// them; each piece drops in from above, small, with its own appear effect.

#include <string>

#include "content/art/PlaceholderArt.h"
#include "content/rooms/HomeRoomLayout.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "frameworks/home/ItemAddmoreControll.h"
#include "frameworks/home/Leve495.h"

namespace game::content::home {

namespace {
// The piece falls from this far above its place and grows from this scale.
constexpr float kDropHeight = 1.5f;
constexpr float kStartScale = 0.3f;

// Makes one piece of an animal: the picture, its appear effect and the values of its drop. Picture
// and effect are siblings under the animal, so the effect does not move or scale with the falling
// picture.
ItemRewardChapterConfig Piece(const char* art, engine::Vector2 offset, engine::Transform* animal) {
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    ItemRewardChapterConfig piece;
    // Cuts the ten characters of "spr-addon-", so "spr-addon-horse" becomes "horse". A shorter art
    // key would make substr throw.
    engine::GameObject* item = engine::GameObject::Create(std::string(art).substr(10), animal);
    auto* picture = item->AddComponent<engine::SpriteRenderer>();
    picture->sprite = Art(art);
    picture->sortingOrder = kAddOnOrder;
    piece.item = item;

    engine::GameObject* effect = engine::GameObject::Create("Appear", animal);
    // The effect waits at the landing place, not at the height where the fall starts.
    effect->transform()->SetLocalPosition({offset.x, offset.y, 0});
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    // One burst of 0.4 seconds that neither repeats nor starts by itself.
    particles->main().loop = false;
    particles->main().playOnAwake = false;
    particles->main().duration = 0.4f;
    particles->main().startLifetime = 0.4f;
    piece.vfxAppear = particles;

    piece.sfxAppear = catalog.Get<engine::AudioClip>("sfx-home-appear");
    piece.sfxDrop = catalog.Get<engine::AudioClip>("sfx-home-land");
    // v3Drop is where the fall ends and v3Start where it begins. The horse's hay, with offset
    // (1.3, -0.3), falls from y 1.2 to -0.3.
    piece.v3Drop = {offset.x, offset.y, 0};
    piece.v3Start = {offset.x, offset.y + kDropHeight, 0};
    piece.v3ScaleStart = {kStartScale, kStartScale, 1};
    piece.v3ScaleEnd = {1, 1, 1};
    return piece;
}
}  // namespace

void BuildAddOns(Leve495& room) {
    engine::GameObject* root = engine::GameObject::Create("AddOns");
    for (const AddOnDef& def : kAddOns) {
        engine::GameObject* animal = engine::GameObject::Create(std::string(ToString(def.name)), root->transform());
        // A depth of 0.5 lies between the box at 0 and the waiting objects at 1.
        animal->transform()->SetPosition({def.position.x, def.position.y, 0.5f});
        ItemAddmoreControll* control = def.twoVersions ? animal->AddComponent<ItemAddmoreControllExtend>()
                                                       : animal->AddComponent<ItemAddmoreControll>();
        // Places not filled in kAddOns are null and end the loop: the horse has two pieces, the
        // pig one. A null between two pieces would drop those after it.
        for (size_t i = 0; i < def.pieces.size() && def.pieces[i]; ++i)
            control->itemRewardChapterConfigs.push_back(Piece(def.pieces[i], def.offsets[i], animal->transform()));
        // Hides the pictures but leaves the animal's object and its control active.
        for (const ItemRewardChapterConfig& piece : control->itemRewardChapterConfigs) piece.item->SetActive(false);
        room.itemAddMoreConfigs.push_back({control, def.name, def.levelRequired});
    }
}

}  // namespace game::content::home
