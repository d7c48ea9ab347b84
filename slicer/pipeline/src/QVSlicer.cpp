#include "qvslicer/QVSlicer.h"

#include <clocale>
#include <locale>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "qvslicer/ConfigParser.h"
#include "qvslicer/OptData.h"
#include "qvslicer/OptParser.h"
#include "qvslicer/QvmLoader.h"
#include "qvslicer/SlcLoader.h"
#include "qvslicer/Slice.h"
#include "qvslicer/SliceLayout.h"
#include "qvslicer/SliceSlc.h"
#include "qvslicer/StlLoader.h"
// Processing stages:
#include "qvslicer/DieHole.h"
#include "qvslicer/DieHoleFun.h"
#include "qvslicer/Export.h"
#include "qvslicer/ExportDieInfo.h"
#include "qvslicer/Infill.h"
#include "qvslicer/MakeHole.h"
#include "qvslicer/Raft.h"
#include "qvslicer/Space.h"

namespace qvslicer {

namespace {

// Numbers in files, settings and outputs are C-locale numbers whatever the
// environment says; a library that follows the environment (a GUI toolkit
// sets the process locale from it) must not change how they read.
void use_c_locale()
{
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
}

// A stage lives between its start and finished lines; stages that need the
// command line are made from it.
template <class Stage>
void run_stage(craft_type_t type, const char* name, const opt_data_t& opt, slice_data_t& data)
{
    ProgressMgr::start(type, name);
    {
        if constexpr (std::is_constructible_v<Stage, const opt_data_t&>) {
            Stage stage(opt);
            stage.doCraft(data);
        } else {
            Stage stage;
            stage.doCraft(data);
        }
    }
    use_c_locale();
    ProgressMgr::finish(type, name);
}

using stage_fn_t = void (*)(craft_type_t, const char*, const opt_data_t&, slice_data_t&);

struct stage_entry_t {
    craft_type_t type;
    const char* name;
    stage_fn_t run;
};

// The processing stages of a slicing run, in their fixed order: every one
// runs in every run and prints its lines even when it has nothing to do.
// A stage joins with its line here, its header above and its library in
// CMakeLists.txt; until the export stage is here a run writes no file.
const std::vector<stage_entry_t>& slicing_stages()
{
    static const std::vector<stage_entry_t> stages = {
        {CRAFT_DIE_HOLE, "dieHole", &run_stage<DieHole>},
        {CRAFT_SPACE, "space", &run_stage<Space>},
        {CRAFT_INFILL, "infill", &run_stage<Infill>},
        {CRAFT_MAKE_HOLE, "makeHole", &run_stage<MakeHole>},
        {CRAFT_RAFT, "raft", &run_stage<Raft>},
        {CRAFT_EXPORT, "export", &run_stage<Export>},
    };
    return stages;
}

// The die-information run's only stage after slicing.
const stage_entry_t* die_info_stage()
{
    static const stage_entry_t stage = {CRAFT_EXPORT_DIE_INFO, "exportDieInfo", &run_stage<ExportDieInfo>};
    return &stage;
}

} // namespace

std::vector<std::string> QVSlicer::stage_names()
{
    std::vector<std::string> names;
    for (const stage_entry_t& stage : slicing_stages())
        names.emplace_back(stage.name);
    return names;
}

void QVSlicer::do_slice(const opt_data_t& opt, const slicer_config_t& config, progress_callback_t callback,
                        void* callbackData)
{
    use_c_locale();
    // An unusable die-hole table is refused before any work is done (the
    // die-hole stage would only find it after loading and slicing).
    const DieHoleFun dieHoleTable(opt.dieHoleParams);
    (void)dieHoleTable;
    ProgressMgr::init(opt, config);
    ProgressMgr::set_callback(callback, callbackData);
    slice_data_t data;
    data.config = config;
    load_and_slice(opt, data);
    for (const stage_entry_t& stage : slicing_stages())
        stage.run(stage.type, stage.name, opt, data);
}

void QVSlicer::export_die_info(const opt_data_t& opt, const slicer_config_t& config,
                               progress_callback_t callback, void* callbackData)
{
    use_c_locale();
    ProgressMgr::init_export_die_info(opt, config);
    ProgressMgr::set_callback(callback, callbackData);
    slice_data_t data;
    data.config = config;
    load_and_slice(opt, data);
    if (const stage_entry_t* stage = die_info_stage())
        stage->run(stage->type, stage->name, opt, data);
}

void QVSlicer::load_and_slice(const opt_data_t& opt, slice_data_t& data)
{
    use_c_locale();
    std::vector<TriMesh> meshes;
    std::vector<opt_model_t> meshModels;
    std::vector<SlcData> slcs;
    std::vector<opt_model_t> slcModels;

    ProgressMgr::start(CRAFT_LOAD, "load");
    for (const opt_model_t& model : opt.models) {
        if (!model.file)
            throw std::runtime_error("model without a file");
        if (model.format == OBJ_FORMAT_QVM) {
            meshes.push_back(QvmLoader::load(model.file));
            meshModels.push_back(model);
        } else if (model.format == OBJ_FORMAT_SLC) {
            slcs.push_back(SlcLoader::load(model.file));
            slcModels.push_back(model);
        } else {
            meshes.push_back(StlLoader::load(model.file));
            meshModels.push_back(model);
        }
    }
    ProgressMgr::finish(CRAFT_LOAD, "load");

    const std::pair<Point3i32, Point3i32> box = SliceLayout::getAAbb(meshes, slcs);
    std::vector<int32_t> thicknesses;
    std::vector<int32_t> heights;
    SliceLayout::getSliceHeights(data.config, static_cast<float>(box.second.z), thicknesses, heights);

    ProgressMgr::start(CRAFT_SLICE, "slice");
    {
        Slice slice(thicknesses, heights);
        slice.doCraft(meshes, meshModels, data);
    }
    std::vector<TriMesh>().swap(meshes); // meshes are no longer needed
    ProgressMgr::finish(CRAFT_SLICE, "slice");

    ProgressMgr::start(CRAFT_SLICE_SLC, "sliceSlc");
    {
        SliceSlc sliceSlc(thicknesses, heights);
        sliceSlc.doCraft(slcs, slcModels, data);
    }
    std::vector<SlcData>().swap(slcs);
    ProgressMgr::finish(CRAFT_SLICE_SLC, "sliceSlc");

    data.heights = std::move(heights);
}

void QVSlicer::set_default(opt_data_t& opt, slicer_config_t& config)
{
    OptParser().set_default(opt);
    ConfigParser().set_default(config);
}

} // namespace qvslicer
