#pragma once

#include "backend/api/json.h"

#include <cstdint>
#include <string>

namespace backend {

// A node read once: whether it holds a value, and the value (null when it holds none). A node with
// children is an object keyed by the children's names, in the database's order.
struct Node {
    bool exists = false;
    Json value;

    static Node Missing() { return {}; }
    static Node Holding(Json value) { return {true, std::move(value)}; }
};

// A child added under a listened node. The sequence orders every child of the node as it was
// added; a listener resumes after the last one it had.
struct ChildAdded {
    std::int64_t sequence = 0;
    std::string key;
    Json value;
};

} // namespace backend
