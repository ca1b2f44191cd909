/*
 * Plain value holders with no behaviour of their own, so that a list, or a value paired with a
 * scene object, can be stored as one field or nested inside another list. Most are aggregates
 * filled member by member; the two with constructors must be given their first value when they are
 * made.
 */
#pragma once
// Serialisable wrappers that scenes and templates hold: arrays and pairs of authored values.

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"

namespace game {

struct OrvArraySceneObject {
    std::vector<engine::Ref<engine::GameObject>> sceneObjects;
};
struct OrvArrayTransform {
    std::vector<engine::Ref<engine::Transform>> transforms;
};
struct OrvArrayInt {
    std::vector<int32_t> array;
};
struct OrvArrayFloat {
    explicit OrvArrayFloat(std::vector<float> values) : array(std::move(values)) {}
    std::vector<float> array;
};
// std::vector<bool> packs its elements, so one cannot be bound to a bool& or pointed to.
struct OrvArrayBool {
    std::vector<bool> array;
};
// Elements may differ in type; a reader has to any_cast each one to exactly the type that was
// stored.
struct OrvArrayObject {
    std::vector<std::any> array;
};
struct OrvArrayString {
    std::vector<std::string> array;
};
struct OrvArraySprite {
    std::vector<engine::Ref<engine::Sprite>> array;
};
struct OrvListInt {
    std::vector<int32_t> array;
};
struct OrvPair_Transform_Float {
    engine::Ref<engine::Transform> transform;
    float number = 0;
};
struct OrvPair_SceneObject_Float {
    engine::Ref<engine::GameObject> sceneObject;
    float number = 0;
};
/// A position with the sound to play there, if any.
struct OrvPair_Vector3_AudioClip {
    OrvPair_Vector3_AudioClip(engine::Vector3 position, engine::AudioClip* audio = nullptr)
        : position(position), audio(audio) {}
    engine::Vector3 position;
    engine::Ref<engine::AudioClip> audio;
};

struct OrvModuleData {
    std::string id;
    float hp = 0;
};
struct OrvBossData {
    std::string id;
    float totalHP = 0;
    // Held by value, so copying a boss copies its modules. totalHP is a separate number that
    // nothing here derives from their hp.
    std::vector<OrvModuleData> moduleDatas;
};

}  // namespace game
