/*
 * Keeps the ordered layer list and a table from layer id to drawing position. SetLayers rebuilds
 * both together, and the lookups only read them. Ids stay with a name while it remains listed,
 * whereas positions follow the latest order, so callers should store ids and ask for the position
 * when sorting.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {

void SortingLayer::SetLayers(const std::vector<std::string>& namesInOrder) {
    std::vector<Layer> ordered;
    auto known = [](const std::vector<Layer>& list, const std::string& name) {
        return std::find_if(list.begin(), list.end(),
                            [&](const Layer& l) { return l.name == name; });
    };
    if (std::find(namesInOrder.begin(), namesInOrder.end(), "Default") == namesInOrder.end())
        ordered.push_back({"Default", 0});
    for (const std::string& name : namesInOrder) {
        if (known(ordered, name) != ordered.end()) continue;
        auto existing = known(layers, name);
        // The id must come from the old list before it is replaced below. With Default 0, A 1, B 2
        // and the new list B, Default, C, B keeps 2 and C gets 3.
        ordered.push_back({name, existing != layers.end() ? existing->id : nextId++});
    }
    layers = std::move(ordered);
    size_t defaultValue = 0;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == 0) defaultValue = i;
    // Filling with Default's position first covers dropped ids. In the example above the table
    // becomes 1, 1, 0, 2, so the dropped A (id 1) draws with Default.
    valueOfId.assign(static_cast<size_t>(nextId), static_cast<int>(defaultValue));
    for (size_t i = 0; i < layers.size(); ++i)
        valueOfId[static_cast<size_t>(layers[i].id)] = static_cast<int>(i);
}

std::vector<std::string> SortingLayer::layerNames() {
    std::vector<std::string> names;
    for (const Layer& l : layers) names.push_back(l.name);
    return names;
}

int SortingLayer::NameToID(const std::string& name) {
    for (const Layer& l : layers)
        if (l.name == name) return l.id;
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    for (const Layer& l : layers)
        if (l.id == id) return l.name;
    return {};
}

bool SortingLayer::IsValid(int id) {
    return std::any_of(layers.begin(), layers.end(), [&](const Layer& l) { return l.id == id; });
}

int SortingLayer::GetLayerValueFromID(int id) {
    if (id > 0 && static_cast<size_t>(id) < valueOfId.size())
        return valueOfId[static_cast<size_t>(id)];
    return valueOfId[0];
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    return GetLayerValueFromID(NameToID(name));
}

}  // namespace engine
