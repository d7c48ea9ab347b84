// The print-file accessors (jxs, kmt, jxg) of the scene facade for tests over the scripted
// facade, which has no model manager: read straight from the model, with
// the estimate for a file without a print time as the model manager makes it.
#include "back/facade/GraphMgr.h"

#include "graph/JxgModel.h"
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

void GraphMgr::getJxgModelInfo(const graph::JxgModelPtr& model, qvmesh::JxgHeader& header)
{
    if (model)
        header = model->headerInfo();
}

int GraphMgr::getJxgLayerCount(const graph::JxgModelPtr& model)
{
    return model ? int(model->layerCount()) : 0;
}

bool GraphMgr::getJxgLayerInfo(const graph::JxgModelPtr& model, int layer, graph::JxgLayerInfo& info)
{
    return model && layer >= 0 && model->layerInfo(unsigned(layer), info);
}

bool GraphMgr::getJxgPreviewImage(const graph::JxgModelPtr& model, QImage& image)
{
    return model && model->previewImage(image);
}
