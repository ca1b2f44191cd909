/*
 * Runs layered state machines over controller data that is only read here, while parameter values,
 * layer positions and behaviour instances belong to each animator. Setters and Play merely record
 * a value or a pending state; Evaluate later turns them into state changes and callbacks, one
 * layer after another. The vectors are indexed by the positions in the controller's definition, so
 * binding a controller rebuilds them together. A callback may rebind, disable or destroy the
 * animator, so the steps that call out return false once the run they began in is over, and
 * Evaluate then leaves at once.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <zlib.h>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/object/ObjectWorld.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

const char* TypeName(Type type) {
    switch (type) {
        case Type::Float:
            return "Float";
        case Type::Int:
            return "Int";
        case Type::Bool:
            return "Bool";
        case Type::Trigger:
            return "Trigger";
    }
    return "?";
}

// Calls made by hash pass an empty name, so the message falls back to the number.
std::string Describe(int32_t id, std::string_view name) {
    return name.empty() ? "with hash " + std::to_string(id) : "'" + std::string(name) + "'";
}

/// Whether playback from `before` to `now` (normalized times) passes the exit time: on every
/// pass of the clip for an exit time below 1, once otherwise.
bool PassesExitTime(float exitTime, double before, double now) {
    // A negative exit time counts as 0.
    const double e = std::max(0.f, exitTime);
    // Times are not wrapped, so an exit time of 1.5 is passed between 1.4 and 1.6 but not again
    // between 2.4 and 2.6.
    if (e >= 1) return before < e && e <= now;
    // Finds the first pass whose exit point lies strictly after `before`. For exit time 0.25,
    // moving from 1.5 to 2.3 gives pass 2, and 2.25 has been reached. Starting exactly on 1.25
    // also gives pass 2, so one point is not passed twice.
    const double firstPass = std::max(0.0, std::floor(before - e) + 1);
    return firstPass + e <= now;
}

}  // namespace

int32_t Animator::StringToHash(std::string_view name) {
    // The inner call returns zlib's starting value for the checksum.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(name.data()),
                            static_cast<uInt>(name.size()));
    // uLong may be wider than 32 bits, so the value is narrowed first and then reinterpreted as
    // signed: 0xFFFFFFFF becomes -1.
    return static_cast<int32_t>(static_cast<uint32_t>(crc));
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int32_t hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    // The controller is held by a Ref but its data by a shared pointer, which is why the run can
    // outlast the controller.
    controller_ = controller;
    data_ = controller ? controller->data() : nullptr;
    behaviours_.clear();
    if (data_) {
        for (const AnimatorControllerLayer& layer : data_->def.layers) {
            auto& states = behaviours_.emplace_back();
            for (const AnimatorState& state : layer.states) {
                // A state without behaviours still gets an empty list, because Tell indexes by
                // layer and state without checking.
                auto& made = states.emplace_back();
                for (const StateMachineBehaviourMaker& make : state.behaviours)
                    made.push_back(make());
            }
        }
    }
    // Also changes the generation, so an evaluation whose callback caused this rebind stops before
    // using its old indices on the new vectors.
    ResetRun();
}

void Animator::ResetRun() {
    // Comes before the early return so that unbinding is noticed by a running evaluation as well.
    // The behaviour instances are left alone: disabling keeps them, and only a new binding
    // replaces them.
    ++generation_;
    values_.clear();
    layers_.clear();
    if (!data_) return;
    // One value per parameter, in definition order, so an index from FindParameter or a resolved
    // condition fits directly.
    for (const AnimatorControllerParameter& p : data_->def.parameters)
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    // Fresh entries have no current state and no pending one, so a Play not yet carried out is
    // forgotten.
    layers_.resize(data_->layers.size());
}

void Animator::EngineEnable() {
    Behaviour::EngineEnable();
    // EngineDisable leaves tracked_ set, so enabling again does not register the animator a second
    // time while the flag stands.
    if (!tracked_) {
        AnimatorSystem::Current().Track(this);
        tracked_ = true;
    }
}

void Animator::EngineDisable() {
    // No exit notice is sent for the states being dropped. When a callback disables the animator,
    // the new generation ends the evaluation in progress.
    ResetRun();
    Behaviour::EngineDisable();
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    // A shared empty list lets the method return a reference even without a controller.
    static const std::vector<AnimatorControllerParameter> none;
    return data_ ? data_->def.parameters : none;
}

int Animator::layerCount() const {
    return data_ ? static_cast<int>(data_->layers.size()) : 0;
}

int Animator::FindParameter(int32_t id, Type type, std::string_view name) const {
    if (!data_) {
        Log::Warning("Animator '" + this->name() + "' is not playing an AnimatorController");
        return -1;
    }
    const auto& hashes = data_->parameterHashes;
    // The hashes run parallel to the definition's parameters. The first match decides: if its type
    // differs, the search ends with a warning instead of trying later entries.
    for (size_t i = 0; i < hashes.size(); ++i) {
        if (hashes[i] != id) continue;
        const Type actual = data_->def.parameters[i].type;
        if (actual == type) return static_cast<int>(i);
        Log::Warning("Animator '" + this->name() + "': parameter " + Describe(id, name) + " is a " +
                     TypeName(actual) + ", not a " + TypeName(type));
        return -1;
    }
    Log::Warning("Animator '" + this->name() + "': parameter " + Describe(id, name) +
                 " does not exist");
    return -1;
}

void Animator::SetTrigger(int32_t id, std::string_view name) {
    // Triggers and bools share the field b; the type check in FindParameter keeps a trigger from
    // being set through SetBool and the reverse.
    if (const int i = FindParameter(id, Type::Trigger, name); i >= 0)
        values_[static_cast<size_t>(i)].b = true;
}

void Animator::ResetTrigger(int32_t id, std::string_view name) {
    if (const int i = FindParameter(id, Type::Trigger, name); i >= 0)
        values_[static_cast<size_t>(i)].b = false;
}

void Animator::SetBool(int32_t id, bool value, std::string_view name) {
    if (const int i = FindParameter(id, Type::Bool, name); i >= 0)
        values_[static_cast<size_t>(i)].b = value;
}

bool Animator::GetBool(int32_t id, std::string_view name) const {
    const int i = FindParameter(id, Type::Bool, name);
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}

void Animator::SetInteger(int32_t id, int32_t value, std::string_view name) {
    if (const int i = FindParameter(id, Type::Int, name); i >= 0)
        values_[static_cast<size_t>(i)].i = value;
}

int32_t Animator::GetInteger(int32_t id, std::string_view name) const {
    const int i = FindParameter(id, Type::Int, name);
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}

void Animator::SetFloat(int32_t id, float value, std::string_view name) {
    if (const int i = FindParameter(id, Type::Float, name); i >= 0)
        values_[static_cast<size_t>(i)].f = value;
}

float Animator::GetFloat(int32_t id, std::string_view name) const {
    const int i = FindParameter(id, Type::Float, name);
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.f;
}

bool Animator::HasState(int layerIndex, int32_t stateId) const {
    if (!data_ || layerIndex < 0 || layerIndex >= layerCount()) return false;
    for (const auto& state : data_->layers[static_cast<size_t>(layerIndex)].states)
        if (state.shortNameHash == stateId || state.fullPathHash == stateId) return true;
    return false;
}

// The definition and the resolved data list states in the same order, so one index serves both.
// The normalized time is not wrapped: 3 seconds into a state of length 2 gives 1.5.
AnimatorStateInfo Animator::StateInfo(size_t layer, int state, double time) const {
    const AnimatorState& def = data_->def.layers[layer].states[static_cast<size_t>(state)];
    const auto& resolved = data_->layers[layer].states[static_cast<size_t>(state)];
    return {resolved.shortNameHash,
            resolved.fullPathHash,
            static_cast<float>(time / def.length),
            def.length,
            def.speed,
            def.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    // Without a controller layerCount() is 0, so every index throws here and data_ is not read
    // while null.
    if (layerIndex < 0 || layerIndex >= layerCount())
        throw std::out_of_range("Animator '" + name() + "': no layer " +
                                std::to_string(layerIndex));
    const auto layer = static_cast<size_t>(layerIndex);
    const LayerRun& run = layers_[layer];
    // Nothing has been entered yet, so the default state is reported at time 0 even if Play has
    // already chosen another.
    if (run.state < 0) return StateInfo(layer, data_->layers[layer].defaultState, 0);
    return StateInfo(layer, run.state, run.time);
}

// Only records the request; Evaluate carries it out. A second Play on the same layer before then
// replaces the first. Any negative layer searches all layers in order and stops at the first
// match.
void Animator::Play(int32_t stateHash, int layer, float normalizedTime, std::string_view name) {
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const auto& states = data_->layers[static_cast<size_t>(l)].states;
        for (size_t s = 0; s < states.size(); ++s) {
            if (states[s].shortNameHash != stateHash && states[s].fullPathHash != stateHash)
                continue;
            layers_[static_cast<size_t>(l)].pendingState = static_cast<int>(s);
            layers_[static_cast<size_t>(l)].pendingNormalizedTime = std::max(0.f, normalizedTime);
            return;
        }
    }
    Log::Warning("Animator '" + this->name() + "': state " + Describe(stateHash, name) +
                 " could not be found");
}

bool Animator::Tell(size_t layer, Notice notice, const Ref<Animator>& self, uint32_t generation) {
    const int state = layers_[layer].state;
    // Taken once before the calls, so every behaviour receives the same snapshot even if an
    // earlier one changes the animator.
    const AnimatorStateInfo info = StateInfo(layer, state, layers_[layer].time);
    const int layerIndex = static_cast<int>(layer);
    const size_t count = behaviours_[layer][static_cast<size_t>(state)].size();
    for (size_t i = 0; i < count; ++i) {
        // A copy keeps the behaviour alive through its call whatever the call does to us.
        const std::shared_ptr<StateMachineBehaviour> behaviour =
            behaviours_[layer][static_cast<size_t>(state)][i];
        ObjectWorld::Current().SafeCall(this, [&] {
            switch (notice) {
                case Notice::Enter:
                    behaviour->OnStateEnter(this, info, layerIndex);
                    break;
                case Notice::Update:
                    behaviour->OnStateUpdate(this, info, layerIndex);
                    break;
                case Notice::Exit:
                    behaviour->OnStateExit(this, info, layerIndex);
                    break;
            }
        });
        // The reference is tested first because generation_ must not be read once the animator is
        // gone. The test follows each call, so the remaining behaviours are not told about a run
        // that has ended.
        if (!self || generation_ != generation) return false;
    }
    return true;
}

bool Animator::ChangeState(size_t layer, int state, double time, const Ref<Animator>& self,
                           uint32_t generation) {
    // Exit must be told before the fields are overwritten, since Tell reads the state and time
    // from them. The first entry has no state to leave, while a move to the same state gets both
    // Exit and Enter.
    if (layers_[layer].state >= 0 && !Tell(layer, Notice::Exit, self, generation)) return false;
    layers_[layer].state = state;
    layers_[layer].time = time;
    return Tell(layer, Notice::Enter, self, generation);
}

bool Animator::Holds(const AnimatorController::ResolvedTransition& transition, double before,
                     double now) const {
    if (transition.source->hasExitTime && !PassesExitTime(transition.source->exitTime, before, now))
        return false;
    // All conditions must hold. A transition with none holds as soon as its exit time is passed,
    // or immediately if it has no exit time.
    for (const auto& c : transition.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        const bool isInt =
            data_->def.parameters[static_cast<size_t>(c.parameter)].type == Type::Int;
        // Both int32_t and float fit a double exactly, so large integers are not rounded before
        // the comparison.
        const double number = isInt ? static_cast<double>(v.i) : static_cast<double>(v.f);
        bool holds = false;
        switch (c.mode) {
            case Mode::If:
                holds = v.b;
                break;
            case Mode::IfNot:
                holds = !v.b;
                break;
            case Mode::Greater:
                holds = number > c.threshold;
                break;
            case Mode::Less:
                holds = number < c.threshold;
                break;
            case Mode::Equals:
                holds = number == c.threshold;
                break;
            case Mode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

const AnimatorController::ResolvedTransition* Animator::FindTransition(size_t layer, double before,
                                                                       double now) const {
    const int current = layers_[layer].state;
    // Transitions from any state take precedence over the current state's own, and within each
    // list the first that holds wins. Their exit times are measured against the current state too.
    for (const auto& t : data_->layers[layer].anyStateTransitions) {
        if (!t.source->canTransitionToSelf && t.destination == current) continue;
        if (Holds(t, before, now)) return &t;
    }
    for (const auto& t : data_->layers[layer].states[static_cast<size_t>(current)].transitions)
        if (Holds(t, before, now)) return &t;
    return nullptr;
}

// Clears each trigger the transition tests, whichever way it tests it. Values are shared by the
// layers, so a trigger used up by layer 0 is no longer set when layer 1 is evaluated in the same
// step.
void Animator::ConsumeTriggers(const AnimatorController::ResolvedTransition& transition) {
    for (const auto& c : transition.conditions)
        if (data_->def.parameters[static_cast<size_t>(c.parameter)].type == Type::Trigger)
            values_[static_cast<size_t>(c.parameter)].b = false;
}

void Animator::Evaluate(double deltaSeconds) {
    if (!data_) return;
    const Ref<Animator> self(this);
    const uint32_t generation = generation_;
    // Held here so that a rebind from a callback cannot free what this evaluation reads.
    const std::shared_ptr<const Data> data = data_;
    // A speed of 0 gives an empty step, yet conditions are still tested and Update is still told.
    const double step = deltaSeconds * std::max(0.f, speed);
    for (size_t layer = 0; layer < data->layers.size(); ++layer) {
        bool entered = false;
        if (const int pending = layers_[layer].pendingState; pending >= 0) {
            // Cleared before the callbacks run, so a Play they make on this layer is kept for the
            // next evaluation instead of being wiped.
            layers_[layer].pendingState = -1;
            // Converts to seconds: 0.5 in a state of length 4 starts at 2.
            const double time = layers_[layer].pendingNormalizedTime *
                                data->def.layers[layer].states[static_cast<size_t>(pending)].length;
            if (!ChangeState(layer, pending, time, self, generation)) return;
            entered = true;
        } else if (layers_[layer].state < 0) {
            if (!ChangeState(layer, data->layers[layer].defaultState, 0, self, generation)) return;
            entered = true;
        }
        // Bound after any entry above, so it describes the state just entered. A reset would have
        // replaced the vector, but then ChangeState returned false.
        LayerRun& run = layers_[layer];
        const AnimatorState& state = data->def.layers[layer].states[static_cast<size_t>(run.state)];
        // On the entry frame "before" lies just before the starting point, so an exit time
        // there (0 for a state entered from its start) is passed.
        const double before = run.time / state.length - (entered ? 1e-6 : 0.0);
        // Both speeds multiply: 0.02 seconds at animator speed 2 and state speed 0.5 advance the
        // state by 0.02. The entry frame advances as well.
        run.time += step * std::max(0.f, state.speed);
        const double now = run.time / state.length;
        if (const auto* transition = FindTransition(layer, before, now)) {
            // Done before the callbacks, so a trigger set from Exit or Enter survives for a later
            // transition.
            ConsumeTriggers(*transition);
            // The new state starts at 0 without any leftover time, and no further transition is
            // sought on this layer until the next evaluation.
            if (!ChangeState(layer, transition->destination, 0, self, generation)) return;
        } else if (!entered && !Tell(layer, Notice::Update, self, generation)) {
            return;
        }
    }
}

}  // namespace engine
