#include "engine/object/ObjectWorld.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/HierarchyRevision.h"
#include "engine/object/Transform.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneSystem.h"

namespace engine {
namespace {
ObjectWorld* current = nullptr;

bool RunsBefore(const Behaviour* a, const Behaviour* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return a->creationIndex() < b->creationIndex();
}

}  // namespace

/// Keeps the step lists where they are while a step walks them: compaction waits, and the
/// behaviours made meanwhile join the lists when the outermost step ends.
class ObjectWorld::IterationGuard {
public:
    explicit IterationGuard(ObjectWorld& world) : world_(world) { ++world_.iterating_; }
    ~IterationGuard() {
        if (--world_.iterating_ > 0) return;
        for (Behaviour* behaviour : world_.joining_) world_.List(behaviour);
        world_.joining_.clear();
    }
    IterationGuard(const IterationGuard&) = delete;
    IterationGuard& operator=(const IterationGuard&) = delete;

private:
    ObjectWorld& world_;
};

ObjectWorld::ObjectWorld(SceneSystem& scenes) : scenes_(scenes) { current = this; }

ObjectWorld::~ObjectWorld() {
    if (current == this) current = nullptr;
}

ObjectWorld& ObjectWorld::Current() {
    if (!current) throw std::logic_error("no App is running: scene objects need one");
    return *current;
}

GameObject* ObjectWorld::CreateGameObject(std::string name, Transform* parent, Transform* transform,
                                          const ComponentShape& shape) {
    auto* go = new GameObject(std::move(name));
    SceneData* scene = parent ? parent->gameObject()->scene_ : scenes_.SceneForNewObjects();
    go->scene_ = scene;
    go->transform_ = transform;
    transform->gameObject_ = go;
    transform->creationIndex_ = nextCreationIndex_++;
    go->components_.push_back({transform, &shape});
    go->componentKinds_ = shape.kinds;
    if (parent) {
        transform->parent_ = parent;
        parent->children_.push_back(transform);
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        scene->roots.push_back(go);
        go->activeInHierarchy_ = true;
    }
    return go;
}

void ObjectWorld::OnComponentAttached(Component* component) {
    component->creationIndex_ = nextCreationIndex_++;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        if (iterating_ > 0)
            joining_.push_back(behaviour);
        else
            List(behaviour);
        ++behaviourCount_;
    }
    if (component->gameObject_->activeInHierarchy_) ActivateComponent(component);
}

void ObjectWorld::SetEnableInEffect(Component* component, bool value) {
    component->enableInEffect_ = value;
    component->updating_ = value && component->started_;
}

void ObjectWorld::List(Behaviour* behaviour) {
    // Creation order is the default order, so a new behaviour normally belongs last; the lists
    // are re-sorted at the end of the frame when it does not. Each pass list is part of the
    // whole list, so it is in order whenever the whole one is.
    if (!behaviours_.empty() && behaviours_.back() && RunsBefore(behaviour, behaviours_.back()))
        listsDirty_ = true;
    behaviours_.push_back(behaviour);
    for (size_t i = 0; i < passLists_.size(); ++i)
        if (behaviour->ownPasses_ & (1u << i)) passLists_[i].push_back(behaviour);
}

void ObjectWorld::ActivateComponent(Component* component) {
    if (InBuild()) {
        buildPending_.emplace_back(component);
        return;
    }
    Ref<Component> alive(component);
    if (!component->awakened_) {
        component->awakened_ = true;
        SafeCall(component, [&] { component->EngineAwake(); });
        if (!alive) return;
    }
    if (component->enabled_ && !component->enableInEffect_ && component->gameObject_->activeInHierarchy_ &&
        !component->destroying_) {
        SetEnableInEffect(component, true);
        SafeCall(component, [&] { component->EngineEnable(); });
    }
}

void ObjectWorld::DeactivateComponent(Component* component) {
    if (component->enableInEffect_) {
        SetEnableInEffect(component, false);
        Ref<Component> alive(component);
        SafeCall(component, [&] { component->EngineDisable(); });
        if (!alive) return;
    }
    if (dynamic_cast<Behaviour*>(component)) Scheduler::Current().StopAllOf(component);
}

void ObjectWorld::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform_->children_) CollectSubtree(child->gameObject_, out);
}

void ObjectWorld::RefreshActive(GameObject* root) {
    const Transform* parent = root->transform_->parent_;
    const bool parentActive = parent ? parent->gameObject_->activeInHierarchy_ : true;
    const bool now = root->activeSelf_ && parentActive;
    if (now == root->activeInHierarchy_) return;

    // Flags first for the whole changed part, then hooks in hierarchy order, so a hook sees a
    // consistent hierarchy.
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go != root && !go->activeSelf_) continue;
        changed.push_back(go);
        const auto& children = go->transform_->children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject_);
    }
    std::vector<Ref<Component>> components;
    HierarchyRevision::Changed();
    for (GameObject* go : changed) {
        go->activeInHierarchy_ = now;
        for (Component* c : go->components()) components.emplace_back(c);
    }
    for (auto& ref : components) {
        Component* c = ref.get();
        if (!c || c->destroying_ || c->gameObject_->activeInHierarchy_ != now) continue;
        if (now) ActivateComponent(c);
        else DeactivateComponent(c);
    }
}

void ObjectWorld::OnEnabledFlagChanged(Component* component) {
    if (!component->gameObject_->activeInHierarchy_ || component->destroying_) return;
    if (component->enabled_) {
        ActivateComponent(component);
    } else if (component->enableInEffect_) {
        SetEnableInEffect(component, false);
        SafeCall(component, [&] { component->EngineDisable(); });
    }
}

void ObjectWorld::EndBuild() {
    if (--buildDepth_ > 0) return;
    // A hook run here may build again; its components join the end of this list.
    for (size_t i = 0; i < buildPending_.size(); ++i) {
        Component* c = buildPending_[i].get();
        if (c && !c->destroying_ && c->gameObject_->activeInHierarchy_) ActivateComponent(c);
    }
    buildPending_.clear();
}

void ObjectWorld::RequestDestroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        timedDestroys_.push_back({object, Time::timeAsDouble() + delay});
        return;
    }
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    destroyQueue_.emplace_back(object);
}

void ObjectWorld::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) return DestroyGameObjectNow(go);
    if (auto* component = dynamic_cast<Component*>(object)) return DestroyComponentNow(component);
    object->DestroyNow();
}

void ObjectWorld::ProcessPendingDestroys() {
    if (!timedDestroys_.empty()) {
        const double now = Time::timeAsDouble();
        std::vector<TimedDestroy> due;
        std::erase_if(timedDestroys_, [&](TimedDestroy& t) {
            if (!t.object) return true;
            if (t.object.get() && now + 1e-5 >= t.due) {
                due.push_back(t);
                return true;
            }
            return false;
        });
        for (auto& t : due) RequestDestroy(t.object.get(), 0);
    }
    // Destroying may request more destruction; those go in the same pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i)
        if (Object* o = destroyQueue_[i].get()) DestroyImmediate(o);
    destroyQueue_.clear();
    CompactLists();
}

void ObjectWorld::DestroyGameObjectNow(GameObject* go) {
    if (go->destroying_) return;
    const Ref<GameObject> self(go);
    auto* scheduler = &Scheduler::Current();
    std::vector<GameObject*> subtree;
    std::vector<Ref<Component>> components;
    // A hook may add components or children to the dying hierarchy; each pass ends what the
    // hooks of the pass before added, so nothing of it stays behind in the step lists.
    for (bool firstPass = true;; firstPass = false) {
        subtree.clear();
        CollectSubtree(go, subtree);
        components.clear();
        for (GameObject* node : subtree) {
            node->destroying_ = true;
            // The first pass also takes a component whose own destruction led here.
            for (Component* c : node->components())
                if (firstPass || !c->destroying_) components.emplace_back(c);
        }
        if (components.empty()) break;
        for (auto& ref : components)
            if (Component* c = ref.get()) DeactivateComponent(c);
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            if (!c->destroying_) {
                c->destroying_ = true;
                SafeCall(c, [&] { c->EngineDestroy(); });
            }
            scheduler->StopAllOf(c);
            scheduler->CancelInvoke(c);
        }
        for (auto& ref : components)
            if (Component* c = ref.get()) ForgetComponent(c);
        // A hook destroyed an ancestor, which took this hierarchy with it.
        if (!self) return;
    }

    // Detach the root; the subtree goes with it, children first.
    go->transform_->Unlink();
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        (*it)->transform_->children_.clear();
        delete *it;
    }
}

void ObjectWorld::DestroyComponentNow(Component* component) {
    if (component->destroying_) return;
    if (component == component->gameObject_->transform_) {
        Log::Error("Can't destroy Transform component of '" + component->gameObject_->name() +
                   "'. Destroy the GameObject instead.");
        return;
    }
    Ref<Component> alive(component);
    DeactivateComponent(component);
    if (!alive || component->destroying_) return;
    component->destroying_ = true;
    SafeCall(component, [&] { component->EngineDestroy(); });
    if (!alive) return;  // its OnDestroy destroyed the whole object, and the component with it
    Scheduler::Current().StopAllOf(component);
    Scheduler::Current().CancelInvoke(component);
    ForgetComponent(component);
    GameObject* go = component->gameObject_;
    std::erase_if(go->components_, [component](const ComponentEntry& e) {
        return e.component == component;
    });
    go->componentKinds_ = 0;
    for (const ComponentEntry& e : go->components_) go->componentKinds_ |= e.kinds();
    delete component;
    HierarchyRevision::Changed();
}

void ObjectWorld::ForgetComponent(Component* component) {
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    if (!behaviour) return;
    // Newest first: what a frame destroys is most often what it made.
    const auto forget = [behaviour](std::vector<Behaviour*>& list) {
        const auto it = std::find(list.rbegin(), list.rend(), behaviour);
        if (it == list.rend()) return false;
        *it = nullptr;
        return true;
    };
    if (forget(behaviours_)) {
        --behaviourCount_;
        listsDirty_ = true;
        for (size_t i = 0; i < passLists_.size(); ++i)
            if (behaviour->ownPasses_ & (1u << i)) forget(passLists_[i]);
    } else if (std::erase(joining_, behaviour) > 0) {
        --behaviourCount_;
    }
    std::replace(pendingStart_.begin(), pendingStart_.end(), behaviour, static_cast<Behaviour*>(nullptr));
}

void ObjectWorld::CompactLists() {
    if (!listsDirty_ || iterating_ > 0) return;
    // Removing the gaps keeps the order; only an execution order change or a behaviour that
    // belongs before the last one needs a sort.
    const auto compact = [](std::vector<Behaviour*>& list) {
        std::erase(list, nullptr);
        if (!std::is_sorted(list.begin(), list.end(), RunsBefore))
            std::stable_sort(list.begin(), list.end(), RunsBefore);
    };
    compact(behaviours_);
    for (auto& list : passLists_) compact(list);
    listsDirty_ = false;
}

void ObjectWorld::SetExecutionOrder(Component* component, int order) {
    component->executionOrder_ = order;
    listsDirty_ = true;
    CompactLists();
}

void ObjectWorld::QueueStart(Behaviour* behaviour) { pendingStart_.push_back(behaviour); }

void ObjectWorld::RunStarts() {
    IterationGuard guard(*this);
    // Behaviours made during Start join this pass and start before their first Update.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        if (!b || b->started_ || !b->enableInEffect_) continue;
        b->started_ = true;
        b->updating_ = true;
        SafeCall(b, [&] { b->Start(); });
    }
    pendingStart_.clear();
}

template <typename Hook>
void ObjectWorld::RunPass(std::vector<Behaviour*>& list, Hook hook) {
    if (list.empty()) return;
    IterationGuard guard(*this);
    // The list stays where it is meanwhile: behaviours made during the pass join it after, and
    // first run in the next frame; one destroyed during it leaves a null.
    Behaviour* const* const listed = list.data();
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Behaviour* b = listed[i];
        if (b && b->updating_) [[likely]]
            SafeCall(b, [&] { hook(*b); });
    }
}

void ObjectWorld::RunFixedUpdates() {
    RunPass(PassList(Behaviour::kFixedUpdatePass), [](Behaviour& b) { b.FixedUpdate(); });
}

void ObjectWorld::RunUpdates() {
    RunPass(PassList(Behaviour::kUpdatePass), [](Behaviour& b) { b.Update(); });
}

void ObjectWorld::RunLateUpdates() {
    RunPass(PassList(Behaviour::kLateUpdatePass), [](Behaviour& b) { b.LateUpdate(); });
}

void ObjectWorld::SendApplicationQuit() {
    IterationGuard guard(*this);
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->enableInEffect_) SafeCall(b, [&] { b->OnApplicationQuit(); });
    }
}

void ObjectWorld::SendApplicationPause(bool paused) {
    IterationGuard guard(*this);
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->enableInEffect_) SafeCall(b, [&] { b->OnApplicationPause(paused); });
    }
}

BuildScope::BuildScope() { ObjectWorld::Current().BeginBuild(); }
BuildScope::~BuildScope() { ObjectWorld::Current().EndBuild(); }

}  // namespace engine
