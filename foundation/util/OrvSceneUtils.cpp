/*
 * Searches hierarchies by object or sprite name, switches objects on and off, and wraps event
 * trigger, tween and scene loading calls. The two plural name searches share ActiveMatching, which
 * skips inactive objects; FindChildEndsWith and the sprite search apply no such filter.
 */
#include "foundation/util/OrvSceneUtils.h"

#include "engine/app/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/extensions/OrvComponentExtensions.h"

namespace game {
namespace {

std::vector<engine::Transform*> ActiveMatching(engine::Transform* t, const std::string& str, bool endsWith) {
    std::vector<engine::Transform*> found;
    t->gameObject()->VisitHierarchy(false, [&](const engine::GameObject* go) {
        const std::string& name = go->name();
        if (endsWith ? name.ends_with(str) : name.find(str) != std::string::npos) found.push_back(go->transform());
        return true;
    });
    return found;
}

}  // namespace

// Goes depth first and never tests t itself. A match deep under the first child therefore wins
// over a match that is the second child.
engine::Transform* OrvSceneUtils::FindChildEndsWith(engine::Transform* t, const std::string& str) {
    for (engine::Transform* child : t->children()) {
        if (child->name().ends_with(str)) return child;
        if (engine::Transform* deeper = FindChildEndsWith(child, str)) return deeper;
    }
    return nullptr;
}

std::vector<engine::Transform*> OrvSceneUtils::FindChildrenEndWith(engine::Transform* t, const std::string& str) {
    return ActiveMatching(t, str, true);
}

std::vector<engine::Transform*> OrvSceneUtils::FindChildrenContain(engine::Transform* t, const std::string& str) {
    return ActiveMatching(t, str, false);
}

std::vector<engine::Transform*> OrvSceneUtils::FindChildrenContainSpriteName(engine::Transform* t, const std::string& str) {
    std::vector<engine::Transform*> found;
    for (engine::SpriteRenderer* renderer : t->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (renderer->sprite && renderer->sprite->name().find(str) != std::string::npos)
            found.push_back(renderer->transform());
    return found;
}

void OrvSceneUtils::ActivateOnlyOne(const engine::GameObject* activeObj, const std::vector<engine::GameObject*>& allObjs) {
    // When activeObj is not in the list, every listed object is switched off and activeObj itself
    // is left untouched.
    for (engine::GameObject* go : allObjs) go->SetActive(go == activeObj);
}

void OrvSceneUtils::ReplaceTransformRef(engine::Ref<engine::Transform>& current, engine::Transform* newT) {
    // The parent is set first because the local scale and position copied next are relative to it.
    newT->SetParent(current->parent(), true);
    newT->SetLocalScale(current->localScale());
    newT->SetLocalPosition(current->localPosition());
    current->gameObject()->SetActive(false);
    newT->gameObject()->SetActive(true);
    // Reassigned last: the steps above still read the old transform through current, which refers
    // to the caller's own variable.
    current = newT;
}

engine::EventTrigger* OrvSceneUtils::AddTriggerListener(engine::GameObject* target, engine::EventTriggerType type,
                                                       engine::Action<> callback) {
    auto* trigger = target->AddComponent<engine::EventTrigger>();
    detail::AddTriggerEntry(*trigger, type, std::move(callback));
    return trigger;
}

void OrvSceneUtils::KillTween(const engine::Tween& tween) {
    if (tween.IsActive()) tween.Kill(false);
}

void OrvSceneUtils::LoadNextScene() {
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    // Returning on an empty build list also keeps the modulo below from dividing by zero.
    if (count <= 0) return;
    // With 3 scenes, index 1 leads to 2, and index 2 wraps to 0. With a single scene the same one
    // is loaded again.
    const int next = (engine::SceneManager::GetActiveScene().buildIndex() + 1) % count;
    engine::SceneManager::LoadScene(next);
}

bool OrvSceneUtils::isOnEditor() {
#if defined(_WIN32) || defined(__APPLE__)
    // The editor is asked only in Windows and Apple builds; others answer false at compile time.
    return engine::Application::isEditor();
#else
    return false;
#endif
}

}  // namespace game
