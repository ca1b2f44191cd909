#pragma once
// The mini-game rooms' pieces as their rooms author them, and finger paths through world points
// for the input driver.

#include <string>
#include <vector>

#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/testing/ScreenPoints.h"
#include "tests/levels/LevelPieces.h"

namespace game::testing {

class MiniGamePieces : public LevelPieces {
protected:
    /// A piece of type T at `at` with a picture and a 0.8 x 0.8 collider, taking the pointer.
    template <typename T>
    T* Piece(engine::Vector3 at, const std::string& name = "Piece") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
        go->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
        auto* piece = go->AddComponent<T>();
        piece->BindPointerRelay();
        return piece;
    }
    static engine::Transform* Point(engine::Vector3 at, const std::string& name = "Point") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }

    /// Screen points through the world points, `steps` frames per leg, then `hold` frames still.
    std::vector<engine::Vector2> Path(const std::vector<engine::Vector3>& points, int steps = 20,
                                      int hold = 40) const {
        std::vector<engine::Vector2> path{engine::testing::ScreenPointOf(points.front(), camera)};
        for (size_t i = 1; i < points.size(); ++i)
            for (int s = 1; s <= steps; ++s) {
                const float t = static_cast<float>(s) / static_cast<float>(steps);
                path.push_back(engine::testing::ScreenPointOf(
                    points[i - 1] + (points[i] - points[i - 1]) * t, camera));
            }
        for (int h = 0; h < hold; ++h) path.push_back(path.back());
        return path;
    }
};

}  // namespace game::testing
