#pragma once
// Runs an AnimatorController on an object: parameter values, the current state of each layer,
// transitions, and the state behaviours told on enter, update and exit. Evaluated in
// FramePhase::Animate on scaled time × speed. Disabling the animator (or deactivating its
// object) forgets its state: parameters return to their defaults and each layer enters its
// default state again at the first evaluation after it is enabled.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Animator : public Behaviour {
public:
    /// CRC-32 (zlib's, IEEE polynomial) of the UTF-8 name, as a signed 32-bit value: the same in
    /// every run and build, so hashes can be kept in fields and compared with stored ones.
    [[nodiscard]] static int32_t StringToHash(std::string_view name);

    /// nullptr without a controller, and once it is destroyed: the animator then goes on running
    /// what it was given.
    [[nodiscard]] AnimatorController* runtimeAnimatorController() const {
        return controller_.get();
    }
    /// Binds a controller (nullptr unbinds): parameters take their defaults, the state
    /// behaviours are made anew, and each layer enters its default state at the next evaluation.
    void SetRuntimeAnimatorController(AnimatorController* controller);

    /// Multiplies the playback speed of every state; 0 holds the animator, below 0 counts as 0.
    float speed = 1;

    // Parameters, by name or by StringToHash of the name. An unknown name or a parameter of
    // another type logs a warning and changes nothing (a getter then returns 0 or false).
    /// Sets a trigger; it stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int32_t id) { SetTrigger(id, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(int32_t id) { ResetTrigger(id, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int32_t id, bool value) { SetBool(id, value, {}); }
    [[nodiscard]] bool GetBool(std::string_view name) const {
        return GetBool(StringToHash(name), name);
    }
    [[nodiscard]] bool GetBool(int32_t id) const { return GetBool(id, {}); }
    void SetInteger(std::string_view name, int32_t value) {
        SetInteger(StringToHash(name), value, name);
    }
    void SetInteger(int32_t id, int32_t value) { SetInteger(id, value, {}); }
    [[nodiscard]] int32_t GetInteger(std::string_view name) const {
        return GetInteger(StringToHash(name), name);
    }
    [[nodiscard]] int32_t GetInteger(int32_t id) const { return GetInteger(id, {}); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int32_t id, float value) { SetFloat(id, value, {}); }
    [[nodiscard]] float GetFloat(std::string_view name) const {
        return GetFloat(StringToHash(name), name);
    }
    [[nodiscard]] float GetFloat(int32_t id) const { return GetFloat(id, {}); }

    /// The controller's parameters (empty without one).
    [[nodiscard]] const std::vector<AnimatorControllerParameter>& parameters() const;
    [[nodiscard]] int parameterCount() const { return static_cast<int>(parameters().size()); }
    /// 0 without a controller.
    [[nodiscard]] int layerCount() const;
    /// Whether the layer has a state whose short-name or full-path hash is `stateId`; false for
    /// a layer that does not exist.
    [[nodiscard]] bool HasState(int layerIndex, int32_t stateId) const;
    /// The layer's current state (its default state before the first evaluation). Throws
    /// std::out_of_range for a layer that does not exist.
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;

    /// Moves to the state at the next evaluation, at `normalizedTime`, without a transition.
    /// Layer -1 means the first layer that has the state; an unknown state logs a warning.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0) {
        Play(StringToHash(stateName), layer, normalizedTime, stateName);
    }
    void Play(int32_t stateNameHash, int layer = -1, float normalizedTime = 0) {
        Play(stateNameHash, layer, normalizedTime, {});
    }

    /// The first of this animator's state behaviours of type T, or nullptr.
    template <typename T>
    [[nodiscard]] T* GetBehaviour() const {
        for (const auto& layer : behaviours_)
            for (const auto& state : layer)
                for (const auto& behaviour : state)
                    if (auto* t = dynamic_cast<T*>(behaviour.get())) return t;
        return nullptr;
    }

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    friend class AnimatorSystem;
    using Data = AnimatorController::Data;
    struct Value {
        float f = 0;
        int32_t i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = -1;   // -1 until the default state is entered
        double time = 0;  // seconds into the state, already scaled by the speeds
        int pendingState = -1;
        float pendingNormalizedTime = 0;
    };
    enum class Notice { Enter, Update, Exit };

    void SetTrigger(int32_t id, std::string_view name);
    void ResetTrigger(int32_t id, std::string_view name);
    void SetBool(int32_t id, bool value, std::string_view name);
    [[nodiscard]] bool GetBool(int32_t id, std::string_view name) const;
    void SetInteger(int32_t id, int32_t value, std::string_view name);
    [[nodiscard]] int32_t GetInteger(int32_t id, std::string_view name) const;
    void SetFloat(int32_t id, float value, std::string_view name);
    [[nodiscard]] float GetFloat(int32_t id, std::string_view name) const;
    void Play(int32_t stateHash, int layer, float normalizedTime, std::string_view name);

    /// The parameter's index, or -1 after logging why there is none of that type.
    int FindParameter(int32_t id, AnimatorControllerParameterType type,
                      std::string_view name) const;
    void ResetRun();
    [[nodiscard]] AnimatorStateInfo StateInfo(size_t layer, int state, double time) const;

    /// One evaluation of every layer over `deltaSeconds` of scaled time.
    void Evaluate(double deltaSeconds);
    bool ChangeState(size_t layer, int state, double time, const Ref<Animator>& self,
                     uint32_t generation);
    bool Tell(size_t layer, Notice notice, const Ref<Animator>& self, uint32_t generation);
    [[nodiscard]] const AnimatorController::ResolvedTransition* FindTransition(size_t layer,
                                                                               double before,
                                                                               double now) const;
    [[nodiscard]] bool Holds(const AnimatorController::ResolvedTransition& transition,
                             double before, double now) const;
    void ConsumeTriggers(const AnimatorController::ResolvedTransition& transition);

    Ref<AnimatorController> controller_;
    std::shared_ptr<const Data> data_;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    // [layer][state][i]; shared so that a behaviour lives through its own call even if the
    // animator is rebound from inside it.
    std::vector<std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>> behaviours_;
    uint32_t generation_ = 0;  // changes whenever the run is reset or rebound
    bool tracked_ = false;     // in the AnimatorSystem's list
};

}  // namespace engine
