#pragma once

#include <QString>

class QFile;

#include <cstdint>
#include <string>
#include <vector>

#include "graph/ProjectManager.h"
#include "graph/Support.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Vector3.h"
#include "support/SupportParam.h"

namespace graph {

// Version numbers of the project files read (this program's 1000 to 1700,
// 1700 the one written; the sibling product's 200 to 390).
constexpr int32_t PROJECT_FILE_VERSION_100 = 1000;
constexpr int32_t PROJECT_FILE_VERSION_110 = 1100;
constexpr int32_t PROJECT_FILE_VERSION_120 = 1200;
constexpr int32_t PROJECT_FILE_VERSION_130 = 1300;
constexpr int32_t PROJECT_FILE_VERSION_140 = 1400;
constexpr int32_t PROJECT_FILE_VERSION_150 = 1500;
constexpr int32_t PROJECT_FILE_VERSION_160 = 1600;
constexpr int32_t PROJECT_FILE_VERSION_170 = 1700;

// The project manager. Its file layout is written down in graph/PROJECT.md.
class ProjectManagerImpl : public ProjectManager {
public:
    ProjectManagerImpl();
    ~ProjectManagerImpl() override = default;

    int newProject() override;
    int openProject(ProjectPtr& project, const QString& path, qvmesh::ProgressCallback cb,
                    void* user) override;
    int applyProject(const ProjectPtr& project) override;
    int mergeProject(ModelPtrs& models, const ProjectPtr& project, bool select) override;
    int saveProject(const QImage& thumbnail1, const QImage& thumbnail2, qvmesh::ProgressCallback cb,
                    void* user) override;
    int saveProject(const QString& path, const QImage& thumbnail1, const QImage& thumbnail2,
                    qvmesh::ProgressCallback cb, void* user) override;
    int clearProject() override;
    bool isNewProject() override;
    bool isDirty() override;
    QString getProjectName() override;
    QString getOtherProjectName() override;
    QStringList getSupportedProjectExt() override;
    QStringList getSupportedProjectExtR() override;

    void setDirty(bool dirty);
    // The version a title announces; 0 for none.
    static int32_t getVersionNum(const char (&title)[64]);
    int32_t fileVersion() const { return m_fileVersion; }

    // The stored parameter block of a support (40 bytes in the file).
    struct _SupportParam {
        int32_t kind = 2;
        float postSize = 0.0f;
        float tipSize = 0.0f;
        float unused = 0.0f;
        float tipLength = 0.0f;
        float signedTipBallSize = 0.0f; // above 0: tip type 1 with this ball
        float baseSize = 0.0f;
        float baseHeight = 0.0f;
        float bottomTipSize = 0.0f;
        int32_t bottomContactCount = 0;
    };
    // One support record as read.
    struct _SupportInfo {
        uint8_t hasTip = 0;        // second flag byte of the support data
        uint8_t bottomOnModel = 0; // third flag byte
        uint16_t structureType = 0;
        _SupportParam param;
        int32_t pointSize = 0;
        qvmesh::Matrix4 matrix = qvmesh::Matrix4::identity;
        std::vector<qvmesh::Vector3> points;
        std::vector<qvmesh::Vector3> secondPoints;
        float scale = 1.0f;
        uint8_t linkable = 0; // last flag byte
        // Records that store the scale hold the sizes already adjusted for
        // it: they are taken as stored. Older records are adjusted on reading.
        bool storesScale = false;
    };

    static _SupportParam toSupportParamRecord(const Support& support);
    static support::SupportStructureParam toStructureParam(const _SupportParam& record);
    // Rebuilds a support's drawable parts from a record: with its own
    // parameter block, or (the sibling product's files) with a parameter set.
    static void convertSupportInfo(Support& support, const _SupportInfo& info);
    static void convertSupportInfo(Support& support, const _SupportInfo& info,
                                   const support::SupportParam& param);
    // The set the readers start from.
    static support::SupportParam defaultSupportParam();

private:
    int readProject(Project& project, QFile& file, const std::string& path,
                    qvmesh::ProgressCallback cb, void* user);

    bool m_newProject = true;
    int32_t m_fileVersion = 0;
    QString m_projectName;
    QString m_otherProjectName;
    std::string m_fileName; // of the path last given to openProject
};

} // namespace graph
