#pragma once
// Text forms of the math types, for logs and for GoogleTest's failure messages: vectors
// "(1.00, 2.00, 3.00)", quaternions with five decimals, colours "RGBA(1.000, ...)". Each type's
// own header declares its operator<< and PrintTo, so that no test can print a type one way in one
// file and another way elsewhere; this header gathers them all.

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
