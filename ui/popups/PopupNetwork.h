#pragma once
// Stand-in no-network popup (template "PopupNetwork"): a close button.

#include "ui/popups/PopupWithClose.h"

namespace game {

class PopupNetwork : public PopupWithClose {};

}  // namespace game
