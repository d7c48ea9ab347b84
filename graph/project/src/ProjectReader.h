#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "binio/ByteReader.h"
#include "graph/Project.h"
#include "graph/ProjectManagerImpl.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/Progress.h"
#include "qvmesh/SlcData.h"

namespace graph {

// Reads one project file's bytes, after its 64-byte title, into a project:
// this program's versions 1100 to 1700 and the sibling product's files.
// Every count, length and index is checked against the bytes left before
// anything is allocated or skipped; a file that does not hold what it
// announces throws ProjectFileError. One object per file.
class ProjectReader {
public:
    ProjectReader(const std::vector<char>& bytes, int32_t version, const std::string& fileName,
                  qvmesh::ProgressCallback cb, void* user);

    // Versions 1200 to 1700; false for a file without levels.
    bool parserProject_jxr(Project& project);
    // This program's version 1100; a file without levels opens empty.
    bool parserProject_jxr_110(Project& project);
    // The sibling product's layouts: up to 350 (false for an unknown model
    // kind), 351 to 380, and 381 to 1000 (this program's 1000 among them).
    bool parserProject_qvp_350(Project& project);
    bool parserProject_qvp_380(Project& project);
    bool parserProject_qvp_390(Project& project);

    // After a failed read: unlinks every support made so far and takes them
    // off their models, so that no link or batch keeps them alive.
    void releaseSupports();

    // Support records of one model: the reader of the file's version.
    void getSupportStructure(Project& project, int32_t count, const ModelPtr& model,
                             const support::SupportParam& param);
    void getHoleStructure(int32_t count, const ModelPtr& model);

private:
    using SupportPtrList = std::vector<std::shared_ptr<Support>>;

    void getModelData(int32_t count);
    // The mesh of one block and the check state stored with it.
    std::shared_ptr<qvmesh::Mesh> getMesh(int32_t& state);
    std::string getName();
    std::shared_ptr<qvmesh::slc_data_t> getSlcModel();
    void getScaffold(ScaffoldInfo& level, int32_t& modelCount);
    void getSlcLayers(qvmesh::slc_data_t& data, bool millimetres);

    // The older layouts' geometry inline after a model header.
    void getMesh_jxr_110(qvmesh::Mesh& mesh, const std::string& name, int32_t vertices,
                         int32_t indices);
    void getSlcModel_jxr_110(qvmesh::slc_data_t& data, int32_t layers, bool millimetres);
    struct _ModelHeader_350 {
        std::string name;
        int32_t vertices = 0;
        int32_t indices = 0;
        qvmesh::Matrix4 matrix = qvmesh::Matrix4::identity;
        int32_t extruderFlag = 0;
        int32_t supportCount = 0;
        int32_t checkState = 0;
    };
    void getModelHeaderInfo(std::vector<_ModelHeader_350>& headers, int32_t count);
    // The model records of versions 360 to 390 (108 bytes) and 1100 (112).
    ModelPtr getModelRecord(Project& project, bool withHoles, const support::SupportParam& param);
    // The stored support parameters of the sibling product's files, over
    // the given set.
    void getSupportParamInfo(support::SupportParam& param);
    std::string fixedName(size_t bytes);
    static int32_t checkState(int32_t state) { return state >= 0 && state <= 2 ? state : 0; }

    void getSupportStructure_qvp_300(int32_t count, const ModelPtr& model);
    void getSupportStructure_qvp_310(int32_t count, const ModelPtr& model,
                                     const support::SupportParam& param);
    void getSupportStructure_qvp_320(int32_t count, const ModelPtr& model,
                                     const support::SupportParam& param);
    void getSupportStructure_qvp_340(int32_t count, const ModelPtr& model,
                                     const support::SupportParam& param);
    void getSupportStructure_qvp_380(Project& project, int32_t count, const ModelPtr& model);
    // The records of versions 310 to 379.
    void readSiblingSupports(int32_t count, const ModelPtr& model, const support::SupportParam& param,
                             bool matrix, bool dropEmpty);
    void getSupportStructure_dlp_110(Project& project, int32_t count, const ModelPtr& model);
    void getSupportStructure_dlp_140(Project& project, int32_t count, const ModelPtr& model);
    void getSupportStructure_dlp_150(Project& project, int32_t count, const ModelPtr& model);
    void getSupportStructure_dlp_160(Project& project, int32_t count, const ModelPtr& model);
    void getSupportStructure_dlp_170(Project& project, int32_t count, const ModelPtr& model);
    // The fixed records of the versions before 1700, in their layouts.
    void readOwnSupports(Project& project, int32_t count, const ModelPtr& model, int32_t paramBytes,
                         bool hasType, bool hasConnections, bool hasSecondList);
    SupportPtrList makeSupports(int32_t count, const ModelPtr& model);
    void readParam(ProjectManagerImpl::_SupportParam& param, int32_t bytes);
    void readSupportPoints(ProjectManagerImpl::_SupportInfo& info);
    void readConnections(int32_t count, const SupportPtrList& supports, size_t self);
    void readAdherings(int32_t count, const SupportPtrList& supports, size_t self);
    void attachSupport(const std::shared_ptr<Support>& support, const ModelPtr& model,
                       const ProjectManagerImpl::_SupportInfo& info);
    void rememberSupportParam(Project& project, const ModelPtr& model);

    // Reading primitives that fail the whole file on a short read.
    int32_t i32(const char* what);
    float f32(const char* what);
    qvmesh::Matrix4 matrix(const char* what);
    qvmesh::Vector3 point(const char* what);
    // A count of records of at least minBytes each, checked against the
    // bytes left.
    int32_t count(const char* what, uint64_t minBytes);
    void need(uint64_t bytes, const char* what);
    void skip(uint64_t bytes, const char* what);
    [[noreturn]] void fail(const std::string& what) const;
    void report();

    binio::ByteReader m_in;
    int32_t m_version;
    std::string m_fileName;
    qvmesh::ProgressCallback m_cb;
    void* m_user;
    // Block index -> the model read from that block.
    std::map<int32_t, ModelPtr> modelIndexMap;
    // Every support made and every model given one, for releaseSupports.
    std::vector<std::shared_ptr<Support>> m_madeSupports;
    // Held, not watched: a model read half-way dies with its reading frame,
    // and its supports would keep their batches (and the batches them).
    std::vector<ModelPtr> m_supportedModels;
};

// Face normals of a mesh read from a file: (q - p) x (r - p), scaled to
// unit length when not zero.
void generateNormal(qvmesh::Mesh& mesh);

} // namespace graph
