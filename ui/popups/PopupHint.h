#pragma once
// Stand-in hint popup (template "PopUpHint"): a close button.

#include "ui/popups/PopupWithClose.h"

namespace game {

class PopupHint : public PopupWithClose {};

}  // namespace game
