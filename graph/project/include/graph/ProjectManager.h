#pragma once

namespace graph {

// Saves and opens project files. Its operations come with the project
// manager itself; until then the interface holds only its destructor.
class ProjectManager {
public:
    virtual ~ProjectManager() = default;
};

} // namespace graph
