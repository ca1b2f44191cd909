#pragma once
// The Kestrum panels' registry and factory, one for the run: panels are made from templates by
// key, registered under their key in creation order, opened and closed by name (the first
// registered of a name), and the back key closes the last one registered that allows it. A
// panel whose object is gone (closed through ClosePanel) is forgotten: lookups and the back key
// pass over it.

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/task/Task.h"
#include "foundation/assets/HAddressable.h"
#include "frameworks/kestrum/MonoSingleton.h"
#include "frameworks/kestrum/Panel.h"

namespace game::kestrum {

class PanelManager : public PersistentMonoSingleton<PanelManager> {
public:
    static constexpr const char* kClassName = "PanelManager";

    /// The parent of created panels; none for a manager made on first use.
    engine::Ref<engine::Transform> _panelHolderTF;

    /// The registered live panels, in creation order.
    [[nodiscard]] const std::vector<engine::Ref<Panel>>& Panels();
    /// The class name of the last registered live panel, or null when there is none.
    [[nodiscard]] const char* CurrentPanelType();

    /// Makes the panel of template `panelName` under the holder, registers it and opens it when
    /// asked; fails (nothing registered) when the template cannot be made or lacks a T.
    template <typename T>
    engine::Task<engine::Ref<Panel>> CreatePanel(std::string panelName, bool canBack,
                                                 std::function<void(Panel*)> onSetup = {}, bool autoOpen = true) {
        const engine::Ref<PanelManager> self(this);
        const int32_t firstFrame = engine::Time::frameCount();
        const auto started = std::chrono::steady_clock::now();
        engine::Ref<engine::GameObject> made = co_await HAddressable::Instance(panelName, _panelHolderTF, true);
        if (!made) throw std::runtime_error("[PanelManager] Cannot create panel " + panelName);
        T* panel = made->GetComponent<T>();
        if (!panel) {
            engine::Object::Destroy(made.get());
            throw std::runtime_error("[PanelManager] Panel " + panelName + " has no component of the asked type");
        }
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        engine::Log::Info("[PanelManager] Created " + panelName + " in " + std::to_string(elapsed.count()) +
                          "ms (frame: " + std::to_string(engine::Time::frameCount() - firstFrame) + ")");
        panel->Initialize(panelName, canBack);
        if (!self) co_return engine::Ref<Panel>(panel);
        _panelList.emplace_back(panel);
        if (onSetup) onSetup(panel);
        if (autoOpen) panel->Open();
        co_return engine::Ref<Panel>(panel);
    }

    /// The first registered live panel of that name (exact), as T; null when there is none.
    template <typename T>
    [[nodiscard]] T* GetPanel(const std::string& panelName) {
        return dynamic_cast<T*>(FindPanel(panelName));
    }

    /// With `waitOpenCompleted` it ends after the panel's opening time of game time.
    engine::Task<> OpenPanel(std::string panelName, bool waitOpenCompleted);
    /// With `waitCloseCompleted` it ends once the panel's object is gone. The panel stays
    /// registered until its object is.
    engine::Task<> ClosePanel(std::string panelName, bool immediately, bool waitCloseCompleted);
    void ReleasePanel(Panel* releasedPanel);
    /// The back key: closes the last registered live panel if it allows back.
    void CloseCurrentPanel();

    void Update() override;

private:
    [[nodiscard]] Panel* FindPanel(const std::string& panelName);
    /// Drops entries whose panel has been destroyed.
    void ForgetDestroyed();

    std::vector<engine::Ref<Panel>> _panelList;
};

}  // namespace game::kestrum
