#pragma once

#include "engine/nodes/Node.h"

namespace qv::CommonUtils {

// The first node of that name, depth first from `root` itself; null when there is none.
inline Node* seekNodeByName(Node* root, std::string_view name) {
    if (!root || root->name() == name) return root;
    for (const auto& child : root->children()) {
        if (Node* found = seekNodeByName(child.get(), name)) return found;
    }
    return nullptr;
}

} // namespace qv::CommonUtils
