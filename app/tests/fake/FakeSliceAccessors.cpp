// The print-file accessors of the scene facade for tests over the scripted
// facade, which has no model manager: read straight from the model, with
// the estimate for a file without a print time as the model manager makes it.
#include "back/GraphMgr.h"

#include "graph/TimeConsume.h"

int GraphMgr::getSliceLayerCount(const graph::SliceModelPtr& model)
{
    graph::SliceModelInfo info;
    return model && model->modelInfo(info) ? int(info.layerCount) : 0;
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
    if (info.printTime == 0)
        info.printTime = uint32_t(
            graph::TimeConsume::calcTimeConsume(printerTypeOfMachine(machineId), info));
}
