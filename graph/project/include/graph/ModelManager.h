#pragma once

namespace graph {

// Loads, saves, repairs and queries models. Its operations come with the
// model manager itself; until then the interface holds only its destructor.
class ModelManager {
public:
    virtual ~ModelManager() = default;
};

} // namespace graph
