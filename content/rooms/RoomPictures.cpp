/*
 * Gives room builders short helpers for creating a sprite object and for fetching a sound clip
 * from the current catalog.
 */
#include "content/rooms/RoomPictures.h"

#include "content/art/PlaceholderArt.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game::content {

engine::SpriteRenderer* Picture(const std::string& name, const std::string& art, engine::Vector3 at, int order,
                                engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // Set after the object has its parent, so `at` stays a world point and is not taken as an
    // offset from the parent.
    go->transform()->SetPosition(at);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = Art(art);
    renderer->sortingOrder = order;
    return renderer;
}

engine::AudioClip* Clip(const char* key) { return engine::AssetCatalog::Current().Get<engine::AudioClip>(key); }

}  // namespace game::content
