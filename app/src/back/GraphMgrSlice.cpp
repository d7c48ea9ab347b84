// The print-file previews (jxs, kmt): facts and layer images of the model
// the load handed over.
#include "back/GraphMgr.h"

#include "graph/TimeConsume.h"

int GraphMgr::getSliceLayerCount(const graph::SliceModelPtr& model)
{
    if (!model)
        return 0;
    graph::SliceModelInfo info;
    if (!model->modelInfo(info))
        return 0;
    return int(info.layerCount);
}

bool GraphMgr::getSliceLayerImage(const graph::SliceModelPtr& model, unsigned int layer,
                                  graph::SliceModelLayerData& data)
{
    return model && model->layerData(data, layer);
}

void GraphMgr::getSliceModelInfo(const graph::SliceModelPtr& model, int machineId,
                                 graph::SliceModelInfo& info)
{
    if (!model)
        return;
    model->modelInfo(info);
    // Every jxs file and some kmt files give no print time.
    if (info.printTime == 0) {
        const float minutes =
            graph::TimeConsume::calcTimeConsume(printerTypeOfMachine(machineId), info);
        // A count of a bad file may give an estimate no minute count holds.
        info.printTime = minutes > 0 && minutes < 4.0e9f ? uint32_t(minutes) : 0;
    }
}
