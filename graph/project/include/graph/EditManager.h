#pragma once

namespace graph {

// Every scene edit as an undoable command. Its operations come with the edit
// manager itself; until then the interface holds only its destructor.
class EditManager {
public:
    virtual ~EditManager() = default;
};

} // namespace graph
