// openProject over any bytes: the project opens or the open ends with its
// code. No context is current, so the models' display lists stay uncompiled.
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "graph/Model.h"
#include "graph/ProjectManagerImpl.h"
#include "graph/Support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzGraphSilence();
    const std::string path = fuzzGraphFile(".jxd", data, size);
    static graph::ProjectManagerImpl manager;
    graph::ProjectPtr project;
    manager.openProject(project, QString::fromStdString(path), nullptr, nullptr);
    if (project) {
        // Linked supports hold each other, and supports their batches:
        // detached, they are freed.
        for (const graph::ScaffoldInfo& level : project->levels)
            for (const graph::ModelPtr& model : level.models) {
                for (const auto& support : model->supports()) {
                    support->clearConnection();
                    support->clearAdhering();
                }
                model->clearSupport();
            }
    }
    return 0;
}
