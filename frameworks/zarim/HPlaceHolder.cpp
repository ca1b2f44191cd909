/*
 * Makes a place visible by activating its object when asked.
 */
#include "frameworks/zarim/HPlaceHolder.h"

#include "engine/object/GameObject.h"

namespace game {

void HPlaceHolder::OnAppear() { gameObject()->SetActive(true); }

}  // namespace game
