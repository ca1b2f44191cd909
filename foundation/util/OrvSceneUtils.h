#pragma once
// The scene and object operations of OrvUtils: searches by name, activation, scene order, event
// triggers.

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/events/EventTrigger.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"

namespace game {

struct OrvSceneUtils {
    /// The first descendant whose name ends with str, each child tested before its own
    /// descendants and before its next sibling; null when none.
    [[nodiscard]] static engine::Transform* FindChildEndsWith(engine::Transform* t, const std::string& str);
    /// The active transforms of t's hierarchy (t included) whose names end with str.
    [[nodiscard]] static std::vector<engine::Transform*> FindChildrenEndWith(engine::Transform* t, const std::string& str);
    [[nodiscard]] static std::vector<engine::Transform*> FindChildrenContain(engine::Transform* t, const std::string& str);
    /// The transforms of every sprite renderer of the hierarchy (inactive ones included) whose
    /// sprite's name contains str.
    [[nodiscard]] static std::vector<engine::Transform*> FindChildrenContainSpriteName(engine::Transform* t,
                                                                                      const std::string& str);
    /// Every T under the active scene's roots, inactive ones included, root by root.
    template <typename T>
    [[nodiscard]] static std::vector<T*> FindSceneObjectsOfTypeAll() {
        std::vector<T*> found;
        const engine::Scene scene = engine::SceneManager::GetActiveScene();
        if (!scene.IsValid() || !scene.isLoaded()) return found;
        for (engine::GameObject* root : scene.GetRootGameObjects())
            for (T* t : root->GetComponentsInChildren<T>(true)) found.push_back(t);
        return found;
    }
    static void ActivateOnlyOne(const engine::GameObject* activeObj, const std::vector<engine::GameObject*>& allObjs);
    /// newT takes current's place (parent, local scale, local position; not rotation), current is
    /// hidden, newT shown, and the reference now names newT.
    static void ReplaceTransformRef(engine::Ref<engine::Transform>& current, engine::Transform* newT);
    /// Kills without completing, when the tween is still active.
    static void KillTween(const engine::Tween& tween);
    /// The scene after the active one in the build list, wrapping round, in place of all.
    static void LoadNextScene();
    /// Running in the authoring tool on Windows or macOS.
    [[nodiscard]] static bool isOnEditor();
    /// Sets flag to (byInt != 0) when byInt >= 0; a negative byInt leaves it.
    static void SetBoolByInt(bool& flag, int byInt) {
        if (byInt >= 0) flag = byInt != 0;
    }
    /// A new event trigger on target (even when it has one) with an entry of that type that calls
    /// callback, ignoring the event's data.
    static engine::EventTrigger* AddTriggerListener(engine::GameObject* target, engine::EventTriggerType type,
                                                    engine::Action<> callback);
    /// The same with a one-argument callback, called with param.
    template <typename T>
    static engine::EventTrigger* AddTriggerListener(engine::GameObject* target, engine::EventTriggerType type,
                                                    std::type_identity_t<engine::Action<T>> callback, T param) {
        auto withParam = [callback = std::move(callback), param = std::move(param)] { callback(param); };
        return AddTriggerListener(target, type, engine::Action<>(std::move(withParam)));
    }
    template <typename T>
    [[nodiscard]] static bool IsNullOrEmpty(const std::vector<T>* array) {
        return !array || array->empty();
    }
};

}  // namespace game
