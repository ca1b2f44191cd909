#pragma once
// Assets that are plain data: tuning records ("data assets"), texts, and prefabs stored by key.

#include <string>

#include "engine/assets/Prefab.h"
#include "engine/object/Object.h"

namespace engine {

/// Base of the game's data assets; a subclass adds public fields with their authored values.
class ScriptableObject : public Object {
public:
    using Object::Object;
};

class TextAsset : public Object {
public:
    explicit TextAsset(std::string text = {}) : text(std::move(text)) {}
    std::string text;
};

/// A prefab kept in the catalog, so that it can be loaded by key like any other asset.
class PrefabAsset : public Object {
public:
    explicit PrefabAsset(Prefab prefab) : Object(prefab.name), prefab(std::move(prefab)) {}
    Prefab prefab;
};

}  // namespace engine
