#pragma once
// Deferred jobs of the job host: a job object runs its main code when executed.

#include <memory>

#include "engine/core/Delegate.h"

namespace game {

class TaskTest {
public:
    virtual ~TaskTest() = default;
    virtual void Execute() = 0;
};

class JobBase : public TaskTest {
public:
    void Execute() override { MainCode(); }
    virtual void MainCode() {}
};

class JobTemplate : public JobBase {
public:
    explicit JobTemplate(engine::Action<> work) : excute(std::move(work)) {}
    void MainCode() override {
        if (excute) excute();
    }
    engine::Action<> excute;
};

/// A queued job; it owns its job object until it has run.
struct Job {
    std::unique_ptr<TaskTest> handle;
    void Execute() const { handle->Execute(); }
};

}  // namespace game
