// Thumbnails of the scene.
#include "SceneFixture.h"

#include <QImage>

using namespace graph;
using namespace graph::test;

namespace {

// Without a model there is nothing to frame, and the identity is the answer for both values of the
// flag; the second call comes after the scaffolds are cleared.
TEST_F(SceneViewTest, EmptySceneFramesWithTheIdentity)
{
    EXPECT_TRUE(m_scene->getImageMatrix(true) == qvmesh::Matrix4::identity);
    m_scene->clearScaffolds();
    EXPECT_TRUE(m_scene->getImageMatrix(false) == qvmesh::Matrix4::identity);
}

TEST_F(SceneViewTest, ThumbnailShowsTheModelOnATransparentOrOpaqueBackground)
{
    addCube();
    const QImage image = m_scene->getModelImage(128, 128, false, false, 1.0f, true);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), 128);
    ASSERT_EQ(image.height(), 128);
    EXPECT_EQ(qAlpha(image.pixel(64, 64)), 255) << "the model fills the centre";
    // The corners are the pixels farthest from the model, so they show the bare background: alpha
    // 0 when the last argument is true.
    for (QPoint corner : {QPoint(0, 0), QPoint(127, 0), QPoint(0, 127), QPoint(127, 127)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    const QRgb centre = image.pixel(64, 64);
    EXPECT_GT(qRed(centre), qGreen(centre) + 40) << "drawn in the model colour";

    // The same picture with the last argument false: each of the 128 x 128 pixels must be opaque,
    // gathered in one flag to report a failure once.
    const QImage opaque = m_scene->getModelImage(128, 128, false, false, 1.0f, false);
    bool allOpaque = true;
    for (int y = 0; y < opaque.height(); ++y)
        for (int x = 0; x < opaque.width(); ++x)
            allOpaque = allOpaque && qAlpha(opaque.pixel(x, y)) == 255;
    EXPECT_TRUE(allOpaque);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The cube is there so that only the size, zero or negative, can be the reason for the null image.
TEST_F(SceneViewTest, ThumbnailWithoutPixelsIsANullImage)
{
    addCube();
    EXPECT_TRUE(m_scene->getModelImage(0, 128, false, false, 1.0f, true).isNull());
    EXPECT_TRUE(m_scene->getModelImage(128, -1, false, false, 1.0f, true).isNull());
}

} // namespace
