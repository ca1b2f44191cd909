#pragma once
// Stand-in rate popup (template "PopupRate"): a close button.

#include "ui/popups/PopupWithClose.h"

namespace game {

class PopupRate : public PopupWithClose {};

}  // namespace game
