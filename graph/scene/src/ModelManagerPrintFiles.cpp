// The model manager's print-file loads: jxg, jxs and kmt files into the
// models of the slice-result views.
#include "graph/ModelManagerImpl.h"

#include <cstdio>

#include "graph/ExceptionGuard.h"
#include "graph/GcodeModel.h"
#include "graph/JxsModel.h"
#include "graph/KmtModel.h"
#include "graph/ModelLoader.h"
#include "graph/PublicFunc.h"
#include "graph/SvgModel.h"
#include "qvmesh/KmtParser.h"
#include "qvmesh/MeshLoader.h"

namespace graph {

namespace {

// Lower case lets the loaders compare against one spelling, so PART.GX and part.gx take the same
// branch.
std::string lowerExtension(const std::string& path) { return PublicFunc::toLower(PublicFunc::getFileExt(path)); }

// The extension as the path spells it, for the messages.
std::string spelledExtension(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "v1.2/part" has its dot at 2 and its slash
    // at 4 and yields an empty string, while "v1.2/part.GX" yields "GX". Both slash kinds count as
    // separators.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    return path.substr(dot + 1);
}

} // namespace

// Picks the loader by extension and returns 0 on success, 1 when the loader gives no model and 4
// for an extension it does not handle; an exception gives the code guarded chooses. The id is
// written only after a model exists, so the caller's id survives a refused or failed file.
int ModelManagerImpl::loadGcode(GcodeId& id, const QString& path, qvmesh::ProgressCallback cb, void* user)
{
    return guarded(OtherError::Unknown, [&] {
        const std::string file = path.toUtf8().toStdString();
        const std::string ext = lowerExtension(file);
        if (ext == "gcode" || ext == "g" || ext == "gx") {
            GcodeModel* model = ModelLoader::getGcodeModel(file, cb, user, 2);
            if (!model) {
                std::printf("Fail To Load Gcode Model(%s)!\n", file.c_str());
                return 1;
            }
            // The raw pointer goes out through the id and nothing here deletes it. The kind must
            // be set with it, because the same field also carries SvgModel pointers and the kind
            // is what tells them apart.
            id.model = model;
            id.kind = GcodeId::Gcode;
            return 0;
        }
        if (ext == "svgx") {
            SvgModel* model = ModelLoader::getSvgModel(file, cb, user);
            if (!model) {
                std::printf("Fail To Load Svg Model(%s)!\n", file.c_str());
                return 1;
            }
            id.model = model;
            id.kind = GcodeId::Svg;
            return 0;
        }
        if (ext == "x3g") {
            GcodeModel* model = ModelLoader::getX3GModel(file, cb, user);
            if (!model) {
                std::printf("Fail To Load X3G Model(%s)!\n", file.c_str());
                return 1;
            }
            // An x3g file comes back as a GcodeModel too, so it gets the same kind as gcode text
            // and users of the id need no third case.
            id.model = model;
            id.kind = GcodeId::Gcode;
            return 0;
        }
        std::printf("Unknown File Type(%s)\n", spelledExtension(file).c_str());
        return 4;
    });
}

// Loads the file just to read its totals and puts nothing into the scene. Only the gcode
// extensions are accepted: svgx and x3g, which loadGcode takes, return 4 here. The three outputs
// keep their old values on codes 1 and 4.
int ModelManagerImpl::getPrintTimeAndMaterial(const QString& path, float& time, float& material2,
                                              float& material1)
{
    return guarded(OtherError::Unknown, [&] {
        const std::string file = path.toUtf8().toStdString();
        const std::string ext = lowerExtension(file);
        if (ext != "gcode" && ext != "g" && ext != "gx") {
            std::printf("Unknown File Type(%s)\n", spelledExtension(file).c_str());
            return 4;
        }
        // Owned here, unlike the model loadGcode hands out: the unique_ptr deletes it on every way
        // out of the lambda, including an exception from the reads below.
        const std::unique_ptr<GcodeModel> model(ModelLoader::getGcodeModel(file, nullptr, nullptr, 1));
        if (!model) {
            std::printf("Fail To Load Model(%s)!\n", file.c_str());
            return 1;
        }
        time = model->getTimeConsume();
        material2 = model->getExtrusionConsume(2);
        material1 = model->getExtrusionConsume(1);
        return 0;
    });
}

// The caller's pointer is replaced as the last step, once the data is read and set, so a failed
// load leaves the previously shown model in place.
int ModelManagerImpl::loadJxg(std::shared_ptr<JxgModel>& model, const QString& path,
                              qvmesh::ProgressCallback cb, void* user)
{
    return guarded(OtherError::Unknown, [&] {
        const std::string file = path.toUtf8().toStdString();
        if (lowerExtension(file) != "jxg") {
            std::printf("Unknown JXG Type(%s)\n", spelledExtension(file).c_str());
            return 4;
        }
        std::shared_ptr<qvmesh::JxgData> data = qvmesh::MeshLoader::loadJxgModel(file, cb, user);
        if (!data) {
            std::printf("Fail To Load JXG Model(%s)!\n", file.c_str());
            return 1;
        }
        auto loaded = std::make_shared<JxgModel>();
        loaded->setData(std::move(data));
        model = std::move(loaded);
        return 0;
    });
}

// Serves two formats through one SliceModelPtr: jxs and kmt files become different model classes
// behind the same interface, so the callers need not know which was read. As in loadJxg, the
// pointer changes only on success; the codes are 1 for a file that cannot be read and 4 for
// another extension.
int ModelManagerImpl::loadJxs(SliceModelPtr& model, const QString& path, qvmesh::ProgressCallback cb,
                              void* user)
{
    return guarded(OtherError::Unknown, [&] {
        const std::string file = path.toUtf8().toStdString();
        const std::string ext = lowerExtension(file);
        if (ext == "jxs") {
            std::shared_ptr<qvmesh::JxsData> data = qvmesh::MeshLoader::loadJxsModel(file, cb, user);
            if (!data) {
                // The jxg text: the interface gives one text for every print file.
                std::printf("Fail To Load JXG Model(%s)!\n", file.c_str());
                return 1;
            }
            auto loaded = std::make_shared<JxsModel>();
            loaded->setData(std::move(data));
            // The UTF-8 path is kept as the name, as in the kmt branch, even though that branch
            // opens its file by the local 8-bit one.
            loaded->setFileName(file);
            model = std::move(loaded);
            return 0;
        }
        if (ext == "kmt") {
            // Constructed normally: the record holds strings and vectors, and
            // the format library's header starts at its own defaults.
            auto data = std::make_shared<qvmesh::KmtData>();
            // The parser opens the file by the local 8-bit name.
            if (qvmesh::KmtParser().loadFile(*data, path.toLocal8Bit().toStdString()) != 0) {
                std::printf("Fail To Load JXG Model(%s)!\n", file.c_str());
                return 1;
            }
            // Built only after the parser reports 0, so a partly filled record is dropped with
            // data and never reaches a model.
            auto loaded = std::make_shared<KmtModel>();
            loaded->setFileName(file);
            loaded->setData(std::move(data));
            model = std::move(loaded);
            return 0;
        }
        std::printf("Unknown JXG Type(%s)\n", spelledExtension(file).c_str());
        return 4;
    });
}

} // namespace graph
