#pragma once
// A room without a level for the item, camera and box tests: a main camera showing 7.76 x 13.8
// world units around the origin, and builders for places, slots and items as a room's authoring
// makes them (sprite, collider on "Draggable", pointer relay).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/2d/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/World.h"
#include "frameworks/zarim/HPlaceHolder.h"
#include "frameworks/zarim/HRoomItemBase.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "frameworks/zarim/HSlotItemStack.h"

namespace game::testing {

class ZarimItems : public ::testing::Test {
protected:
    ZarimItems() {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 6.9f;
        sprite = engine::Sprite::Create(engine::Texture2D::Create(100, 100), {0, 0, 100, 100}, {0.5f, 0.5f});
    }

    HPlaceHolder* Place(engine::Vector3 at, int order = 7, const std::string& name = "Place") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* place = go->AddComponent<HPlaceHolder>();
        auto* mark = go->AddComponent<engine::SpriteRenderer>();
        mark->sprite = sprite;
        mark->sortingOrder = order;
        place->rendererr = mark;
        return place;
    }

    HSlotItemSort* Slot(engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Slot");
        go->transform()->SetPosition(at);
        return go->AddComponent<HSlotItemSort>();
    }

    HSlotItemStack* StackSpot(engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Stack");
        go->transform()->SetPosition(at);
        return go->AddComponent<HSlotItemStack>();
    }

    engine::BoxCollider2D* Range(engine::Vector3 at, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create("Range");
        go->transform()->SetPosition(at);
        auto* range = go->AddComponent<engine::BoxCollider2D>();
        range->size = size;
        range->isTrigger = true;
        return range;
    }

    /// An item of type T at `at`, already awake, with its event log.
    template <typename T = HRoomItemBase>
    T* Item(engine::Vector3 at, std::vector<HPlaceHolder*> places = {}, const std::string& name = "Item") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->layer = engine::LayerMask::NameToLayer("Draggable");
        go->transform()->SetPosition(at);
        auto* renderer = go->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = sprite;
        auto* collider = go->AddComponent<engine::CircleCollider2D>();
        collider->radius = 0.5f;
        auto* item = go->AddComponent<T>();
        item->sprite = renderer;
        item->coll2d = collider;
        for (HPlaceHolder* place : places) item->placeHolders.emplace_back(place);
        item->BindPointerRelay();
        Record(item);
        return item;
    }

    /// Notes "Finish", "DoneSort" and "EndSnap" of the item in `events`.
    void Record(HRoomItemBase* item) {
        item->OnFinish.Add([this](HRoomItemBase*) { events.push_back("OnFinish"); });
        item->OnEndSnap.Add([this](HRoomItemBase*) { events.push_back("OnEndSnap"); });
        item->OnDoneSort.AddListener([this] { events.push_back("OnDoneSort"); });
    }

    /// Releases the item where it stands, as the pointer relay does.
    static void Drop(HRoomItemBase* item) {
        engine::PointerEventData data;
        item->isDragging = true;
        item->MouseUp(data);
    }

    engine::testing::World world;
    engine::Camera* camera = nullptr;
    engine::Sprite* sprite = nullptr;
    std::vector<std::string> events;
};

}  // namespace game::testing
