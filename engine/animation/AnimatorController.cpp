/*
 * Turns a plain controller description into the index-based form an Animator runs, rejecting bad
 * input on the way. Create moves the description into shared Data first, then a Resolver walks its
 * layers, states and transitions, replacing state and parameter names with their positions in the
 * description's vectors. The resolved transitions keep pointers into that same Data, so both live
 * and die together. The first problem found throws, so no partly built controller is ever
 * returned.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <stdexcept>
#include <unordered_set>

#include "engine/animation/Animator.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Equals and NotEqual take Int alone, so an equality test on a Float parameter is rejected when
// the controller is built.
bool ModeFitsType(Mode mode, Type type) {
    switch (mode) {
        case Mode::If:
        case Mode::IfNot:
            return type == Type::Bool || type == Type::Trigger;
        case Mode::Greater:
        case Mode::Less:
            return type == Type::Int || type == Type::Float;
        case Mode::Equals:
        case Mode::NotEqual:
            return type == Type::Int;
    }
    return false;
}

// Holds references only, so the name and the description must outlive it and stay in place while
// it works.
class Resolver {
public:
    Resolver(const std::string& controller, const AnimatorControllerDef& def)
        : controller_(controller), def_(def) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::invalid_argument("AnimatorController '" + controller_ + "': " + what);
    }

    int Parameter(const std::string& name) const {
        for (size_t i = 0; i < def_.parameters.size(); ++i)
            if (def_.parameters[i].name == name) return static_cast<int>(i);
        Fail("no parameter '" + name + "'");
    }

    // Returns -1 rather than failing, so that each caller can word its own error. The first match
    // wins, but Layer rejects duplicate names before a result can reach a finished controller.
    static int State(const AnimatorControllerLayer& layer, const std::string& name) {
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return static_cast<int>(i);
        return -1;
    }

    AnimatorController::ResolvedTransition Transition(const AnimatorControllerLayer& layer,
                                                      const AnimatorStateTransition& t) const {
        const int destination = State(layer, t.destinationState);
        if (destination < 0)
            Fail("layer '" + layer.name + "' has no state '" + t.destinationState + "'");
        // With neither, nothing would hold the transition back.
        if (t.conditions.empty() && !t.hasExitTime)
            Fail("the transition to '" + t.destinationState +
                 "' needs a condition or an exit time");
        // Keeps the address of `t`, so callers must pass an element of the stored description, not
        // a copy. With states Idle and Run, a transition to Run gets destination 1.
        AnimatorController::ResolvedTransition resolved{&t, destination, {}};
        for (const AnimatorCondition& c : t.conditions) {
            const int parameter = Parameter(c.parameter);
            if (!ModeFitsType(c.mode, def_.parameters[static_cast<size_t>(parameter)].type))
                Fail("the condition on '" + c.parameter + "' uses a mode its type does not take");
            resolved.conditions.push_back({c.mode, parameter, c.threshold});
        }
        return resolved;
    }

    AnimatorController::ResolvedLayer Layer(const AnimatorControllerLayer& layer) const {
        if (layer.states.empty()) Fail("layer '" + layer.name + "' has no states");
        AnimatorController::ResolvedLayer resolved{};
        // Index 0 is valid here because a layer without states has already failed.
        resolved.defaultState = layer.defaultState.empty() ? 0 : State(layer, layer.defaultState);
        if (resolved.defaultState < 0)
            Fail("layer '" + layer.name + "' has no state '" + layer.defaultState + "'");
        std::unordered_set<std::string> names;
        for (const AnimatorState& state : layer.states) {
            if (!names.insert(state.name).second)
                Fail("layer '" + layer.name + "' has two states '" + state.name + "'");
            // The finite test is needed for NaN, which would pass the comparison with 0.
            if (!std::isfinite(state.length) || state.length <= 0)
                Fail("state '" + state.name + "' needs a length above 0");
            AnimatorController::ResolvedState r{
                Animator::StringToHash(state.name),
                Animator::StringToHash(layer.name + "." + state.name),
                {}};
            for (const AnimatorStateTransition& t : state.transitions)
                r.transitions.push_back(Transition(layer, t));
            // States are appended in the description's order, which is what makes the destination
            // indices valid for this vector too.
            resolved.states.push_back(std::move(r));
        }
        for (const AnimatorStateTransition& t : layer.anyStateTransitions)
            resolved.anyStateTransitions.push_back(Transition(layer, t));
        return resolved;
    }

private:
    const std::string& controller_;
    const AnimatorControllerDef& def_;
};

}  // namespace

int32_t AnimatorControllerParameter::nameHash() const {
    return Animator::StringToHash(name);
}

std::unique_ptr<AnimatorController> AnimatorController::Create(std::string name,
                                                               AnimatorControllerDef def) {
    auto data = std::make_shared<Data>();
    data->def = std::move(def);
    // Refers to `name`, which is therefore moved from only in the return statement, after the last
    // possible Fail.
    const Resolver resolver(name, data->def);
    if (data->def.layers.empty()) resolver.Fail("a controller needs a layer");
    std::unordered_set<std::string> parameterNames;
    for (const AnimatorControllerParameter& p : data->def.parameters) {
        if (!parameterNames.insert(p.name).second) resolver.Fail("two parameters '" + p.name + "'");
        // Stays parallel to def.parameters, so one parameter index serves both.
        data->parameterHashes.push_back(p.nameHash());
    }
    // Transitions point into data->def, which no longer moves.
    for (const AnimatorControllerLayer& layer : data->def.layers)
        data->layers.push_back(resolver.Layer(layer));
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<AnimatorController>(
        new AnimatorController(std::move(name), std::move(data)));
}

AnimatorController::AnimatorController(std::string name, std::shared_ptr<const Data> data)
    : Object(std::move(name)), data_(std::move(data)) {}

}  // namespace engine
