/*
 * Builds the dim as one black texel stretched by its scale, and leaves its lifetime to the caller.
 */
#include "frameworks/shared/CompassDim.h"

#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace game {

engine::GameObject* CreateCompassDim(int32_t lowestLooseOrder) {
    engine::GameObject* dim = engine::GameObject::Create("Background");
    auto* renderer = dim->AddComponent<engine::SpriteRenderer>();
    engine::Texture2D* pixel = engine::Texture2D::Create(1, 1);
    pixel->SetPixel(0, 0, engine::Color::black());
    renderer->sprite = engine::Sprite::Create(pixel, {0, 0, 1, 1}, {0.5f, 0.5f}, 100);
    // A lowest order of 10 puts the dim at 7. With no loose item the caller passes the largest
    // int32, which this still keeps in range.
    renderer->sortingOrder = lowestLooseOrder - 3;
    renderer->color = {0, 0, 0, 0.7f};
    dim->transform()->SetPosition({0, 0, 0});
    dim->transform()->SetLocalScale({9000, 9000, 9000});
    return dim;
}

}  // namespace game
