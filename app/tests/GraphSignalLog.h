// Records the names of GraphMgr's public signals in the order they arrive,
// and the models of the last modelLoaded.
#pragma once

#include "back/facade/GraphMgr.h"

#include <QObject>

#include <functional>

#include <string>
#include <vector>

namespace graphtest {

class SignalLog : public QObject {
public:
    SignalLog();

    std::vector<std::string> names;
    std::vector<graph::ModelPtrs> loaded;

    void clear()
    {
        names.clear();
        loaded.clear();
    }
    int count(const std::string& name) const;
};

// Writes an ASCII STL cube of the given edge, its lowest corner at base;
// open leaves the top out (a mesh with errors).
void writeCube(const QString& path, float edge, float baseX = 0.0f, float baseY = 0.0f,
               bool open = false);

// Runs fn on the task thread and waits until the job has stopped; the
// queued deliveries it caused are processed before the return.
void onTaskThread(const std::function<void()>& fn);

// GraphMgr, made once with the view's context current.
GraphMgr* graphMgr();

// Deletes every model of the scene and empties the undo stacks.
void clearScene(GraphMgr* g);

} // namespace graphtest
