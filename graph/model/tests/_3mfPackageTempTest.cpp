// Where the package the 3MF library reads is written: in $TMPDIR, by the path
// of its descriptor, and without /proc through a named file of our mark that
// is gone once the load is over; names of that mark that a writer left are
// cleared, a user's files of other names, a running writer's file and one
// made a moment ago stay.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include "_3mfPackageFixture.h"
#include "_3mfPackageWriter.h"
#include "graph/_3mfParser.h"
#include "qvmesh/LoadProblem.h"
#include "testsupport/ScopedEnv.h"
#include "testsupport/StdoutCapture.h"

#include <QDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>
#include <vector>

using graph::MeshModel;
using graph::package3mf::PackageWriter;
using qvmesh::LoadProblem;

using namespace graph::test;

namespace {

// The descriptor folder back to the system's at the end of the case.
struct DescriptorFolder {
    explicit DescriptorFolder(const QString& folder) { PackageWriter::setDescriptorFolder(folder); }
    ~DescriptorFolder() { PackageWriter::setDescriptorFolder(QStringLiteral("/proc/self/fd")); }
};

QStringList entries(const std::string& folder)
{
    return QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

TEST_F(ThreeMfPackageTest, WithoutProcTheLoadReadsThroughANamedFileOfOursAndLeavesNone)
{
    const std::string tmp = m_dir.file("tmp");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(tmp)));
    lumitest::ScopedEnv env("TMPDIR", tmp);
    // Left by a writer that ended, of a user's own naming, and held by a writer that runs.
    m_dir.write("tmp/.lumi-3mf-Ab12Cd", "left");
    m_dir.write("tmp/.lumi-3mf-Fresh1", "made a moment ago, not yet locked");
    m_dir.write("tmp/.lumi-3mf-notours.txt", "a user's");
    m_dir.write("tmp/keep.lumi-3mf-Zz9Yy8", "a user's");
    m_dir.write("tmp/.lumi-3mf-Run001", "running");
    for (const char* name : {"tmp/.lumi-3mf-Ab12Cd", "tmp/.lumi-3mf-Run001"}) {
        const struct timeval hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimes(m_dir.file(name).c_str(), hourAgo), 0);
    }
    const int held = ::open(m_dir.file("tmp/.lumi-3mf-Run001").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    const QStringList before = entries(tmp);
    for (const char* folder : {"/proc/self/fd", "/nonexistent-descriptors"}) {
        SCOPED_TRACE(folder);
        DescriptorFolder descriptors{QString::fromLatin1(folder)};
        std::vector<std::shared_ptr<MeshModel>> models;
        lumitest::StdoutCapture out;
        ASSERT_EQ(load({{"[Content_Types].xml", kContentTypes}, {"_rels/.rels", rels("")},
                           {"3D/3dmodel.model", model(meshObject(1, 4), items(1, 2))}},
                      models),
            0)
            << out.take();
        ASSERT_EQ(models.size(), 2u);
        EXPECT_EQ(models[0]->getModelMesh()->indices().size(), 12u);
        EXPECT_EQ(qvmesh::takeLoadProblem().kind, LoadProblem::None);
    }
    ::close(held);
    QStringList after = before;
    after.removeOne(".lumi-3mf-Ab12Cd");
    EXPECT_EQ(entries(tmp), after) << "only the left file of our mark is cleared, and the load leaves none";
}
