// The program's pictures: every name of the table is compiled in, in every
// form it lists, at its size; nothing else is compiled in; disabled forms look
// disabled; and the program's sources load no picture that the table lacks.
#include "base/Pictures.h"
#include "ui/widgets/AppResources.h"

#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Every resource name the table gives, form by form.
QSet<QString> listedPaths()
{
    QSet<QString> paths;
    for (int i = 0; i < static_cast<int>(Pic::Count); ++i)
        for (unsigned bit = 0; bit < kPicFormCount; ++bit) {
            const QString path = picturePath(static_cast<Pic>(i), static_cast<PicForm>(1u << bit));
            if (!path.isEmpty())
                paths.insert(path);
        }
    return paths;
}

// Mean saturation and value of the opaque pixels, 0 .. 255.
struct Look {
    double saturation = 0;
    double value = 0;
};
Look lookOf(const QImage& image)
{
    Look look;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 200)
                continue;
            look.saturation += c.hsvSaturation();
            look.value += c.value();
            ++n;
        }
    if (n > 0) {
        look.saturation /= n;
        look.value /= n;
    }
    return look;
}

class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override { initAppResources(); }
};

TEST_F(PicturesTest, EveryFormOfEveryPictureLoadsAtItsSize)
{
    for (int i = 0; i < static_cast<int>(Pic::Count); ++i) {
        const Pic pic = static_cast<Pic>(i);
        const PictureInfo& info = pictureInfo(pic);
        EXPECT_NE(info.forms, 0u) << info.name;
        EXPECT_EQ(pictureNamed(QLatin1String(info.name)), pic) << info.name << ": names are unique";
        for (unsigned bit = 0; bit < kPicFormCount; ++bit) {
            const PicForm form = static_cast<PicForm>(1u << bit);
            const QString path = picturePath(pic, form);
            if (!(info.forms & form)) {
                EXPECT_TRUE(path.isEmpty()) << info.name << picFormSuffix(form) << ": not a form of the picture";
                continue;
            }
            const QImage image(path);
            ASSERT_FALSE(image.isNull()) << path.toStdString();
            EXPECT_EQ(image.size(), info.size) << path.toStdString();
            EXPECT_TRUE(image.hasAlphaChannel()) << path.toStdString() << ": drawn on a transparent ground";
        }
    }
    EXPECT_EQ(pictureNamed(QStringLiteral("menu-nothing")), Pic::Count);
    EXPECT_TRUE(picturePath(pictureNamed(QStringLiteral("menu-nothing"))).isEmpty()) << "an unknown name has no path";
}

TEST_F(PicturesTest, ThePreferencesPictureLoadsByItsShortPathToo)
{
    // The File menu names it ":file-pref", which Qt reads from the resource root.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":file-pref")));
    EXPECT_EQ(QImage(QStringLiteral(":file-pref")).size(), pictureInfo(Pic::FilePref).size);
}

TEST_F(PicturesTest, NothingButTheTableIsCompiledIn)
{
    const QSet<QString> listed = listedPaths();
    QSet<QString> compiled;
    for (QDirIterator it(QStringLiteral(":/"), QDir::Files); it.hasNext();)
        compiled.insert(it.next());
    EXPECT_EQ(compiled, listed);
}

TEST_F(PicturesTest, DisabledFormsAreGreyAndNormalFormsAreNot)
{
    for (int i = 0; i < static_cast<int>(Pic::Count); ++i) {
        const Pic pic = static_cast<Pic>(i);
        const PictureInfo& info = pictureInfo(pic);
        for (const auto& pair : {std::make_pair(PicNormal, PicDisable), std::make_pair(PicConnect, PicDisconnect)}) {
            if (!(info.forms & pair.first) || !(info.forms & pair.second))
                continue;
            const Look on = lookOf(QImage(picturePath(pic, pair.first)));
            const Look off = lookOf(QImage(picturePath(pic, pair.second)));
            EXPECT_GT(on.saturation, 120) << info.name << ": the enabled form is coloured";
            EXPECT_LT(off.saturation, on.saturation / 3) << info.name << ": the disabled form is grey";
        }
    }
}

TEST_F(PicturesTest, PressHoverAndExpandDifferFromTheNormalForm)
{
    for (int i = 0; i < static_cast<int>(Pic::Count); ++i) {
        const Pic pic = static_cast<Pic>(i);
        if (!(pictureInfo(pic).forms & PicNormal))
            continue;
        const QImage normal(picturePath(pic));
        for (PicForm form : {PicPress, PicHover, PicExpand}) {
            const QString path = picturePath(pic, form);
            if (!path.isEmpty()) {
                EXPECT_NE(QImage(path), normal) << path.toStdString();
            }
        }
    }
}

TEST_F(PicturesTest, TheSourcesLoadOnlyPicturesOfTheTable)
{
    // A picture named straight in the code instead of through the table
    // would be missing from the resources without anything noticing: a whole
    // name, a name built from a piece (":/menu-%1", ":/status-" + set) or a
    // style sheet's url(:/name). Only the table's own code joins the
    // resource root to a name.
    const QSet<QString> listed = listedPaths();
    const QRegularExpression literal(QStringLiteral("(?:\"|url\\()(:/?[A-Za-z][^\"\\s)]*)"));
    const QRegularExpression root(QStringLiteral("\":/\""));
    int files = 0;
    for (QDirIterator it(
             QStringLiteral(LUMI_APP_SOURCE_DIR), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        ++files;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = literal.globalMatch(text); m.hasNext();) {
            QString path = m.next().captured(1);
            if (!path.startsWith(QLatin1String(":/")))
                path.insert(1, QLatin1Char('/'));
            EXPECT_TRUE(listed.contains(path)) << file.fileName().toStdString() << ": " << path.toStdString();
        }
        if (!file.fileName().contains(QLatin1String("back/Pictures."))) {
            EXPECT_FALSE(text.contains(root)) << file.fileName().toStdString() << ": a resource path put together";
        }
    }
    EXPECT_GT(files, 100) << "the scan found the sources";
}

} // namespace
