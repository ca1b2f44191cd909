/*
 * Name, tag, transform and active state are read through the owning GameObject, so these calls
 * need gameObject_, which is still null in a component's constructor.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"
#include "engine/object/HierarchyRevision.h"
#include "engine/object/ObjectWorld.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->tag == tag; }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

bool Component::isBeingDestroyed() const { return destroying_ || gameObject_->destroying_; }

void Component::SetEnabledFlag(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    HierarchyRevision::Changed();
    // Called after enabled_ is written, because the world reads the new value to choose between
    // activating the component and running EngineDisable.
    ObjectWorld::Current().OnEnabledFlagChanged(this);
}

}  // namespace engine
