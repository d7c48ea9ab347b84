// The preview loaders: tool-path files (G-code, gx, x3g) into tool-path
// models and svgx slice results into svg slice previews.
#include "graph/ModelLoader.h"

#include <memory>
#include <vector>

#include "graph/GcodeModel.h"
#include "graph/GcodeParser.h"
#include "graph/PublicFunc.h"
#include "graph/SvgModel.h"
#include "graph/SvgParser.h"
#include "graph/X3gParser.h"

namespace graph {

// The returned model belongs to the caller. nullptr means that either the parse or setCommands
// failed, and in the second case the unique_ptr deletes the half-built model.
GcodeModel* ModelLoader::getGcodeModel(const std::string& path, qvmesh::ProgressCallback cb, void* user,
                                       CalConsumeType type)
{
    GcodeParser parser;
    std::vector<LayerCommand> commands;
    if (parser.loadGcode(path, commands, cb, user) != 0)
        return nullptr;
    // Type 0 turns the calculation off, type 2 turns it off for gx files only, and other values
    // leave it on. With type 2, "part.GX" has the extension "gx", so calculate becomes false.
    bool calculate = true;
    if (type == 0)
        calculate = false;
    else if (type == 2)
        calculate = PublicFunc::toLower(PublicFunc::getFileExt(path)) != "gx";
    // Index 2 is read into material2, which goes to setCommands ahead of material1; keep that
    // argument order.
    const float material2 = static_cast<float>(parser.getExtrusionConsume(2));
    const float material1 = static_cast<float>(parser.getExtrusionConsume(1));
    qvmesh::Vector3 range;
    std::unique_ptr<GcodeModel> model = parser.hasPrintRange(range) ? std::make_unique<GcodeModel>(path, range)
                                                                     : std::make_unique<GcodeModel>(path);
    if (model->setCommands(commands, calculate, parser.printTime(), material2, material1) != 0)
        return nullptr;
    return model.release();
}

// The callback gets 60 once parsing has succeeded and 100 after initialize. When the parse fails,
// neither value is sent from here.
SvgModel* ModelLoader::getSvgModel(const std::string& path, qvmesh::ProgressCallback cb, void* user)
{
    svg_file_t file;
    if (SvgParser::parseSvgx(path, file, cb, user) != 0)
        return nullptr;
    if (cb)
        cb(60, user);
    auto model = std::make_unique<SvgModel>();
    model->initialize(path, file, cb, user);
    if (cb)
        cb(100, user);
    return model.release();
}

GcodeModel* ModelLoader::getX3GModel(const std::string& path, qvmesh::ProgressCallback cb, void* user)
{
    X3gParser parser;
    std::vector<LayerCommand> commands;
    if (parser.loadX3g(path, commands, cb, user) != 0)
        return nullptr;
    auto model = std::make_unique<GcodeModel>(path);
    // No print time or material figures are taken from this parser, so zeros go in and calculation
    // is always on.
    if (model->setCommands(commands, true, 0, 0, 0) != 0)
        return nullptr;
    return model.release();
}

} // namespace graph
