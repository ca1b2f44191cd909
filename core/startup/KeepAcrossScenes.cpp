/*
 * Registers its object with DontDestroyOnLoad on waking, before a later scene change.
 */
#include "core/startup/KeepAcrossScenes.h"

#include "engine/object/GameObject.h"

namespace game {

void KeepAcrossScenes::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

}  // namespace game
