/*
 * Makes a scroll rect come to rest on one of its content's child panels. Setup collects the
 * panels, lays them out if asked and moves the content to the starting one. A drag clears
 * `isSelected`; once the content is slow enough, Update has a panel chosen through GoToPanel and
 * then moves the content towards it frame by frame. `_centeredPanel` is the goal and
 * `_selectedPanel` the last panel reached, so they differ while a snap to a new panel is under
 * way. The velocity measured at the end of Update serves the next frame's culling and wrapping and
 * the release of a drag.
 */
#include "toolkit/ui/UIScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "toolkit/extension/EventExtension.h"

namespace game {

engine::ScrollRect* UIScrollSnap::ScrollRect() {
    if (!scrollRect) scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
    return scrollRect.get();
}

engine::RectTransform* UIScrollSnap::Content() { return ScrollRect()->content.get(); }
engine::RectTransform* UIScrollSnap::Viewport() { return ScrollRect()->viewRect(); }
int32_t UIScrollSnap::NumberOfPanels() const {
    // A const method cannot fill the cached reference, so it looks the component up when the cache
    // is empty.
    const engine::ScrollRect* scroll = scrollRect ? scrollRect.get() : gameObject()->GetComponent<engine::ScrollRect>();
    return scroll && scroll->content ? scroll->content->childCount() : 0;
}

void UIScrollSnap::SetVelocity(engine::Vector2 value) {
    velocity = value;
    ScrollRect()->SetVelocity(value);
    // Otherwise the next SnapToPanel would pull the content back to the chosen panel.
    isSelected = false;
}

float UIScrollSnap::FrameTime() const {
    return useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void UIScrollSnap::Start() {
    if (!CheckIsConfigValid()) throw std::runtime_error("Invalid configuration.");
    Setup();
}

// The sum of content and panel positions at which a panel is centred. Along one axis this fits a
// content anchored at the start of that axis and at the middle of the other, as LayOutPanels sets
// it.
engine::Vector2 UIScrollSnap::CenterOffset() {
    const engine::Rect view = Viewport()->rect();
    if (movementType == MovementType::Free) return {view.width / 2, view.height / 2};
    return Horizontal() ? engine::Vector2(view.width / 2, 0) : engine::Vector2(0, view.height / 2);
}

void UIScrollSnap::SetMovementSwitches() {
    engine::ScrollRect* scroll = ScrollRect();
    scroll->horizontal = movementType == MovementType::Free || Horizontal();
    scroll->vertical = movementType == MovementType::Free || !Horizontal();
}

void UIScrollSnap::Setup() {
    engine::RectTransform* content = Content();
    if (NumberOfPanels() == 0) return;
    SetMovementSwitches();
    if (sizeControl == SizeControl::Fit) {
        const engine::Rect view = Viewport()->rect();
        size = {view.width, view.height};
    }
    _panels.clear();
    // A child that is not a RectTransform leaves an empty slot, which keeps panel index and child
    // order equal; the loops over the panels test for it.
    for (engine::Transform* child : content->children())
        _panels.emplace_back(dynamic_cast<engine::RectTransform*>(child));
    if (movementType == MovementType::Free) {
        // Culling, wrapping and automatic layout work along a single axis, so free movement
        // switches them off.
        useOcclusionCulling = useInfiniteScrolling = useAutomaticLayout = false;
    } else if (useAutomaticLayout) {
        LayOutPanels();
    }
    if (useInfiniteScrolling) {
        ScrollRect()->movementType = engine::ScrollRect::MovementType::Unrestricted;
        const engine::Rect rect = content->rect();
        // The distance a wrapped panel travels: a content 300 long with panels of 100 and a
        // spacing of 0.25 gives 325.
        contentSize = engine::Vector2(rect.width, rect.height) + size * infiniteScrollingSpacing;
        // Forced, because without measured movement the call would return at once. Culling
        // follows, so that it judges the wrapped positions.
        OnInfiniteScrolling(true);
    }
    if (useOcclusionCulling) OnOcclusionCulling(true);

    const int32_t start = std::clamp<int32_t>(startingPanel, 0, static_cast<int32_t>(_panels.size()) - 1);
    content->SetAnchoredPosition(CenterOffset() - _panels[static_cast<size_t>(start)]->anchoredPosition());
    // Keeps the jump to the starting panel out of the first measured velocity.
    prevAnchoredPosition = content->anchoredPosition();
    // Equal from the outset, so the starting panel is not reported as newly centred.
    _selectedPanel = _centeredPanel = start;
    WireButtonsAndToggles();
}

void UIScrollSnap::LayOutPanels() {
    const Margins& m = automaticLayoutMargins;
    const engine::Vector2 anchor = Horizontal() ? engine::Vector2(0, 0.5f) : engine::Vector2(0.5f, 0);
    // The distance between panel centres in panel sizes. With size 400 and spacing 0.25 the step
    // is 1.25 and the centres lie at 200, 700 and 1200.
    const float step = automaticLayoutSpacing + 1;
    for (size_t i = 0; i < _panels.size(); ++i) {
        engine::RectTransform* panel = _panels[i].get();
        if (!panel) continue;
        panel->SetAnchorMin(anchor);
        panel->SetAnchorMax(anchor);
        // Equal margins leave the pivot at 0.5; a wider left margin lowers it, which shifts the
        // panel to the right.
        panel->SetPivot({0.5f + (m.Right - m.Left) / (2 * size.x), 0.5f + (m.Top - m.Bottom) / (2 * size.y)});
        panel->SetSizeDelta({size.x - m.Left - m.Right, size.y - m.Top - m.Bottom});
        const float along = static_cast<float>(i) * step;
        panel->SetAnchoredPosition(Horizontal() ? engine::Vector2(size.x * 0.5f + along * size.x, 0)
                                                : engine::Vector2(0, size.y * 0.5f + along * size.y));
    }
    engine::RectTransform* content = Content();
    content->SetAnchorMin(anchor);
    content->SetAnchorMax(anchor);
    content->SetPivot(anchor);
    const auto n = static_cast<float>(_panels.size());
    // One step per panel less the gap after the last: three panels of 400 with spacing 0.25 need
    // 1500 - 100 = 1400.
    content->SetSizeDelta(Horizontal() ? engine::Vector2(size.x * step * n - automaticLayoutSpacing * size.x, size.y)
                                       : engine::Vector2(size.x, size.y * step * n - automaticLayoutSpacing * size.y));
}

void UIScrollSnap::WireButtonsAndToggles() {
    if (previousButton)
        EventExtension::AddListenerOnce(previousButton->onClick,
                                        engine::Action<>::Bind(this, &UIScrollSnap::GoToPreviousPanel));
    if (nextButton)
        EventExtension::AddListenerOnce(nextButton->onClick,
                                        engine::Action<>::Bind(this, &UIScrollSnap::GoToNextPanel));
    if (!pagination) return;
    // Setup can run again; dropping the earlier listeners keeps a toggle from navigating twice.
    for (auto& [toggle, listener] : _toggleListeners)
        if (toggle) toggle->onValueChanged.RemoveListener(listener);
    _toggleListeners.clear();
    _toggles.clear();
    for (engine::Toggle* toggle : pagination->gameObject()->GetComponentsInChildren<engine::Toggle>())
        _toggles.emplace_back(toggle);
    // No notification is sent, as the content already stands at this panel.
    if (startingPanel >= 0 && static_cast<size_t>(startingPanel) < _toggles.size())
        _toggles[static_cast<size_t>(startingPanel)]->SetIsOnWithoutNotify(true);
    for (size_t i = 0; i < _toggles.size(); ++i) {
        const auto panel = static_cast<int32_t>(i);
        // The index is captured by value, because the listener outlives the loop.
        engine::Action<bool> listener = [this, panel](bool on) {
            // Switching the toggle of the panel already chosen (GoToPanel does) goes nowhere new.
            if (on && useToggleNavigation && !(isSelected && _centeredPanel == panel)) GoToPanel(panel);
        };
        _toggles[i]->onValueChanged.AddListener(listener);
        _toggleListeners.emplace_back(_toggles[i], std::move(listener));
    }
}

void UIScrollSnap::Update() {
    if (NumberOfPanels() == 0 || _panels.empty()) return;
    OnOcclusionCulling();
    if (isSelected) {
        // With swipe gestures, a pointer held down pauses the snap without giving up the chosen
        // panel.
        if (!(useSwipeGestures && (isDragging || isPressing))) SnapToPanel();
    } else if (!isDragging &&
               (thresholdSpeedToSnap == -1 || thresholdSpeedToSnap >= ScrollRect()->velocity().magnitude())) {
        // Reached with no panel chosen and no drag running. A threshold of -1 chooses at once; a
        // threshold of 10 waits until the content has slowed to 10.
        SelectPanel();
    }
    OnInfiniteScrolling();
    OnTransitionEffectsStep();
    if (useSwipeGestures) {
        SetMovementSwitches();
    } else {
        // Without swipe gestures both axes are locked for the length of a drag, so dragging does
        // not scroll the content.
        ScrollRect()->horizontal = ScrollRect()->vertical = !isDragging;
    }
    const engine::Vector2 position = Content()->anchoredPosition();
    const float dt = FrameTime();
    // A frame of no time (a paused game on the scaled clock) measures nothing.
    velocity = dt > 0 ? (position - prevAnchoredPosition) / dt : engine::Vector2();
    // A frame of no time keeps the old position, so the next measurement still includes any shift
    // made meanwhile.
    if (dt > 0) prevAnchoredPosition = position;
}

void UIScrollSnap::OnOcclusionCulling(bool forceUpdate) {
    if (!useOcclusionCulling || (velocity == engine::Vector2() && !forceUpdate)) return;
    const engine::Rect view = Viewport()->rect();
    // One panel size beyond the view's edge: with view and panels 400 wide the reach is 600, so
    // the neighbours at 400 stay active and those at 800 are switched off.
    const float reach = Horizontal() ? view.width / 2 + size.x : view.height / 2 + size.y;
    for (size_t i = 0; i < _panels.size(); ++i) {
        if (!_panels[i]) continue;
        const engine::Vector2 d = GetDisplacementFromCenter(static_cast<int32_t>(i));
        _panels[i]->gameObject()->SetActive(std::abs(Horizontal() ? d.x : d.y) <= reach);
    }
}

void UIScrollSnap::OnInfiniteScrolling(bool forceUpdate) {
    if (!useInfiniteScrolling || (velocity == engine::Vector2() && !forceUpdate)) return;
    const engine::Rect rect = Content()->rect();
    const float half = Horizontal() ? rect.width / 2 : rect.height / 2;
    const engine::Vector2 wrap = Horizontal() ? engine::Vector2(contentSize.x, 0) : engine::Vector2(0, contentSize.y);
    for (size_t i = 0; i < _panels.size(); ++i) {
        if (!_panels[i]) continue;
        const engine::Vector2 d = GetDisplacementFromCenter(static_cast<int32_t>(i));
        const float along = Horizontal() ? d.x : d.y;
        // A panel more than half the content away from the centre moves to the other side. With
        // five panels of 100 and no spacing, one at 300 exceeds 250 and goes to -200. A call moves
        // a panel by at most one wrap.
        if (along > half) _panels[i]->SetAnchoredPosition(_panels[i]->anchoredPosition() - wrap);
        else if (along < -half) _panels[i]->SetAnchoredPosition(_panels[i]->anchoredPosition() + wrap);
    }
}

void UIScrollSnap::OnTransitionEffectsStep() {
    if (onTransitionEffects.GetPersistentEventCount() == 0) return;
    for (size_t i = 0; i < _panels.size(); ++i) {
        if (!_panels[i]) continue;
        const engine::Vector2 d = GetDisplacementFromCenter(static_cast<int32_t>(i));
        // Free movement reports a plain distance; along one axis the sign tells the side, positive
        // being right or up.
        const float offset = movementType == MovementType::Free ? d.magnitude() : (Horizontal() ? d.x : d.y);
        onTransitionEffects.Invoke(_panels[i]->gameObject(), offset);
    }
}

void UIScrollSnap::OnPointerDown(engine::PointerEventData&) { isPressing = true; }
void UIScrollSnap::OnPointerUp(engine::PointerEventData&) { isPressing = false; }

void UIScrollSnap::OnBeginDrag(engine::PointerEventData&) {
    // Hard snapping turned inertia off in GoToPanel; the drag needs it back so that the content
    // can coast after release.
    if (useHardSnapping) ScrollRect()->inertia = true;
    isSelected = false;
    isDragging = true;
}

void UIScrollSnap::OnDrag(engine::PointerEventData&) {
    if (isDragging && onPanelSelecting.GetPersistentEventCount() > 0) onPanelSelecting.Invoke(GetNearestPanel());
}

void UIScrollSnap::OnEndDrag(engine::PointerEventData&) {
    isDragging = false;
    // Uses the velocity from the last Update. A release at rest counts as Left or Down, but its
    // speed of 0 is what SelectPanel looks at first.
    if (Horizontal()) releaseDirection = velocity.x > 0 ? Direction::Right : Direction::Left;
    else releaseDirection = velocity.y > 0 ? Direction::Up : Direction::Down;
    releaseSpeed = velocity.magnitude();
}

// Zero when the panel is centred in the view. For a view 400 wide and a content anchored at x = 0,
// a content at -300 with a panel at 500 gives 500 - 300 - 200 = 0.
engine::Vector2 UIScrollSnap::GetDisplacementFromCenter(int32_t index) {
    const engine::Rect view = Viewport()->rect();
    const engine::Vector2 anchorMin = Content()->anchorMin();
    return _panels[static_cast<size_t>(index)]->anchoredPosition() + Content()->anchoredPosition() -
           engine::Vector2(view.width * (0.5f - anchorMin.x), view.height * (0.5f - anchorMin.y));
}

int32_t UIScrollSnap::GetNearestPanel() {
    std::vector<float> distances(_panels.size());
    // Infinity keeps empty slots from winning against real panels. Equal distances go to the lower
    // index, and an empty list gives 0, which GoToPanel checks before use.
    for (size_t i = 0; i < _panels.size(); ++i)
        distances[i] = _panels[i] ? GetDisplacementFromCenter(static_cast<int32_t>(i)).magnitude() : INFINITY;
    const auto nearest = std::min_element(distances.begin(), distances.end());
    return nearest == distances.end() ? 0 : static_cast<int32_t>(nearest - distances.begin());
}

void UIScrollSnap::SelectPanel() {
    const int32_t nearest = GetNearestPanel();
    if (snapTarget == SnapTarget::Nearest || releaseSpeed <= minimumSwipeSpeed) {
        GoToPanel(nearest);
        return;
    }
    if (snapTarget != SnapTarget::Next && snapTarget != SnapTarget::Previous) return;
    const engine::Vector2 d = IsPanelIndex(nearest) ? GetDisplacementFromCenter(nearest) : engine::Vector2();
    const bool next = snapTarget == SnapTarget::Next;
    // Next settles on the panel still coming towards the centre, Previous on the one that has just
    // passed it. Moving right with the nearest panel at d.x = 30, that panel has already passed,
    // so Next takes the index before it and Previous keeps it. At d.x = -30 it is still coming, so
    // Next keeps it and Previous takes the index after it.
    switch (releaseDirection) {
        case Direction::Right:
            if (next ? d.x > 0 : d.x < 0) return next ? GoToPreviousPanel() : GoToNextPanel();
            break;
        case Direction::Up:
            if (next ? d.y > 0 : d.y < 0) return next ? GoToPreviousPanel() : GoToNextPanel();
            break;
        case Direction::Left:
            if (next ? d.x < 0 : d.x > 0) return next ? GoToNextPanel() : GoToPreviousPanel();
            break;
        case Direction::Down:
            if (next ? d.y < 0 : d.y > 0) return next ? GoToNextPanel() : GoToPreviousPanel();
            break;
    }
    GoToPanel(nearest);
}

void UIScrollSnap::GoToPanel(int32_t panelNumber) {
    // A bad index is logged and leaves the present choice as it was.
    if (!IsPanelIndex(panelNumber)) {
        LogIndexError(static_cast<int32_t>(_panels.size()) - 1);
        return;
    }
    // Goal and flag are set before the toggle is switched on below, because its listener reads
    // both to avoid calling back into this method.
    _centeredPanel = panelNumber;
    isSelected = true;
    onPanelSelected.Invoke(panelNumber);
    if (pagination && static_cast<size_t>(panelNumber) < _toggles.size() && _toggles[static_cast<size_t>(panelNumber)])
        _toggles[static_cast<size_t>(panelNumber)]->SetIsOn(true);
    // Leftover inertia would work against the snap.
    if (useHardSnapping) ScrollRect()->inertia = false;
    _panelToGoImmediate = -1;
}

void UIScrollSnap::GoToPanelImmediate(int32_t panelNumber) {
    if (!IsPanelIndex(panelNumber)) {
        LogIndexError(static_cast<int32_t>(_panels.size()) - 1);
        return;
    }
    GoToPanel(panelNumber);
    // Has to follow GoToPanel, which resets this to -1. The jump itself happens in the next
    // SnapToPanel.
    _panelToGoImmediate = panelNumber;
}

void UIScrollSnap::GoToNextPanel() {
    const int32_t nearest = GetNearestPanel();
    const auto last = static_cast<int32_t>(_panels.size()) - 1;
    // Counts from the panel nearest the centre, not from the chosen one. At the last panel it
    // wraps to 0 with infinite scrolling and otherwise stays.
    GoToPanel(nearest < last ? nearest + 1 : (useInfiniteScrolling ? 0 : nearest));
}

void UIScrollSnap::GoToPreviousPanel() {
    const int32_t nearest = GetNearestPanel();
    const auto last = static_cast<int32_t>(_panels.size()) - 1;
    GoToPanel(nearest > 0 ? nearest - 1 : (useInfiniteScrolling ? last : 0));
}

void UIScrollSnap::SnapToPanel() {
    if (!IsPanelIndex(_centeredPanel) || !_panels[static_cast<size_t>(_centeredPanel)]) return;
    engine::RectTransform* content = Content();
    const engine::Vector2 target = CenterOffset() - _panels[static_cast<size_t>(_centeredPanel)]->anchoredPosition();
    if (_panelToGoImmediate < 0) {
        // A share of the remaining way, so the approach slows down near the target: speed 10 and a
        // frame of 0.016 s cover 16 %. The limit of 1 prevents overshooting on a long frame.
        const float t = std::clamp(snapSpeed * FrameTime(), 0.0f, 1.0f);
        content->SetAnchoredPosition(engine::Vector2::Lerp(content->anchoredPosition(), target, t));
    } else {
        content->SetAnchoredPosition(target);
        // The jump is used up; later frames ease again.
        _panelToGoImmediate = -1;
    }
    // At the panel already reached, the centering event fires on each snapping frame. For a new
    // goal, the centered event fires once, when the panel comes within the given share of the
    // view's width: 20 units for a width of 400 and a ratio of 0.05.
    if (_selectedPanel == _centeredPanel) {
        onPanelCentering.Invoke(_selectedPanel, _selectedPanel);
    } else if (GetDisplacementFromCenter(_centeredPanel).magnitude() <
               Viewport()->rect().width * distanceWidthRatioCountAsSnap) {
        // Invoked before the update below, so that listeners receive both the new panel and the
        // one left.
        onPanelCentered.Invoke(_centeredPanel, _selectedPanel);
        _selectedPanel = _centeredPanel;
    }
}

}  // namespace game
