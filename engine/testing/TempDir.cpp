/*
 * Claims a randomly named folder and deletes its whole tree at the end.
 */
#include "engine/testing/TempDir.h"

#include <random>
#include <string>
#include <system_error>

namespace engine::testing {

TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("roomsort-test-" + std::to_string(rd()) + std::to_string(rd()));
        // False means the name already exists, so another is drawn; other failures throw.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
}

TempDir::~TempDir() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::testing
