// The pager's checks and its panels added and removed at run time. Every refusal is one line in
// the error log and changes nothing.

#include <string>

#include "engine/core/Log.h"
#include "toolkit/ui/UIScrollSnap.h"

namespace game {
namespace {
constexpr const char* kTag = "<b>[Pagivox]</b> ";
}  // namespace

// The bound is inclusive and differs by caller: Add passes the count, because one past the end
// means appending, while Remove passes the count less one.
void UIScrollSnap::LogIndexError(int32_t last) const {
    engine::Log::Error(std::string(kTag) + "Index must be an integer from 0 to " + std::to_string(last) + ".");
}

bool UIScrollSnap::CheckIsConfigValid() {
    bool valid = true;
    if (pagination) {
        const int32_t toggles = pagination->transform()->childCount();
        if (toggles != NumberOfPanels()) {
            engine::Log::Error(std::string(kTag) +
                               "The number of Toggles should be equivalent to the number of Panels. "
                               "There are currently " +
                               std::to_string(toggles) + " Toggles and " + std::to_string(NumberOfPanels()) +
                               " Panels. If you are adding Panels dynamically during runtime, please "
                               "update your pagination to reflect the number of Panels you will have "
                               "before adding.");
            // No return here, so a negative snap speed is still looked for and one call can log
            // both problems.
            valid = false;
        }
    }
    if (snapSpeed < 0) {
        engine::Log::Error(std::string(kTag) + "Snapping speed cannot be negative.");
        return false;
    }
    return valid;
}

engine::GameObject* UIScrollSnap::Add(const engine::Prefab& panelTemplate, int32_t index) {
    const int32_t count = NumberOfPanels();
    if (count != 0 && (index < 0 || index > count)) {
        LogIndexError(count);
        return nullptr;
    }
    if (!useAutomaticLayout) {
        engine::Log::Error(std::string(kTag) +
                           "\"Automatic Layout\" must be enabled for content to be dynamically added "
                           "during runtime.");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(panelTemplate, Content());
    if (!copy) return nullptr;
    copy->transform()->SetSiblingIndex(index);
    // The copy has joined the content by now, so the pagination must already hold a toggle for the
    // new panel when this check runs.
    if (CheckIsConfigValid()) {
        // Setup centres startingPanel, so it is set to the index wanted after the insertion. With
        // panel 2 centred, inserting at 0 pushes it to 3 and gives 3; inserting at 4 leaves 2.
        // Inserting at 2 also leaves 2, which is then the new panel.
        startingPanel = index < _centeredPanel ? _centeredPanel + 1 : _centeredPanel;
        Setup();
    }
    return copy;
}

void UIScrollSnap::Remove(int32_t index) {
    const int32_t count = NumberOfPanels();
    // Emptiness is tested first because the range message below would otherwise name -1 as the
    // last index.
    if (count == 0) {
        engine::Log::Error(std::string(kTag) + "There are no panels to remove.");
        return;
    }
    if (index < 0 || index > count - 1) {
        LogIndexError(count - 1);
        return;
    }
    if (!useAutomaticLayout) {
        engine::Log::Error(std::string(kTag) +
                           "\"Automatic Layout\" must be enabled for content to be dynamically removed "
                           "during runtime.");
        return;
    }
    // Destruction must be immediate: the check and Setup below work on the panels that remain, and
    // a deferred destroy would leave this one among them.
    engine::Object::DestroyImmediate(Content()->GetChild(index)->gameObject());
    if (!CheckIsConfigValid()) return;
    // Index after the removal: with four panels and 2 centred, removing 0 gives 1, and removing 2
    // keeps 2, the panel that followed. With 3 centred, removing 3 has no follower, so it steps
    // back to 2.
    const bool removedCentredLast = index == _centeredPanel && index == count - 1;
    startingPanel = removedCentredLast || _centeredPanel > index ? _centeredPanel - 1 : _centeredPanel;
    Setup();
    // With no panels left nothing is laid out or snapped to.
    if (NumberOfPanels() == 0) _panels.clear();
}

}  // namespace game
