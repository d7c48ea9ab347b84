// Files that cannot be opened whole, or whose models cannot be repaired: the
// front end names the file and the cause, and never reports a success.
#include "LoadDlgMgrFixture.h"

#include "testsupport/ScopedEnv.h"

#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using frontendtest::Answers;
using frontendtest::LoadDlgMgrTest;

// The language chosen in the settings for a scope, the table in it; the one
// before at the end.
struct ChosenLanguage {
    QString was = ConfigMgr::inst()->language;
    explicit ChosenLanguage(const QString& code) { choose(code); }
    ~ChosenLanguage() { choose(was); }
    static void choose(const QString& code)
    {
        ConfigMgr::inst()->language = code;
        TextMgr::retranslate();
    }
};

// Writes a binary STL of `held` separate triangles, none touching another,
// whose header promises `promised`; answers the path.
QString triangleCloud(const QString& path, uint32_t held, uint32_t promised)
{
    QByteArray bytes(80, ' ');
    bytes.append(reinterpret_cast<const char*>(&promised), 4);
    for (uint32_t i = 0; i < held; ++i) {
        const float x = float(i % 10) * 3.0f, y = float(i / 10) * 3.0f;
        const float facet[12] = {0, 0, 1, x, y, 0, x + 2, y, 0, x, y + 2, 0};
        bytes.append(reinterpret_cast<const char*>(facet), sizeof facet);
        bytes.append(2, '\0');
    }
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    return path;
}

TEST_F(LoadDlgMgrTest, ACutOffStlIsOpenedAndTheMessageNamesTheFileAndTheCounts)
{
    Answers answers;
    const QString cut = triangleCloud(file("cut.stl"), 58, 5558);
    QSignalSpy errors(TaskMgr::inst(), &TaskMgr::taskErrored);
    answers.button(0); // "Ignore" for the repair question
    LOAD(cut);
    ASSERT_EQ(errors.count(), 1);
    const QLocale locale = TextMgr::locale();
    EXPECT_EQ(errors.at(0).at(1).value<TaskError>().text,
              TextMgr::text(TxtFileHoldsTrianglesHeader)
                  .arg(cut, locale.toString(58), locale.toString(5558)));
    EXPECT_EQ(modelCount(), 1);
}

// What is wrong with a 3MF package of one mesh.
enum class Bad3mf {
    Sound,  // nothing
    Nested, // below objects nested one level past the bound
    Padded, // beside 9 MiB of elements of another namespace
    Moved,  // its build item moves it by 1e39, past a float
    Typed,  // its model part declares a document type
    Latin1, // its model part is written in ISO-8859-1
};

QString bad3mf(const QString& path, Bad3mf bad)
{
    const std::string types =
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="model" ContentType="application/vnd.ms-package.3dmanufacturing-3dmodel+xml"/></Types>)";
    const std::string rels =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Target="/3D/3dmodel.model" Id="rel0" Type="http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel"/></Relationships>)";
    std::string resources =
        R"(<object id="1"><mesh><vertices><vertex x="0" y="0" z="0"/><vertex x="10" y="0" z="0"/><vertex x="0" y="10" z="0"/></vertices><triangles><triangle v1="0" v2="1" v3="2"/></triangles></mesh></object>)";
    const int top = bad == Bad3mf::Nested ? 66 : 1;
    for (int id = 2; id <= top; ++id)
        resources += "<object id=\"" + std::to_string(id) + "\"><components><component objectid=\""
            + std::to_string(id - 1) + "\"/></components></object>";
    const std::string declaration = bad == Bad3mf::Latin1 ? R"(<?xml version="1.0" encoding="ISO-8859-1"?>)"
        : bad == Bad3mf::Typed                            ? R"(<?xml version="1.0" encoding="UTF-8"?><!DOCTYPE model>)"
                                                          : R"(<?xml version="1.0" encoding="UTF-8"?>)";
    const std::string head = declaration
        + R"(<model unit="millimeter" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02" xmlns:x="urn:other"><resources>)"
        + resources;
    const std::string transform = bad == Bad3mf::Moved ? " transform=\"1 0 0 0 1 0 0 0 1 1e39 0 0\"" : "";
    const std::string tail = "</resources><build><item objectid=\"" + std::to_string(top) + "\"" + transform
        + "/></build></model>";
    const uint64_t padding = bad == Bad3mf::Padded ? 1600u : 0u;
    EXPECT_TRUE(lumitest::writeRepeatZip(
        path.toStdString(), {{"[Content_Types].xml", {{types, 1}}},
                             {"_rels/.rels", {{rels, 1}}},
                             {"3D/3dmodel.model", {{head, 1}, {std::string(6000, ' ') + "<x:a/>", padding}, {tail, 1}}}}));
    return path;
}

TEST_F(LoadDlgMgrTest, A3mfPastItsBoundsIsRefusedAndTheMessageNamesTheFileAndTheBound)
{
    for (Bad3mf bad : {Bad3mf::Nested, Bad3mf::Padded, Bad3mf::Moved, Bad3mf::Typed, Bad3mf::Latin1}) {
        SCOPED_TRACE(int(bad));
        Answers answers;
        const char* const names[] = {"sound.3mf", "nested.3mf", "padded.3mf", "moved.3mf", "typed.3mf", "latin1.3mf"};
        const QString path = bad3mf(file(names[int(bad)]), bad);
        QSignalSpy errors(TaskMgr::inst(), &TaskMgr::taskErrored);
        LOAD(path);
        ASSERT_EQ(errors.count(), 1);
        const QString text = errors.at(0).at(1).value<TaskError>().text;
        EXPECT_TRUE(text.startsWith(TextMgr::text(TxtLoadFileFailed) + " " + path + "\n")) << text.toStdString();
        QString problem;
        switch (bad) {
        case Bad3mf::Nested:
            problem = TextMgr::text(TxtFileNestsTooDeep).arg(path, TextMgr::locale().toString(64));
            break;
        // 8 MiB, and 1 KiB for each of the five things the part holds (an
        // object, three vertices, a triangle).
        case Bad3mf::Padded:
            problem = TextMgr::text(TxtFileHoldsUncountedContent).arg(path, TextMgr::locale().toString(8393728));
            break;
        case Bad3mf::Moved:
            problem = TextMgr::text(TxtFilePlacesBeyondRange).arg(path);
            break;
        case Bad3mf::Sound:
            break;
        case Bad3mf::Typed:
            problem = TextMgr::text(TxtFileHoldsDocumentType).arg(path);
            break;
        case Bad3mf::Latin1:
            problem = TextMgr::text(TxtFileInOtherEncoding).arg(path);
            break;
        }
        EXPECT_TRUE(text.endsWith(problem)) << text.toStdString();
        EXPECT_EQ(modelCount(), 0);
    }
}

// A tiny file system mounted for a case where the system lets the test mount
// one (root with the right to); unmounted at the end.
struct SmallMount {
    std::string folder;
    bool mounted = false;
    SmallMount(const QString& path, unsigned long flags) : folder(QFile::encodeName(path).toStdString())
    {
        ::mkdir(folder.c_str(), 0700);
        mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", flags, "size=16k") == 0;
    }
    ~SmallMount()
    {
        if (mounted)
            ::umount2(folder.c_str(), MNT_DETACH);
    }
    // Fills the file system to its last byte.
    void fill() const
    {
        const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
        }
        while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
    }
};

// A sound 3MF whose package for the library cannot be written in the
// temporary folder ($TMPDIR): a file there, a missing folder, a read-only
// or a full one. The message names the file, the folder and the system's
// reason; with the folder back, the same file opens.
TEST_F(LoadDlgMgrTest, A3mfWhoseTemporaryFolderFailsNamesTheFolderAndTheReason)
{
    const QString path = bad3mf(file("sound.3mf"), Bad3mf::Sound);
    QFile plain(file("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case {
        QString folder;
        int error;
    };
    std::vector<Case> cases = {{file("plain"), ENOTDIR}, {file("missing"), ENOENT}};
    // Root writes in a folder of any mode: a read-only file system then, where it can mount one.
    SmallMount readOnly(file("readonly"), MS_RDONLY);
    if (readOnly.mounted) {
        cases.push_back({file("readonly"), EROFS});
    } else if (::chmod(QFile::encodeName(file("readonly")).constData(), 0500) == 0
               && ::access(QFile::encodeName(file("readonly")).constData(), W_OK) != 0) {
        cases.push_back({file("readonly"), EACCES});
    }
    SmallMount full(file("full"), 0);
    if (full.mounted) {
        full.fill();
        cases.push_back({file("full"), ENOSPC});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        lumitest::ScopedEnv tmpdir("TMPDIR", QFile::encodeName(c.folder).toStdString());
        Answers answers;
        QSignalSpy errors(TaskMgr::inst(), &TaskMgr::taskErrored);
        LOAD(path);
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.at(0).at(1).value<TaskError>().text.toStdString(),
                  (TextMgr::text(TxtLoadFileFailed) + " " + path + "\n"
                   + TextMgr::text(TxtFileTempFolderUnusable)
                         .arg(path, c.folder, QString::fromLocal8Bit(std::strerror(c.error))))
                      .toStdString());
        EXPECT_EQ(modelCount(), 0);
    }
    Answers answers;
    QSignalSpy errors(TaskMgr::inst(), &TaskMgr::taskErrored);
    LOAD(path);
    EXPECT_EQ(errors.count(), 0);
    EXPECT_EQ(modelCount(), 1);
}

// German chosen in the settings on a system of the C locale: the refusal's
// bound is grouped as German groups digits (100.009), not as the system
// does; the process's own locale stays as it was.
TEST_F(LoadDlgMgrTest, TheBoundOfARefusalIsGroupedInTheChosenLanguage)
{
    const QLocale system;
    ChosenLanguage german(QStringLiteral("de_DE"));
    ASSERT_TRUE(TextMgr::text(TxtLoadFileFailed) != QLatin1String("Load file failed")) << "the German catalogue";

    // One triangle, and copies of one vertex past the spare ones.
    const std::string head =
        R"(<?xml version="1.0" encoding="UTF-8"?><model unit="millimeter" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02"><resources><object id="1" type="model"><mesh><vertices>)";
    const std::string types =
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="model" ContentType="application/vnd.ms-package.3dmanufacturing-3dmodel+xml"/></Types>)";
    const std::string rels =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Target="/3D/3dmodel.model" Id="rel0" Type="http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel"/></Relationships>)";
    const QString path = file("vertices.3mf");
    ASSERT_TRUE(lumitest::writeRepeatZip(
        path.toStdString(),
        {{"[Content_Types].xml", {{types, 1}}},
         {"_rels/.rels", {{rels, 1}}},
         {"3D/3dmodel.model",
          {{head, 1},
           {R"(<vertex x="1" y="2" z="3"/>)", 300000},
           {R"(</vertices><triangles><triangle v1="0" v2="1" v3="2"/></triangles></mesh></object></resources>)"
            R"(<build><item objectid="1"/></build></model>)",
            1}}}}));
    Answers answers;
    QSignalSpy errors(TaskMgr::inst(), &TaskMgr::taskErrored);
    LOAD(path);
    ASSERT_EQ(errors.count(), 1);
    const QString text = errors.at(0).at(1).value<TaskError>().text;
    const QRegularExpression bound(QStringLiteral("mehr als (\\d{1,3}(?:\\.\\d{3})+) Eckpunkte"));
    const QRegularExpressionMatch m = bound.match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    const QString number = m.captured(1);
    EXPECT_EQ(text, TextMgr::text(TxtLoadFileFailed) + " " + path + "\n"
                        + TextMgr::text(TxtFileHoldsMoreVertices).arg(path, number));
    EXPECT_EQ(QLocale(QLocale::German).toString(QLocale(QLocale::German).toULongLong(number)), number);
    EXPECT_EQ(QLocale(), system) << "the process's locale is left alone";
    EXPECT_EQ(modelCount(), 0);
}

TEST_F(LoadDlgMgrTest, RepairOfATriangleCloudDoesNotReportSuccess)
{
    Answers answers;
    answers.button(2); // "Repair model"
    LOAD(triangleCloud(file("cloud.stl"), 20, 20));
    waitIdle();
    ASSERT_EQ(answers.asked.size(), 2u);
    EXPECT_EQ(answers.asked[0].text, TextMgr::text(TxtErrorsHasOccuredModel));
    EXPECT_EQ(answers.asked[1].kind, FileAskRequest::Warning);
    const QString left = TextMgr::text(TxtModelNotFullyRepaired);
    EXPECT_TRUE(answers.asked[1].text.startsWith(left.left(left.indexOf("%1"))))
        << qPrintable(answers.asked[1].text);
}

// A binary STL of the given facets, each three corners (x, y, z).
QString stlOf(const QString& path, const std::vector<std::array<float, 9>>& facets)
{
    QByteArray bytes(80, ' ');
    const uint32_t count = uint32_t(facets.size());
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (const auto& corners : facets) {
        const float normal[3] = {0, 0, 1};
        bytes.append(reinterpret_cast<const char*>(normal), sizeof normal);
        bytes.append(reinterpret_cast<const char*>(corners.data()), sizeof(float) * 9);
        bytes.append(2, '\0');
    }
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    return path;
}

// A mesh of no surface is reported at load, is not counted sound, and its
// repair names the file instead of reporting success.
TEST_F(LoadDlgMgrTest, AModelOfNoSurfaceIsNamedAtLoadAndAtRepair)
{
    std::vector<std::array<float, 9>> points;
    for (int i = 0; i < 40; ++i) {
        const float x = float(i % 10) * 3.0f, y = float(i / 10) * 3.0f;
        points.push_back({x, y, 0, x, y, 0, x, y, 0});
    }
    QFile obj(file("nofaces.obj"));
    ASSERT_TRUE(obj.open(QIODevice::WriteOnly));
    obj.write("# vertices only\nv 0 0 0\nv 10 0 0\nv 0 10 0\nv 0 0 10\n");
    obj.close();
    const QString cases[] = {stlOf(file("points.stl"), points), file("nofaces.obj")};
    for (const QString& path : cases) {
        SCOPED_TRACE(qPrintable(path));
        clearScene();
        Answers answers;
        answers.button(2); // "Repair model"
        QSignalSpy errors(TaskMgr::inst(), &TaskMgr::taskErrored);
        LOAD(path);
        waitIdle();
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.at(0).at(1).value<TaskError>().text, TextMgr::text(TxtFileHoldsNoSurface).arg(path));
        ASSERT_EQ(answers.asked.size(), 2u);
        EXPECT_EQ(answers.asked[0].text, TextMgr::text(TxtErrorsHasOccuredModel));
        EXPECT_EQ(answers.asked[1].kind, FileAskRequest::Warning);
        EXPECT_EQ(answers.asked[1].text, TextMgr::text(TxtFileHoldsNoSurface).arg(QFileInfo(path).fileName()));
    }
}

// Corners beyond the range the mesh check takes: the check cannot run, so the
// model is not counted sound and its repair is not reported as success.
TEST_F(LoadDlgMgrTest, RepairOfFarOffTrianglesDoesNotReportSuccess)
{
    std::vector<std::array<float, 9>> far;
    for (int i = 0; i < 20; ++i) {
        const float x = 2e9f + float(i) * 4096.0f;
        far.push_back({x, 0, 0, x + 2048.0f, 0, 0, x, 2048.0f, 0});
    }
    Answers answers;
    answers.button(QMessageBox::No); // leave it where it is
    answers.button(2);               // "Repair model"
    QSignalSpy errors(TaskMgr::inst(), &TaskMgr::taskErrored);
    LOAD(stlOf(file("far.stl"), far));
    waitIdle();
    EXPECT_EQ(errors.count(), 0);
    ASSERT_FALSE(answers.asked.empty());
    EXPECT_EQ(answers.asked.back().kind, FileAskRequest::Warning);
    EXPECT_NE(answers.asked.back().text, TextMgr::text(TxtModelHasBeenRepaired));
    const QString left = TextMgr::text(TxtModelNotFullyRepaired);
    EXPECT_TRUE(answers.asked.back().text.startsWith(left.left(left.indexOf("%1"))))
        << qPrintable(answers.asked.back().text);
    for (const FileAskRequest& r : answers.asked)
        EXPECT_NE(r.text, TextMgr::text(TxtModelHasBeenRepaired));
}

// A closed cube beyond the range the mesh check takes: its repair says so,
// the range's digits grouped as the counts of the other messages are, and
// counts no fault it did not find.
TEST_F(LoadDlgMgrTest, RepairOfAFarOffClosedCubeSaysItLiesBeyondTheCheck)
{
    const float x0 = 2e9f, s = 2048.0f;
    auto corner = [&](int i) {
        return std::array<float, 3>{x0 + ((i & 1) ? s : 0.0f), (i & 2) ? s : 0.0f, (i & 4) ? s : 0.0f};
    };
    const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::vector<std::array<float, 9>> facets;
    for (const auto& q : quads)
        for (const auto& t : {std::array<int, 3>{q[0], q[1], q[2]}, std::array<int, 3>{q[0], q[2], q[3]}}) {
            std::array<float, 9> f;
            for (int k = 0; k < 3; ++k)
                for (int c = 0; c < 3; ++c)
                    f[size_t(3 * k + c)] = corner(t[size_t(k)])[size_t(c)];
            facets.push_back(f);
        }
    const QString path = stlOf(file("farcube.stl"), facets);
    // The range in the digits of the chosen language, whatever the system's.
    for (const auto& language : {std::make_pair("en_US", "1,000,000,000"), std::make_pair("de_DE", "1.000.000.000")}) {
        SCOPED_TRACE(language.first);
        ChosenLanguage chosen(QString::fromLatin1(language.first));
        clearScene();
        Answers answers;
        answers.button(QMessageBox::No); // leave it where it is
        answers.button(2);               // "Repair model"
        LOAD(path);
        waitIdle();
        ASSERT_FALSE(answers.asked.empty());
        EXPECT_EQ(answers.asked.back().kind, FileAskRequest::Warning);
        const QString text = answers.asked.back().text;
        EXPECT_EQ(text, TextMgr::text(TxtFileBeyondCheckRange).arg(QFileInfo(path).fileName(), language.second));
    }
}

} // namespace
