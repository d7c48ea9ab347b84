#pragma once

#include <vector>

#include "graph/Command.h"
#include "graph/ScaffoldInfo.h"
#include "graph/ScaffoldParam.h"

namespace graph {

// Raised-plate edits. Levels are appended to and removed from the scene's
// list; plates and columns always belong to the top level. Every shared
// pointer held keeps its plate, column or model alive.

// Appends a level as the new top level; undo removes the top level.
class ScaffoldAddCommand : public Command {
public:
    explicit ScaffoldAddCommand(const ScaffoldInfo& level);
    void start() override;
    void cancel() override;

private:
    ScaffoldInfo m_level;
};

// Removes the level at an index (a negative or too large index: the top
// level); undo puts it back at its index. Removing the only level leaves a
// fresh platform level, which the undo replaces again.
class ScaffoldRemoveCommand : public Command {
public:
    explicit ScaffoldRemoveCommand(int index);
    void start() override;
    void cancel() override;

private:
    int m_index;
    ScaffoldInfo m_removed;
    bool m_wasOnly = false;
};

// Replaces the whole list of levels. Recorded without running when the
// scene already shows the levels after, so its first call is cancel().
class ScaffoldUpdateCommand : public Command {
public:
    ScaffoldUpdateCommand() = default;
    void setScaffoldInfo(const std::vector<ScaffoldInfo>& levels);
    void setPreScaffoldInfo(const std::vector<ScaffoldInfo>& levels);
    // The levels before, compared with the scene's when the mode ends.
    const std::vector<ScaffoldInfo>& preScaffoldInfo() const { return m_before; }
    void start() override;
    void cancel() override;

private:
    std::vector<ScaffoldInfo> m_after;
    std::vector<ScaffoldInfo> m_before;
};

// Puts a plate and columns on the top level; undo puts back the plate the
// top level had when the command was built and takes the columns away.
// With plate parameters set, start() gives the plate the new ones and
// cancel() the earlier ones, so a plate changed in place is undone too.
class ScaffoldInfoAddCommand : public Command {
public:
    explicit ScaffoldInfoAddCommand(const std::shared_ptr<ScaffoldPlane>& plate);
    explicit ScaffoldInfoAddCommand(const std::shared_ptr<ScaffoldSupport>& column);
    ScaffoldInfoAddCommand(const std::shared_ptr<ScaffoldPlane>& plate,
                           const std::vector<std::shared_ptr<ScaffoldSupport>>& columns);
    void setPlaneParams(const ScaffoldPlaneParam& before, const ScaffoldPlaneParam& after);
    void start() override;
    void cancel() override;

private:
    std::shared_ptr<ScaffoldPlane> m_plate;
    std::shared_ptr<ScaffoldPlane> m_previousPlate;
    std::vector<std::shared_ptr<ScaffoldSupport>> m_columns;
    bool m_hasParams = false;
    ScaffoldPlaneParam m_paramBefore;
    ScaffoldPlaneParam m_paramAfter;
};

// Takes a plate (a null plate: none) and columns off the top level; undo
// puts them back, each column at the place it had.
class ScaffoldInfoRemoveCommand : public Command {
public:
    explicit ScaffoldInfoRemoveCommand(const std::shared_ptr<ScaffoldPlane>& plate);
    explicit ScaffoldInfoRemoveCommand(const std::shared_ptr<ScaffoldSupport>& column);
    ScaffoldInfoRemoveCommand(const std::shared_ptr<ScaffoldPlane>& plate,
                              const std::vector<std::shared_ptr<ScaffoldSupport>>& columns);
    void start() override;
    void cancel() override;

private:
    std::shared_ptr<ScaffoldPlane> m_plate;
    std::vector<std::shared_ptr<ScaffoldSupport>> m_columns;
    std::vector<int> m_places; // where each column stood when taken off, -1 when absent
};

// Sets the height of the given columns and lifts the scene's preview plate
// onto them (top face = height + thickness). Undo gives every column its
// own former height and the preview plate its former parameters back.
class ScaffoldInfoUpdateCommand : public Command {
public:
    ScaffoldInfoUpdateCommand(const std::vector<std::shared_ptr<ScaffoldSupport>>& columns,
                              float height);
    void start() override;
    void cancel() override;

private:
    float m_height;
    std::vector<std::shared_ptr<ScaffoldSupport>> m_columns;
    std::vector<float> m_formerHeights;
    std::shared_ptr<ScaffoldPlane> m_plate; // the preview plate at the first start()
    ScaffoldPlaneParam m_formerPlate;
    bool m_started = false;
};

} // namespace graph
