#pragma once
// The state machine an Animator runs, built once from plain description structs and immutable
// afterwards: parameters, and layers of states joined by transitions. Transitions are instant
// (there is no pose to blend), so a transition's blend duration is not modelled.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/object/Object.h"

namespace engine {

/// Values as the usual engine numbers them.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int32_t defaultInt = 0;
    bool defaultBool = false;

    [[nodiscard]] int32_t nameHash() const;
};

/// If/IfNot test a Bool or Trigger; Greater/Less an Int or Float; Equals/NotEqual an Int.
enum class AnimatorConditionMode {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorStateTransition {
    std::string destinationState;
    /// All must hold. A trigger that a firing transition tests is consumed by it.
    std::vector<AnimatorCondition> conditions;
    /// The transition waits for the source state's normalized time to pass `exitTime`: once for
    /// an exit time of 1 or more, on every pass of the clip for one below 1.
    bool hasExitTime = false;
    float exitTime = 1;
    /// For transitions from any state: whether it may fire while already in its destination.
    bool canTransitionToSelf = true;
};

using StateMachineBehaviourMaker = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct AnimatorState {
    std::string name;
    /// Seconds of one pass of the state's clip at speed 1; above 0.
    float length = 1;
    float speed = 1;
    bool loop = false;
    /// Checked in order after the layer's any-state transitions.
    std::vector<AnimatorStateTransition> transitions;
    /// One maker per behaviour; each Animator calls them to make its own instances.
    std::vector<StateMachineBehaviourMaker> behaviours;

    /// Adds a behaviour of type T, set up by `configure` in every Animator that makes one.
    template <typename T>
    AnimatorState& AddBehaviour(std::function<void(T&)> configure = nullptr) {
        behaviours.push_back(
            [configure = std::move(configure)]() -> std::unique_ptr<StateMachineBehaviour> {
                auto behaviour = std::make_unique<T>();
                if (configure) configure(*behaviour);
                return behaviour;
            });
        return *this;
    }
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    /// At least one.
    std::vector<AnimatorState> states;
    /// Entered when the animator starts; empty means the first state.
    std::string defaultState;
    /// Checked before the current state's own transitions.
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

struct AnimatorControllerDef {
    std::vector<AnimatorControllerParameter> parameters;
    /// At least one.
    std::vector<AnimatorControllerLayer> layers;
};

class AnimatorController : public Object {
public:
    /// Checks and builds the controller. Throws std::invalid_argument for: no layer, a layer
    /// without states, a duplicate state or parameter name, a length not above 0, an unknown
    /// default or destination state, a condition on an unknown parameter or with a mode its
    /// type does not take, or a transition with neither conditions nor an exit time.
    [[nodiscard]] static std::unique_ptr<AnimatorController> Create(std::string name,
                                                                    AnimatorControllerDef def);

    [[nodiscard]] const std::vector<AnimatorControllerParameter>& parameters() const {
        return data_->def.parameters;
    }
    [[nodiscard]] const std::vector<AnimatorControllerLayer>& layers() const {
        return data_->def.layers;
    }

    // The resolved form an Animator runs; shared so that a running Animator keeps it alive.
    struct ResolvedCondition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
    };
    struct ResolvedTransition {
        const AnimatorStateTransition* source;
        int destination;
        std::vector<ResolvedCondition> conditions;
    };
    struct ResolvedState {
        int32_t shortNameHash;
        int32_t fullPathHash;
        std::vector<ResolvedTransition> transitions;
    };
    struct ResolvedLayer {
        int defaultState;
        std::vector<ResolvedState> states;
        std::vector<ResolvedTransition> anyStateTransitions;
    };
    struct Data {
        AnimatorControllerDef def;
        std::vector<int32_t> parameterHashes;
        std::vector<ResolvedLayer> layers;
    };
    [[nodiscard]] const std::shared_ptr<const Data>& data() const { return data_; }

private:
    AnimatorController(std::string name, std::shared_ptr<const Data> data);

    std::shared_ptr<const Data> data_;
};

}  // namespace engine
