#pragma once
// Answers of a scripted fake: a request takes the oldest queued answer at once, or waits until
// the test gives one.

#include <deque>
#include <utility>

#include "platform/core/Completion.h"

namespace platform::testing {

template <typename T>
class AnswerQueue {
public:
    engine::Task<T> Next() {
        ++asked_;
        Completion<T> completion;
        if (!queued_.empty()) {
            completion.Set(std::move(queued_.front()));
            queued_.pop_front();
        } else {
            waiting_.push_back(completion);
        }
        return completion.Wait();
    }

    /// Answers the oldest waiting request, or else the next one to come. A waiting request
    /// resumes in the next frame.
    void Answer(T value) {
        if (waiting_.empty()) {
            queued_.push_back(std::move(value));
            return;
        }
        waiting_.front().Set(std::move(value));
        waiting_.pop_front();
    }

    [[nodiscard]] size_t waitingCount() const { return waiting_.size(); }
    [[nodiscard]] int askedCount() const { return asked_; }

private:
    std::deque<T> queued_;
    std::deque<Completion<T>> waiting_;
    int asked_ = 0;
};

}  // namespace platform::testing
