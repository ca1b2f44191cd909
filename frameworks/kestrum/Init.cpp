/*
 * Requests a target of 60 frames per second as the component wakes.
 */
#include "frameworks/kestrum/Init.h"

#include "engine/app/Application.h"
#include "engine/object/Transform.h"

namespace game::kestrum {

void Init::Awake() { engine::Application::SetTargetFrameRate(60); }

}  // namespace game::kestrum
