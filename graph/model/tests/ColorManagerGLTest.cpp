// The colour store's gradual texture in a real context.
#include "graph/GraphGL.h"

#include "testsupport/QGLTestFixture.h"

#include "graph/ColorManager.h"

using namespace graph;
using namespace lumitest;

namespace {

class ColorManagerGLTest : public GLTest {};

// Asks about whatever 1D texture is bound, so the test counts on the store leaving its texture
// bound after a set. Starting at -1 keeps a query that writes nothing from passing for the width 0
// expected at the end.
GLint boundWidth()
{
    GLint width = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_1D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
}

TEST_F(ColorManagerGLTest, GradualColorsReuseTheirTextureAndRegenerateADeletedOne)
{
    ColorManager colors;
    EXPECT_EQ(colors.gradualTexture(), 0u) << "no texture before the first set";
    colors.setModelGradualColors({{0.5f, 0.0f}, {0.25f, 1.0f}});
    const unsigned first = colors.gradualTexture();
    ASSERT_TRUE(glIsTexture(first));
    EXPECT_EQ(boundWidth(), 2);
    EXPECT_EQ(colors.gradualLayers().size(), 2u);

    colors.setModelGradualColors({{0.5f, 0.0f}, {0.3f, 0.5f}, {0.25f, 1.0f}});
    // The same name with a new width shows that the longer list went into the existing texture.
    EXPECT_EQ(colors.gradualTexture(), first);
    EXPECT_EQ(boundWidth(), 3);

    colors.deleteGradualTexture();
    EXPECT_FALSE(glIsTexture(first));
    // Setting the store's own list uploads it again into a new texture.
    colors.setModelGradualColors(colors.gradualLayers());
    // Only existence is checked, not a name different from first, because GL may hand out a freed
    // name again.
    EXPECT_TRUE(glIsTexture(colors.gradualTexture()));
    EXPECT_EQ(boundWidth(), 3);
    EXPECT_EQ(colors.gradualLayers().size(), 3u);

    colors.setModelGradualColors({});
    EXPECT_EQ(boundWidth(), 0) << "an empty list uploads width 0";
    colors.deleteGradualTexture();
}

} // namespace
