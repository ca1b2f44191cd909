#pragma once
// Turns a scroll view into a pager: the children of its content are panels laid out in a row or
// a column; after a drag or swipe the content eases until one panel sits in the middle of the
// viewport. Optional previous and next buttons, a pagination row of toggles (one per panel),
// wrap-around, switching off panels far outside the viewport, and panels added and removed at
// run time. Positions are anchored positions in the scroll view's units.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Delegate.h"
#include "engine/events/PointerEvents.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace game {

class UIScrollSnap : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    /// Fixed: one axis, with layout. Free: both axes, no layout, no wrap, no culling.
    enum class MovementType { Fixed = 0, Free = 1 };
    enum class MovementAxis { Horizontal = 0, Vertical = 1 };
    /// Fit: a panel is the viewport's size; Manual: `size`.
    enum class SizeControl { Manual = 0, Fit = 1 };
    enum class SnapTarget { Nearest = 0, Previous = 1, Next = 2 };
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

    /// Inner margins of each panel in its slot.
    struct Margins {
        float Left = 0, Right = 0, Top = 0, Bottom = 0;
        Margins() = default;
        explicit Margins(float all) : Left(all), Right(all), Top(all), Bottom(all) {}
        Margins(float x, float y) : Left(x), Right(x), Top(y), Bottom(y) {}
        Margins(float left, float right, float top, float bottom)
            : Left(left), Right(right), Top(top), Bottom(bottom) {}
    };

    MovementType movementType = MovementType::Fixed;
    /// The axis of a Fixed pager; also picks the release direction.
    MovementAxis movementAxis = MovementAxis::Horizontal;
    bool useAutomaticLayout = true;
    /// Gap between panels, as a share of the panel size.
    float automaticLayoutSpacing = 0.25f;
    SizeControl sizeControl = SizeControl::Fit;
    engine::Vector2 size{400, 250};
    Margins automaticLayoutMargins;
    bool useInfiniteScrolling = false;
    /// Extra gap at the wrap, as a share of the panel size.
    float infiniteScrollingSpacing = 0.25f;
    bool useOcclusionCulling = false;
    int32_t startingPanel = 0;
    bool useSwipeGestures = true;
    /// Release speed (units per second) above which snapTarget applies.
    float minimumSwipeSpeed = 0;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;
    /// One toggle per panel, in panel order, as its children.
    engine::Ref<engine::ToggleGroup> pagination;
    bool useToggleNavigation = true;
    SnapTarget snapTarget = SnapTarget::Next;
    /// Share per second with which the content approaches its target.
    float snapSpeed = 10;
    /// Scroll speed at or below which a panel is chosen; -1: at once.
    float thresholdSpeedToSnap = -1;
    /// A panel counts as centred within this share of the viewport's width.
    float distanceWidthRatioCountAsSnap = 0.1f;
    /// The scroll view's inertia is on from the start of a drag until a panel is chosen.
    bool useHardSnapping = true;
    bool useUnscaledTime = false;
    /// Kept for the templates; nothing reads it.
    engine::Vector2 snapAnchor{0.5f, 0.5f};
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Vector2 contentSize;
    engine::Vector2 prevAnchoredPosition;
    /// Measured content speed, units per second (0 in a frame of no time).
    engine::Vector2 velocity;
    Direction releaseDirection = Direction::Up;
    float releaseSpeed = 0;
    bool isDragging = false;
    bool isPressing = false;
    bool isSelected = true;
    int32_t _panelToGoImmediate = -1;

    /// Per panel and frame: the panel and its signed offset from the centre along the axis (its
    /// distance for a Free pager); only while a template listener is set.
    engine::AuthoredEvent<engine::GameObject*, float> onTransitionEffects;
    /// During a drag, the nearest panel; only while a template listener is set.
    engine::AuthoredEvent<int32_t> onPanelSelecting;
    /// A panel was chosen: the panel the content now snaps to.
    engine::AuthoredEvent<int32_t> onPanelSelected;
    /// Every snapping frame in which the chosen panel is the centred one: (it, it).
    engine::AuthoredEvent<int32_t, int32_t> onPanelCentering;
    /// A new panel reached the centre: (new, previous).
    engine::AuthoredEvent<int32_t, int32_t> onPanelCentered;

    [[nodiscard]] const std::vector<engine::Ref<engine::RectTransform>>& Panels() const { return _panels; }
    [[nodiscard]] const std::vector<engine::Ref<engine::Toggle>>& Toggles() const { return _toggles; }
    /// The panel last centred.
    [[nodiscard]] int32_t SelectedPanel() const { return _selectedPanel; }
    /// The panel the content snaps to.
    [[nodiscard]] int32_t CenteredPanel() const { return _centeredPanel; }
    [[nodiscard]] int32_t NumberOfPanels() const;
    [[nodiscard]] engine::RectTransform* Content();
    [[nodiscard]] engine::RectTransform* Viewport();
    [[nodiscard]] engine::ScrollRect* ScrollRect();
    [[nodiscard]] engine::Vector2 Velocity() const { return velocity; }
    /// Sets the measured and the scroll view's velocity and lets the pager choose anew.
    void SetVelocity(engine::Vector2 value);

    /// An index outside the panels is logged and changes nothing.
    void GoToPanel(int32_t panelNumber);
    /// The same, landing on the panel in the next frame without easing.
    void GoToPanelImmediate(int32_t panelNumber);
    void GoToNextPanel();
    void GoToPreviousPanel();
    /// A copy of the template as panel `index`; null (logged) for a bad index or without
    /// automatic layout.
    engine::GameObject* Add(const engine::Prefab& panelTemplate, int32_t index);
    template <typename T>
    T* Add(const engine::Prefab& panelTemplate, int32_t index) {
        engine::GameObject* copy = Add(panelTemplate, index);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    engine::GameObject* AddToFront(const engine::Prefab& panelTemplate) { return Add(panelTemplate, 0); }
    engine::GameObject* AddToBack(const engine::Prefab& panelTemplate) { return Add(panelTemplate, NumberOfPanels()); }
    /// Destroys the panel at once; a bad index or no automatic layout is logged.
    void Remove(int32_t index);
    void RemoveFromFront() { Remove(0); }
    void RemoveFromBack() { Remove(NumberOfPanels() > 0 ? NumberOfPanels() - 1 : 0); }
    /// The first panel (lowest index on ties) nearest the centre; 0 when there is none.
    [[nodiscard]] int32_t GetNearestPanel();
    [[nodiscard]] engine::Vector2 GetDisplacementFromCenter(int32_t index);
    /// Logs what is wrong with the pagination or the snap speed.
    [[nodiscard]] bool CheckIsConfigValid();
    /// Lays panels, content, buttons and toggles out again and centres startingPanel.
    void Setup();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    /// Throws "Invalid configuration." when CheckIsConfigValid fails.
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool Horizontal() const { return movementAxis == MovementAxis::Horizontal; }
    [[nodiscard]] float FrameTime() const;
    [[nodiscard]] engine::Vector2 CenterOffset();
    [[nodiscard]] bool IsPanelIndex(int32_t index) const {
        return index >= 0 && static_cast<size_t>(index) < _panels.size();
    }
    void SetMovementSwitches();
    void LayOutPanels();
    void WireButtonsAndToggles();
    void OnOcclusionCulling(bool forceUpdate = false);
    void OnInfiniteScrolling(bool forceUpdate = false);
    void OnTransitionEffectsStep();
    void SelectPanel();
    void SnapToPanel();
    void LogIndexError(int32_t last) const;

    std::vector<engine::Ref<engine::RectTransform>> _panels;
    std::vector<engine::Ref<engine::Toggle>> _toggles;
    /// The navigation listener this pager gave each toggle, so a later set-up replaces it.
    std::vector<std::pair<engine::Ref<engine::Toggle>, engine::Action<bool>>> _toggleListeners;
    int32_t _selectedPanel = 0;
    int32_t _centeredPanel = 0;
};

}  // namespace game
