#include "engine/render/Shader.h"

#include <unordered_map>

namespace engine {

int Shader::PropertyToID(const std::string& name) {
    // Process-wide and never reset: see the declaration.
    static std::unordered_map<std::string, int> ids;
    auto [it, added] = ids.try_emplace(name, static_cast<int>(ids.size()) + 1);
    return it->second;
}

}  // namespace engine
