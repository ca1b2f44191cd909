/*
 * Lets tests check the order of lifecycle hooks by comparing a list of "label.hook" strings, which
 * several recorders can share.
 */
#pragma once
// A behaviour that writes each hook it receives into a shared journal.

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

namespace engine::test {

using Journal = std::vector<std::string>;

class HookRecorder : public Behaviour {
public:
    // Not owned; it must outlive the last hook that writes to it.
    Journal* journal = nullptr;
    std::string label = "r";
    // Turn off where the expected list should not depend on which frames hold a fixed step.
    bool noteFixedUpdate = true;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override {
        if (noteFixedUpdate) Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        // Without a journal the hook is dropped silently.
        if (journal) journal->push_back(label + "." + hook);
    }
};

}  // namespace engine::test
