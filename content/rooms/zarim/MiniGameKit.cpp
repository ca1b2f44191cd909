/*
 * Makes bins and their child points from world positions, and takes a box's items out of play by
 * blocking and shrinking each one before hiding the box, skipping empty entries in a batch.
 */
#include "content/rooms/zarim/MiniGameKit.h"

namespace game::content::zarim {

engine::Transform* Point(const std::string& name, engine::Vector3 at, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    return go->transform();
}

Bin MakeBin(const std::string& art, engine::Vector3 at, engine::Vector2 openingSize, float openingHeight) {
    engine::Transform* stand = Point("BinStand", at);
    engine::SpriteRenderer* body = Picture("Bin", art, at, kFurnitureOrder + 5, stand);
    engine::Transform* binTf = body->transform();
    engine::BoxCollider2D* opening = Area("BinOpening", at + engine::Vector3{0, openingHeight, 0}, openingSize);
    opening->transform()->SetParent(binTf, true);
    // Filled by position, so the order must follow the fields of Bin. With at.y -2 and
    // openingHeight 0.6, the opening is at y -1.4, the point above at -0.2 and the one inside at
    // -2.
    Bin bin{binTf, opening, Point("AboveBin", at + engine::Vector3{0, openingHeight + 1.2f, 0}, binTf),
            Point("InBin", at, binTf)};
    return bin;
}

void HoldBack(HOpenBoxBase* box) {
    for (ItemConfig& batch : box->itemConfigs)
        for (const auto& item : batch.items) {
            if (!item) continue;
            item->BlockControl(true);
            item->transform()->SetLocalScale({0, 0, 0});
        }
    box->gameObject()->SetActive(false);
}

}  // namespace game::content::zarim
