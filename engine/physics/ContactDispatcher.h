#pragma once
// Hands out the contact messages that a physics world gathered during its step. Events queue up
// and are delivered after the step, to every behaviour of the collider's object and of its body's
// object (disabled behaviours too, so that a message can switch one on). An event queued while
// the queue is being delivered (a collider disabled by a handler) is delivered in the same pass,
// after the ones before it.

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/Ref.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

template <typename TCollider, typename TCollision>
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    Ref<TCollider> a;
    Ref<TCollider> b;
    TCollision toA;  ///< what the behaviours of a's objects are told (b is the other)
    TCollision toB;
};

/// Messages supplies, as static functions:
///   Send(Behaviour&, ContactPhase, bool trigger, TCollider* other, const TCollision&)
///   BodyObject(const TCollider&) -> GameObject* of the collider's body, or nullptr
///   Refresh(TCollision&, TCollider* self, TCollider* other): the pointers as they are now
///   Clear(TCollision&): back to empty, keeping capacity
template <typename TCollider, typename TCollision, typename Messages>
class ContactDispatcher {
public:
    using Event = ContactEvent<TCollider, TCollision>;

    /// A cleared event at the end of the queue. It stays where it is until the queue is delivered.
    Event& Append() {
        if (count_ == events_.size()) events_.emplace_back();
        Event& e = events_[count_++];
        e.phase = ContactPhase::Enter;
        e.trigger = false;
        e.a.Reset();
        e.b.Reset();
        Messages::Clear(e.toA);
        Messages::Clear(e.toB);
        return e;
    }

    [[nodiscard]] bool dispatching() const { return dispatching_; }
    [[nodiscard]] size_t pending() const { return count_; }

    /// Delivers the queue in order. A call made during delivery returns at once: the running pass
    /// also delivers what was added.
    void Dispatch() {
        if (dispatching_) return;
        dispatching_ = true;
        for (size_t i = 0; i < count_; ++i) {
            Event& e = events_[i];
            Deliver(e, e.a, e.b, e.toA);
            Deliver(e, e.b, e.a, e.toB);
        }
        count_ = 0;
        dispatching_ = false;
    }

private:
    void Deliver(const Event& e, const Ref<TCollider>& selfRef, const Ref<TCollider>& otherRef, TCollision& collision) {
        TCollider* self = selfRef.get();
        if (!self) return;
        receivers_.clear();
        Collect(self->gameObject());
        GameObject* bodyObject = Messages::BodyObject(*self);
        if (bodyObject && bodyObject != self->gameObject()) Collect(bodyObject);
        ObjectWorld& world = ObjectWorld::Current();
        for (size_t i = 0; i < receivers_.size(); ++i) {
            Behaviour* receiver = receivers_[i].get();
            self = selfRef.get();
            if (!receiver || !self) continue;
            // A handler may have destroyed either collider; what is handed out is always current.
            TCollider* other = otherRef.get();
            Messages::Refresh(collision, self, other);
            world.SafeCall(receiver, [&] { Messages::Send(*receiver, e.phase, e.trigger, other, collision); });
        }
    }

    void Collect(GameObject* go) {
        for (Component* c : go->components())
            if (auto* behaviour = CachedCast<Behaviour>(c)) receivers_.emplace_back(behaviour);
    }

    std::deque<Event> events_;  // slots are reused step after step; a deque keeps them in place
    size_t count_ = 0;
    bool dispatching_ = false;
    std::vector<Ref<Behaviour>> receivers_;
};

}  // namespace engine
