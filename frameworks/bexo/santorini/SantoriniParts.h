#pragma once
// The Santorini room's own pieces: its objects (plain ones and plant pots whose shadow follows
// the shelf they stand on), its box with an appear effect, and its two animated decorations.

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "frameworks/bexo/BexoRoomItemBase.h"
#include "frameworks/bexo/BexoRoomParticle.h"
#include "frameworks/bexo/BexoRoomSpineBox.h"

namespace game::santorini {

class Item : public BexoRoomItemBase {};

/// A pot for the plant shelves: once settled, its shadow goes behind the lower shelf (order -20)
/// when the pot stands below order -10, else just behind the upper one (-9).
class ItemPlantShelf : public Item {
public:
    engine::Ref<engine::SpriteRenderer> shadow;

    void OnInit(const std::string& outlineShaderName) override;

private:
    void PlaceShadow();
};

/// Shows itself with an effect and its appear sound.
class SpawnBox : public BexoRoomSpineBox {
public:
    engine::Ref<BexoRoomParticle> appearVfx;

    void OnAppear() override;
};

/// A skeletal decoration that plays its drop animation once, then loops one of two idles.
class DropThenIdle : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::string animDrop;
    std::string animIdle1;
    std::string animIdle2;
    /// The animation on track 0 (set by PlayAnim).
    std::string currentAnim;

    /// Sets track 0 to `anim` unless it is already the current one.
    void PlayAnim(const std::string& anim, bool loop);

protected:
    engine::Routine IEDropThenIdle();
    /// Idle 1 or idle 2, each with one chance in two.
    void PlayIdle();
};

/// Shown by OnAnimOn (bound by the room's authoring): the drop first, unless isHaveAnimDrop is off.
class ItemSpine : public DropThenIdle {
public:
    bool isHaveAnimDrop = true;

    void OnAnimOn();
};

/// The dog: always in view; OnAnimOn plays its drop, then its idles.
class Shiba : public DropThenIdle {
public:
    void OnAnimOn();
};

}  // namespace game::santorini
