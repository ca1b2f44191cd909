#pragma once
// Stand-in settings popup (template "PopupSetting"): a close button.

#include "ui/popups/PopupWithClose.h"

namespace game {

class PopupSetting : public PopupWithClose {};

}  // namespace game
