/*
 * Builds in code the object tree that SceneLoader drives: a root with the canvas and the loader, a
 * screen with a canvas group below it, and a progress image and a logo inside that screen. The
 * loader's references are wired before it is returned, and the screen starts transparent and
 * switched off.
 */
#pragma once
// A kept loading screen with its SceneLoader, as the first scene carries it, for the start-up tests.

#include "core/startup/KeepAcrossScenes.h"
#include "core/startup/SceneLoader.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game::testing {

inline SceneLoader* BuildLoadingScreen() {
    engine::BuildScope build;
    auto* root = engine::GameObject::Create<engine::RectTransform>("SceneLoader");
    root->AddComponent<KeepAcrossScenes>();
    root->AddComponent<engine::Canvas>();
    auto* screen = engine::GameObject::Create<engine::RectTransform>("Loading", root->transform());
    auto* group = screen->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    auto* bar = engine::GameObject::Create<engine::RectTransform>("Progress", screen->transform())
                    ->AddComponent<engine::Image>();
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    auto* logo = engine::GameObject::Create<engine::RectTransform>("Logo", screen->transform())
                     ->AddComponent<engine::Image>();
    // The loader sits on the root and not on the screen, so switching the screen off leaves the
    // loader's own object active.
    auto* loader = root->AddComponent<SceneLoader>();
    loader->gobLoading = screen;
    loader->cvg = group;
    loader->loadSceneProgress = bar;
    loader->imageLogo2 = logo;
    screen->SetActive(false);
    return loader;
}

}  // namespace game::testing
