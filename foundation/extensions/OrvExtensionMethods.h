#pragma once
// The general helper library's free functions, gathered: include this for all of them, or the
// family header for one.

#include "foundation/extensions/OrvAnimationExtensions.h"
#include "foundation/extensions/OrvCollectionExtensions.h"
#include "foundation/extensions/OrvColorExtensions.h"
#include "foundation/extensions/OrvComponentExtensions.h"
#include "foundation/extensions/OrvNumberExtensions.h"
#include "foundation/extensions/OrvRectTransformExtensions.h"
#include "foundation/extensions/OrvRenderExtensions.h"
#include "foundation/extensions/OrvTextExtensions.h"
#include "foundation/extensions/OrvTransformExtensions.h"
