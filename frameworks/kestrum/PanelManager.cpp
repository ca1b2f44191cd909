/*
 * Keeps an ordered list of references to panels that can be destroyed at any time, so lookups and
 * the back key first sweep out dead entries and then work on the rest. ClosePanel leaves its panel
 * listed until such a sweep, while CloseCurrentPanel and ReleasePanel take it out at once. Opening
 * and closing are coroutines that either end right after the request or wait for its result.
 */
#include "frameworks/kestrum/PanelManager.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"

namespace game::kestrum {

void PanelManager::ForgetDestroyed() {
    std::erase_if(_panelList, [](const engine::Ref<Panel>& panel) { return !panel; });
}

// The reference is to the live list: a lookup, close or release made while looping over it can
// erase entries and invalidate the loop's iterators.
const std::vector<engine::Ref<Panel>>& PanelManager::Panels() {
    ForgetDestroyed();
    return _panelList;
}

const char* PanelManager::CurrentPanelType() {
    ForgetDestroyed();
    return _panelList.empty() ? nullptr : _panelList.back()->ClassName();
}

Panel* PanelManager::FindPanel(const std::string& panelName) {
    // The sweep must come first, since the loop calls PanelName on each entry without a null test.
    ForgetDestroyed();
    for (const auto& panel : _panelList)
        if (panel->PanelName() == panelName) return panel.get();
    return nullptr;
}

engine::Task<> PanelManager::OpenPanel(std::string panelName, bool waitOpenCompleted) {
    Panel* panel = FindPanel(panelName);
    if (!panel) {
        engine::Log::Warning("[PanelManager] Cannot find panel " + panelName);
        co_return;
    }
    panel->Open();
    if (!waitOpenCompleted) co_return;
    // Seconds become whole milliseconds, rounded rather than cut: 0.25 gives 250.
    const auto milliseconds = static_cast<int>(std::lround(panel->OpenAnimDuration() * 1000.0f));
    co_await engine::Delay(milliseconds);
}

engine::Task<> PanelManager::ClosePanel(std::string panelName, bool immediately, bool waitCloseCompleted) {
    Panel* panel = FindPanel(panelName);
    if (!panel) {
        engine::Log::Warning("[PanelManager] Cannot find panel " + panelName);
        co_return;
    }
    // Taken before closing, because the close may destroy the panel; from then on only this
    // reference is tested, not `panel`.
    const engine::Ref<engine::GameObject> object(panel->gameObject());
    if (immediately) panel->CloseImmediately();
    else panel->Close();
    if (!waitCloseCompleted) co_return;
    co_await engine::WaitUntil([object] { return !object; });
}

void PanelManager::ReleasePanel(Panel* releasedPanel) {
    if (!releasedPanel) return;
    engine::Log::Info("[PanelManager] Released " + releasedPanel->PanelName());
    // Drops each entry for this panel without closing or destroying it.
    std::erase(_panelList, engine::Ref<Panel>(releasedPanel));
}

void PanelManager::CloseCurrentPanel() {
    ForgetDestroyed();
    if (_panelList.empty()) {
        engine::Log::Warning("[PanelManager Stack is empty]");
        return;
    }
    Panel* last = _panelList.back().get();
    if (!last->CanBack()) {
        engine::Log::Warning("[PanelManager Cannot back]");
        return;
    }
    engine::Log::Info("[PanelManager] Close " + std::string(last->ClassName()));
    // Unlisted before its close handler runs, so a lookup made from the handler no longer finds
    // this entry.
    _panelList.pop_back();
    last->OnCloseButton();
}

void PanelManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) CloseCurrentPanel();
}

}  // namespace game::kestrum
