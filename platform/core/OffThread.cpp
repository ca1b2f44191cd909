/*
 * Runs a function on a fresh thread while the caller blocks, then raises its exception on the
 * calling thread.
 */
#include "platform/core/OffThread.h"

#include <exception>
#include <thread>

namespace platform {

void RunOnOtherThread(const std::function<void()>& work) {
    std::exception_ptr failure;
    std::thread thread([&] {
        try {
            work();
        } catch (...) {
            // An exception that leaves a thread's function ends the program, so it is carried
            // across; join makes reading it afterwards free of races.
            failure = std::current_exception();
        }
    });
    thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace platform
