/*
 * Extends the level list to the map's length, fills its cells and scrolls to the player's
 * progress. Init makes the missing cells first, because Fill takes the number of cells once and
 * Scroll measures how far down they reach. Fill then goes on by itself, cell after cell, while
 * Scroll sets the content's height and starts its tween within the same call.
 */
#include "ui/menu/ScrollLevel.h"

#include <algorithm>
#include <string>

#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "engine/tween/UITweens.h"

namespace game {

namespace {
constexpr float kListLengthAt921 = 4645;
constexpr float kShortestList = 2300;
constexpr float kLongestList = 4000;
/// Room left under the lowest cell, in canvas units.
constexpr float kBottomMargin = 60;

// Falls back to the screen's own ratio without a main camera, and to 9:16 when the screen reports
// no height, which also keeps the division away from zero.
float MainAspect() {
    if (const engine::Camera* camera = engine::Camera::main()) return camera->aspect();
    return engine::Screen::height() > 0 ? static_cast<float>(engine::Screen::width()) / engine::Screen::height() : 0.5625f;
}

// Null both for an empty reference and for a cell without a RectTransform, so callers need a
// single test.
engine::RectTransform* Rect(const engine::Ref<LevelButton>& cell) {
    return cell ? dynamic_cast<engine::RectTransform*>(cell->transform()) : nullptr;
}

/// A changed map may have left the level after the furthest passed one locked: unlocks it when
/// `level` is passed and the next is not unlocked. True once that is decided, either way.
bool RepairAfter(int32_t chapter, int32_t level) {
    if (!GameData::isPassLevel(chapter, level)) return false;
    const int32_t nextId = LevelManager::GetLevelID(chapter, level + 1, GameMode::Campaign);
    // The map has no level after this one, so there is nothing to unlock.
    if (nextId == -1) return false;
    // With level 4 passed and level 5 locked, level 5 is unlocked here and the true result stops
    // Fill from asking again.
    if (!GameData::isUnlockLevelID(nextId)) {
        GameData::UnlockLevelByManual(nextId);
        return true;
    }
    // An open level not yet passed is where the player stands, so the search ends. A passed one
    // gives false, and the search moves on to the level after it.
    return !GameData::isPassLevelID(nextId);
}
}  // namespace

float ScrollLevel::ScrollTarget(int32_t unlocked) {
    // The table answers for 0 to 14, so 5 gives 306, while -1 or 15 gives the target beyond it.
    // The test also keeps a negative count out of the cast to size_t.
    if (unlocked < 0 || unlocked >= static_cast<int32_t>(kScrollTargets.size())) return kScrollTargetBeyond;
    return kScrollTargets[static_cast<size_t>(unlocked)];
}

void ScrollLevel::Init(int32_t chapter) {
    EnsureCells(LevelManager::MAX_LVL);
    Fill(chapter).Forget();
    Scroll();
}

engine::Task<> ScrollLevel::Fill(int32_t chapter) {
    co_await engine::BindTo(this);
    const int32_t count = LevelManager::MAX_LVL;
    // EnsureCells may stop short of the map, and the list may hold more cells than the map has
    // levels; the smaller number keeps both within range.
    const int32_t cells = std::min(count, static_cast<int32_t>(levelButtons.size()));
    // From the home room on: a map that changes level 1 after the home room was passed would
    // otherwise leave no level open to play.
    bool repairDecided = RepairAfter(chapter, 0);
    for (int32_t i = 0; i < cells; ++i) {
        // Level 0 is the home room and has no cell, so cell 0 stands for level 1.
        const int32_t level = i + 1;
        const int32_t levelId = LevelManager::GetLevelID(chapter, level, GameMode::Campaign);
        // A repair unlocks the level after this one, whose cell comes a turn later, so the unlock
        // is in place before that cell's Init.
        if (!repairDecided) repairDecided = RepairAfter(chapter, level);
        if (const engine::Ref<LevelButton>& cell = levelButtons[static_cast<size_t>(i)])
            cell->Init(chapter, level, levelId != -1).Forget();
        co_await engine::Delay(100);
    }
}

void ScrollLevel::EnsureCells(int32_t count) {
    while (static_cast<int32_t>(levelButtons.size()) < count) {
        engine::RectTransform* last = levelButtons.empty() ? nullptr : Rect(levelButtons.back());
        // A made cell takes its parent and position from the last one, so an empty list cannot
        // grow even with a template.
        if (!cellPrefab || !last) {
            engine::Log::Error("ScrollLevel: the list holds " + std::to_string(levelButtons.size()) +
                               " cells for a map of " + std::to_string(count) + " levels; the rest are not listed");
            return;
        }
        const size_t n = levelButtons.size();
        const engine::RectTransform* before = n >= 2 ? Rect(levelButtons[n - 2]) : nullptr;
        const engine::RectTransform* third = n >= 3 ? Rect(levelButtons[n - 3]) : nullptr;
        // Two cells on by the step of the last two, so alternating layouts alternate on.
        engine::Vector2 position = last->anchoredPosition() + engine::Vector2{0, -last->sizeDelta().y};
        // With the last three cells at (0, 0), (100, -200) and (0, -400), the next one lands at
        // (100, -200) + (0, -400) = (100, -600), back on the other side. Two cells repeat their
        // single step, and one cell is followed by its own height further down.
        if (before && third)
            position = before->anchoredPosition() + (last->anchoredPosition() - third->anchoredPosition());
        else if (before)
            position = last->anchoredPosition() + (last->anchoredPosition() - before->anchoredPosition());
        engine::GameObject* made = engine::Instantiate(cellPrefab, last->parent());
        LevelButton* cell = made ? made->GetComponent<LevelButton>() : nullptr;
        auto* rect = cell ? dynamic_cast<engine::RectTransform*>(cell->transform()) : nullptr;
        // An instance without a LevelButton or a RectTransform is destroyed, so that no stray
        // object stays under the list.
        if (!rect) {
            if (made) engine::Object::Destroy(made);
            engine::Log::Error("ScrollLevel: the cell template makes no level cell");
            return;
        }
        rect->SetAnchoredPosition(position);
        // Scroll measures made cells by their rectangles, so they count towards the height while
        // inactive.
        made->SetActive(false);
        levelButtons.emplace_back(cell);
    }
}

void ScrollLevel::Scroll() {
    if (!scrollRect || !scrollRect->content) return;
    engine::RectTransform* content = scrollRect->content.get();
    const float target = ScrollTarget(GameData::GetLevelUnlockStateByChapter(1));
    const float aspect921 = Static::gameStatic ? Static::gameStatic->aspect921 : 0.42857143f;
    const auto* view = dynamic_cast<engine::RectTransform*>(scrollRect->transform());
    // With aspect921 at 9/21, a 9:21 screen gives 4645, cut to 4000; only aspects below about
    // 0.369 come out shorter. The view's height is added after the clamp.
    float height = engine::Mathf::Clamp(MainAspect() * kListLengthAt921 / aspect921, kShortestList, kLongestList) +
                   (view ? view->rect().height : 0);
    // Cells made for a long map stay within reach.
    for (const engine::Ref<LevelButton>& cell : levelButtons)
        if (engine::RectTransform* rect = Rect(cell))
            height = std::max(height, -(rect->localPosition().y + rect->rect().yMin()) + kBottomMargin);
    content->SetSizeDelta({0, height});
    const engine::RectTransform* viewport = rectViewPort ? rectViewPort.get() : scrollRect->viewRect();
    // The furthest the content can move before its lower end passes the viewport's. At a height of
    // 3100 and a viewport of 800 that is 2300, so a target of 3032 stops at 2300.
    const float maximum = height - (viewport ? viewport->rect().height : 0);
    engine::tween::AnchoredPositionY(content, std::min(target, maximum), 1.0f);
}

}  // namespace game
