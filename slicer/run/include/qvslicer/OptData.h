#pragma once
// The parsed command line of one engine run, handed to the driver and to the
// stages built from it. File fields hold a DiskFile made from the path but not
// opened; an empty pointer means the option was not given.
#include <memory>
#include <string>
#include <vector>

#include "qvslicer/IVirtualFile.h"
#include "qvslicer/ObjType.h"

namespace qvslicer {

struct opt_model_t {
    std::shared_ptr<IVirtualFile> file;
    obj_type_t type = OBJ_TYPE_GENERAL;
    obj_format_type_t format = OBJ_FORMAT_STL;
    std::shared_ptr<IVirtualFile> nameFile; // name-glyph file, raised text on the raft
};

// Centre and radius in mm, platform centre at the origin.
struct opt_plat_hole_t {
    float x = 0;
    float y = 0;
    float r = 0;
};

// Hole cross-section area (mm²) and offset (mm).
struct opt_die_hole_param_t {
    float area = 0;
    float offset = 0;
};

struct opt_data_t {
    std::shared_ptr<IVirtualFile> configFile;
    std::shared_ptr<IVirtualFile> svgFile;
    std::shared_ptr<IVirtualFile> jxsFile;
    std::shared_ptr<IVirtualFile> dieInfoFile;
    std::shared_ptr<IVirtualFile> smallThumbFile;
    std::shared_ptr<IVirtualFile> normalThumbFile;
    std::string materialName;
    std::vector<opt_model_t> models;
    std::vector<opt_plat_hole_t> platHoles;
    std::vector<opt_die_hole_param_t> dieHoleParams;
};

} // namespace qvslicer
