#pragma once
// The handle of one asynchronous asset load or instantiation. It completes on a later frame;
// releasing it lets the catalog unload the asset (or destroys the instance).

#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/routine/Waits.h"

namespace engine {

enum class AsyncStatus { None, Succeeded, Failed };

namespace detail {
struct AssetCatalogCore;
struct AssetLoad {
    std::string key;
    int id = 0;
    AsyncStatus status = AsyncStatus::None;
    Ref<Object> result;
    bool released = false;
    bool isInstance = false;
    std::weak_ptr<AssetCatalogCore> catalog;
    void Release();
};
}  // namespace detail

template <typename T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<detail::AssetLoad> load) : load_(std::move(load)) {}

    /// A handle of a load that has not been released.
    [[nodiscard]] bool IsValid() const { return load_ && !load_->released; }
    [[nodiscard]] AsyncStatus Status() const { return load_ ? load_->status : AsyncStatus::None; }
    [[nodiscard]] bool IsDone() const { return load_ && load_->status != AsyncStatus::None; }
    /// The asset once loaded; nullptr before, on failure and after release.
    [[nodiscard]] T* Result() const {
        if (!IsValid() || load_->status != AsyncStatus::Succeeded) return nullptr;
        return dynamic_cast<T*>(load_->result.get());
    }
    void Release() {
        if (load_) load_->Release();
    }
    [[nodiscard]] std::string ToString() const {
        return load_ ? "AssetHandle(" + load_->key + "#" + std::to_string(load_->id) + ")" : "AssetHandle(none)";
    }
    [[nodiscard]] const std::shared_ptr<detail::AssetLoad>& load() const { return load_; }

    struct Awaiter {
        AssetHandle handle;
        detail::SchedulerAwaiter wait;
        bool await_ready() const noexcept { return !handle.load_ || handle.IsDone(); }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> frame) {
            wait.await_suspend(frame);
        }
        T* await_resume() const {
            wait.await_resume();
            return handle.Result();
        }
    };
    /// Awaitable from routines and tasks: resumes once done, with the result (nullptr on failure).
    Awaiter operator co_await() const {
        auto load = load_;
        return Awaiter{*this, Until([load] { return !load || load->status != AsyncStatus::None; })};
    }

private:
    std::shared_ptr<detail::AssetLoad> load_;
};

}  // namespace engine
