// The real qvslicer-dlp driven through QVCaller.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>

#include "engine/QVCaller.h"
#include "TestPaths.h"
#include "qvmesh/QVMParser.h"
#include "qvmesh/Simple3DObject.h"

using namespace enginetest;

namespace {

// Copies the bytes because an offset in a file need not be aligned for a direct 32-bit read. It
// does no range check; the callers compare the offsets with the file size first.
uint32_t u32At(const QByteArray& b, int off)
{
    uint32_t v = 0;
    std::memcpy(&v, b.constData() + off, 4);
    return v;
}

// Gives each test a small cube, a low resolution and thick layers, which keeps real runs short.
class RealEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Blanks and non-ASCII letters in every path handed to the engine.
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                              QString::fromUtf8("/Größe Ordner é-XXXXXX"));
        ASSERT_TRUE(dir->isValid());
        profile = profileFor(realEngine(), *dir);
        profile.config.poly2img.pixelX = 480;
        profile.config.poly2img.pixelY = 270;
        profile.config.layerHeight = 0.5f;
        model = dir->filePath(QString::fromUtf8("Würfel 10.qvm"));
        auto cube = qvmesh::Simple3DObject::makeCube(10);
        // The lift is half the edge of 10, so a cube centred on the origin spans z from 0 to 10.
        qvmesh::Matrix4 lift = qvmesh::Matrix4::identity;
        lift[2][3] = 5; // standing on the platform
        qvmesh::QVMParser writer;
        ASSERT_EQ(writer.save(QFile::encodeName(model).toStdString(), {{cube, lift}}, nullptr,
                              nullptr),
                  0);
    }

    // Runs one slice and returns false if the start fails or the engine ends badly. The value kept
    // in last is from the last poll that still reported a running engine, so the final 1.0 must be
    // seen before isRunning returns false.
    bool runToEnd(const QString& output, const QString& small = {}, const QString& normal = {})
    {
        engine::QVCaller caller;
        const std::vector<engine::QVModel> models = {{model, {}, engine::QVModelGeneral, 0}};
        if (caller.start(output, dir->filePath("QVTempParam.cfg"), models, profile, 0, small,
                         normal) != 0)
            return false;
        float value = 0, last = 0;
        while (caller.isRunning(value))
            last = value;
        EXPECT_FLOAT_EQ(last, 1.0f) << "progress reaches the end";
        return caller.isNormalExit();
    }

    // Held by pointer because the folder's name is put together in SetUp.
    std::unique_ptr<QTemporaryDir> dir;
    engine::SliceProfile profile;
    QString model;
};

} // namespace

TEST_F(RealEngine, SvgSliceFile)
{
    const QString out = dir->filePath(QString::fromUtf8("Ausgabe ü.svg"));
    ASSERT_TRUE(runToEnd(out));
    const QByteArray svg = readAll(out);
    EXPECT_TRUE(svg.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>"));
    EXPECT_TRUE(svg.contains("<printparams "));
    EXPECT_TRUE(svg.contains("materialname=\"Grey Resin\""));
    EXPECT_TRUE(svg.contains("<g id=\"layer-0\""));
    // Trimming allows a line end after the closing tag, while a file cut short still fails.
    EXPECT_TRUE(svg.trimmed().endsWith("</svg>"));
}

TEST_F(RealEngine, JxsPrintFileWithBothThumbnails)
{
    const QString small = dir->filePath(QString::fromUtf8("klein ä.png"));
    const QString normal = dir->filePath(QString::fromUtf8("groß ö.png"));
    QImage a(32, 24, QImage::Format_RGB32);
    a.fill(Qt::red);
    QImage b(64, 48, QImage::Format_RGB32);
    b.fill(Qt::blue);
    ASSERT_TRUE(a.save(small));
    ASSERT_TRUE(b.save(normal));
    const QString out = dir->filePath(QString::fromUtf8("Druck ü.JXS"));
    ASSERT_TRUE(runToEnd(out, small, normal));
    const QByteArray jxs = readAll(out);
    ASSERT_GE(jxs.size(), 112 + 32);
    // The word at 20 points to a table of four words: length and offset of the small thumbnail,
    // then length and offset of the normal one.
    const uint32_t thumbs = u32At(jxs, 20);
    // The sum is made in 64 bits, since a bad offset near the 32-bit limit would wrap round and
    // pass. The 16 is the size of the four table words.
    ASSERT_LE(qint64(thumbs) + 16, jxs.size());
    const uint32_t len1 = u32At(jxs, int(thumbs)), off1 = u32At(jxs, int(thumbs) + 4);
    const uint32_t len2 = u32At(jxs, int(thumbs) + 8), off2 = u32At(jxs, int(thumbs) + 12);
    ASSERT_LE(qint64(off1) + len1, jxs.size());
    ASSERT_LE(qint64(off2) + len2, jxs.size());
    // The PNG files must be embedded byte for byte, not decoded and written anew.
    EXPECT_EQ(jxs.mid(int(off1), int(len1)), readAll(small));
    EXPECT_EQ(jxs.mid(int(off2), int(len2)), readAll(normal));
    // The word at 24 points to a block whose first word is the pixelX of 480 set in SetUp.
    const uint32_t general = u32At(jxs, 24);
    ASSERT_LE(qint64(general) + 436, jxs.size());
    EXPECT_EQ(u32At(jxs, int(general)), 480u);
    // The cube alone gives 10 / 0.5 = 20 layers; the raft can only add to that, so the check is a
    // lower bound.
    EXPECT_GE(u32At(jxs, int(general) + 356), 20u) << "10 mm at 0.5 mm per layer, and the raft";
}
