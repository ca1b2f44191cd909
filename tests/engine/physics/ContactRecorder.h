/*
 * Turns 2D and 3D physics callbacks into text that a test can compare as a whole. Collision hooks
 * pass through Note2D or Note3D, which store the collision before handing its collider to Note;
 * trigger hooks call Note directly. Recorders that share a journal show the order of messages
 * between them.
 */
#pragma once
// A behaviour that writes the physics messages it receives into a shared journal, as
// "label.Hook(otherName)".

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Collision2D.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Collision.h"

namespace engine::test {

using Journal = std::vector<std::string>;

class ContactRecorder : public Behaviour {
public:
    // Not owned, so it must outlive the recorder's last message. While it is null no text is
    // written, but the last collisions are still stored.
    Journal* journal = nullptr;
    std::string label = "r";
    // When false, stay messages are dropped entirely, so lastCollision2D and lastCollision keep
    // the values of the last enter or exit.
    bool noteStay = true;
    Collision2D lastCollision2D;
    Collision lastCollision;

    void OnCollisionEnter2D(const Collision2D& c) override { Note2D("CollisionEnter2D", c); }
    void OnCollisionStay2D(const Collision2D& c) override {
        if (noteStay) Note2D("CollisionStay2D", c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { Note2D("CollisionExit2D", c); }
    void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter2D", other); }
    void OnTriggerStay2D(Collider2D* other) override {
        if (noteStay) Note("TriggerStay2D", other);
    }
    void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit2D", other); }

    void OnCollisionEnter(const Collision& c) override { Note3D("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override {
        if (noteStay) Note3D("CollisionStay", c);
    }
    void OnCollisionExit(const Collision& c) override { Note3D("CollisionExit", c); }
    void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override {
        if (noteStay) Note("TriggerStay", other);
    }
    void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }

private:
    template <typename C>
    void Note(const char* hook, C* other) {
        if (journal) journal->push_back(label + "." + hook + "(" + (other ? other->name() : std::string("null")) + ")");
    }
    void Note2D(const char* hook, const Collision2D& c) {
        lastCollision2D = c;
        Note(hook, c.collider);
    }
    void Note3D(const char* hook, const Collision& c) {
        lastCollision = c;
        Note(hook, c.collider);
    }
};

/// Collapses runs of equal entries into "entry xN", so long stays read briefly.
inline Journal Runs(const Journal& journal) {
    Journal out;
    for (size_t i = 0; i < journal.size();) {
        // Only neighbours are merged: a, a, b, a becomes "a x2", "b", "a". An entry equals itself,
        // so j moves past i each time and the loop ends.
        size_t j = i;
        while (j < journal.size() && journal[j] == journal[i]) ++j;
        out.push_back(j - i == 1 ? journal[i] : journal[i] + " x" + std::to_string(j - i));
        i = j;
    }
    return out;
}

}  // namespace engine::test
