#pragma once
// Skins joined at run time, as the rooms' furniture does when its pieces come together.

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"

namespace game {

/// Gives the skeleton a skin named `name` that joins its data's skins `parts`, in that order,
/// and resets its slots to the setup pose. A part the data does not hold is logged and the
/// skeleton is left as it was; false then, and for no skeleton.
bool MergeSkins(engine::SkeletonAnimation* skeleton, const std::string& name, const std::vector<std::string>& parts);

}  // namespace game
