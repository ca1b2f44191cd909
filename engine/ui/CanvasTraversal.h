#pragma once
// What the canvas renderer and the UI ray cast share while they walk a canvas tree: the canvas
// groups in force and which objects start a canvas that sorts on its own.

#include "engine/object/GameObject.h"

namespace engine {

class Graphic;

namespace detail {

struct GroupState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

/// The state after the canvas group on `go`, when it has an enabled one (a group that ignores
/// its parents starts afresh). One group, canvas and graphic per object count.
[[nodiscard]] GroupState ApplyGroups(const GameObject& go, GroupState state);
/// The state the groups above `node` leave for it (its own groups not included).
[[nodiscard]] GroupState GroupsAbove(const Transform* node);
/// Whether `go` holds an active canvas that sorts on its own (walks of an outer canvas skip it).
[[nodiscard]] bool StartsSortingCanvas(const GameObject& go);
/// The active and enabled graphic of the object (one per object is drawn); null when none.
[[nodiscard]] Graphic* DrawnGraphic(const GameObject& go);

}  // namespace detail
}  // namespace engine
