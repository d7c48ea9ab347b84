// The model manager's print-file accessors: the scene's svg slice preview
// with its defaults, and the jxg and slice models handed in by the caller.
#include "graph/ModelManagerImpl.h"

#include <cmath>

#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SvgModel.h"
#include "graph/TimeConsume.h"

namespace graph {

namespace {

// Looked up on each call and never kept, so the accessors below follow the scene when its preview
// is replaced or absent. A null result is expected, and each of them answers it with its own
// default.
SvgModel* preview() { return Singleton<Scene>::instance()->gcodeModel(); }

} // namespace

int ModelManagerImpl::getGcodeLayerCount()
{
    const SvgModel* svg = preview();
    return svg ? static_cast<int>(svg->layerCount()) : 0;
}

// Without a preview the answer is -1, which no real index can equal; 0 would read as the first
// layer.
int ModelManagerImpl::getGcodeCurrentLayer()
{
    const SvgModel* svg = preview();
    return svg ? static_cast<int>(svg->currentLayer()) : -1;
}

void ModelManagerImpl::setGcodeCurrentLayer(unsigned int layer)
{
    if (SvgModel* svg = preview())
        svg->setCurrentLayer(layer);
}

float ModelManagerImpl::getGcodePrintTime(PrinterType printer)
{
    SvgModel* svg = preview();
    return svg ? svg->getTimeConsume(printer) : 0.0f;
}

float ModelManagerImpl::getGcodePrintMaterial(ExtruderType)
{
    const SvgModel* svg = preview();
    return svg ? svg->volume() : 0.0f;
}

// The default without a preview is 1 here, unlike the 0 and -1 of the layer accessors above.
unsigned long ModelManagerImpl::getVagueLayer()
{
    const SvgModel* svg = preview();
    return svg ? svg->vagueLayer() : 1;
}

void ModelManagerImpl::setVagueLayer(unsigned long layer)
{
    if (SvgModel* svg = preview())
        svg->setVagueLayer(layer);
}

// A null model leaves the header as the caller passed it, so the caller must initialise it to tell
// the cases apart.
void ModelManagerImpl::getJxgModelInfo(const std::shared_ptr<JxgModel>& model, qvmesh::JxgHeader& header)
{
    if (model)
        header = model->headerInfo();
}

int ModelManagerImpl::getJxgLayerCount(const std::shared_ptr<JxgModel>& model)
{
    return model ? static_cast<int>(model->layerCount()) : 0;
}

bool ModelManagerImpl::getJxgLayerInfo(const std::shared_ptr<JxgModel>& model, int layer, JxgLayerInfo& info)
{
    // The model reads the entry unchecked: the index is the caller's.
    if (!model || layer < 0 || static_cast<size_t>(layer) >= model->layerCount())
        return false;
    // The check above leaves only 0 to layerCount - 1, so the cast cannot change the value: with 5
    // layers, 4 passes and 5 is refused.
    return model->layerInfo(static_cast<unsigned int>(layer), info);
}

bool ModelManagerImpl::getJxgPreviewImage(const std::shared_ptr<JxgModel>& model, QImage& image)
{
    return model && model->previewImage(image);
}

void ModelManagerImpl::getSliceModelInfo(const SliceModelPtr& model, PrinterType printer, SliceModelInfo& info)
{
    if (!model)
        return;
    // The record must be filled first: the estimate below is calculated from it, and only when the
    // model gave no print time of its own.
    model->modelInfo(info);
    // Whole minutes, truncated, as the file would give them.
    if (info.printTime == 0) {
        const float estimate = TimeConsume::calcTimeConsume(printer, info);
        // An estimate of 12.9 is stored as 12 and one of 0.6 as 0. NaN, infinity and negative
        // values are turned into 0 before the cast, since converting them to an unsigned integer
        // is undefined.
        info.printTime = std::isfinite(estimate) && estimate > 0 ? static_cast<uint32_t>(estimate) : 0;
    }
}

// Takes the count from the model's own record and skips the time estimate of getSliceModelInfo,
// which has no bearing on it.
int ModelManagerImpl::getSliceLayerCount(const SliceModelPtr& model)
{
    if (!model)
        return 0;
    SliceModelInfo info;
    model->modelInfo(info);
    return static_cast<int>(info.layerCount);
}

bool ModelManagerImpl::getSliceLayerImage(const SliceModelPtr& model, unsigned int layer,
                                          SliceModelLayerData& data)
{
    return model && model->layerData(data, layer);
}

bool ModelManagerImpl::getSlicePreviewImage(const SliceModelPtr& model, QImage& image)
{
    return model && model->previewImage(image);
}

} // namespace graph
