/*
 * Uses the ItemSize value as a position in the authored jump lists, with bounds-checked access in
 * each getter.
 */
#include "core/statics/ItemStatic.h"

#include <cstddef>

namespace game {

namespace {
size_t IndexOf(ItemSize size) { return static_cast<size_t>(size); }
}  // namespace

// The reference points into the list, so don't hold it across a change to that list.
const engine::AnimationCurve& ItemStatic::GetCurve(ItemSize size) const { return curveItemJumpDrag.at(IndexOf(size)); }

engine::Vector3 ItemStatic::GetJumpDrag(ItemSize size) const { return itemJumpDistanceDrag.at(IndexOf(size)); }

engine::Vector3 ItemStatic::GetJumpUnpack(ItemSize size) const { return itemJumpDistanceUnpack.at(IndexOf(size)); }

}  // namespace game
