// The gradual texture's life: reuse, regeneration and its texels.
#include "graph/GraphGL.h"

#include "testsupport/QGLTestFixture.h"

#include "graph/GradualTexture.h"

using namespace graph;
using namespace lumitest;

namespace {

GLint boundWidth()
{
    GLint width = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_1D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
}

class GradualTextureTest : public GLTest {};

TEST_F(GradualTextureTest, SecondUploadReusesTheTextureAndADeletedOneIsRegenerated)
{
    GradualTexture texture;
    texture.upload({{0.5f, 0.0f}, {0.25f, 1.0f}});
    const unsigned first = texture.name();
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(glIsTexture(first));
    EXPECT_EQ(boundWidth(), 2);

    texture.upload({{0.5f, 0.0f}, {0.25f, 0.5f}, {1.0f, 1.0f}});
    EXPECT_EQ(texture.name(), first);
    EXPECT_EQ(boundWidth(), 3);

    texture.remove();
    EXPECT_FALSE(glIsTexture(first));
    EXPECT_EQ(texture.name(), first) << "the stored name stays";
    texture.upload({{0.5f, 0.0f}});
    EXPECT_TRUE(glIsTexture(texture.name()));
    EXPECT_EQ(boundWidth(), 1);
    texture.remove();
}

TEST_F(GradualTextureTest, TexelsCarryRatioInRedAndHeightInAlpha)
{
    GradualTexture texture;
    texture.upload({{0.2f, 0.0f}, {0.8f, 0.6f}});
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_NEAREST);
    GLint wrap = 0;
    glGetTexParameteriv(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_CLAMP);
    GLfloat texels[8] = {};
    glGetTexImage(GL_TEXTURE_1D, 0, GL_RGBA, GL_FLOAT, texels);
    EXPECT_NEAR(texels[0], 0.2f, 0.005f);
    EXPECT_NEAR(texels[3], 0.0f, 0.005f);
    EXPECT_NEAR(texels[4], 0.8f, 0.005f);
    EXPECT_NEAR(texels[5], 0.0f, 0.005f);
    EXPECT_NEAR(texels[7], 0.6f, 0.005f);
    texture.remove();
}

TEST_F(GradualTextureTest, EmptyListUploadsWidthZero)
{
    GradualTexture texture;
    texture.upload({});
    EXPECT_TRUE(glIsTexture(texture.name()));
    EXPECT_EQ(boundWidth(), 0);
    texture.remove();
}

TEST_F(GradualTextureTest, GenerateReplacesTheOldTexture)
{
    GradualTexture texture;
    ASSERT_TRUE(texture.generate());
    const unsigned first = texture.name();
    ASSERT_TRUE(texture.generate());
    EXPECT_FALSE(glIsTexture(first) && first != texture.name());
    EXPECT_TRUE(glIsTexture(texture.name()));
    texture.remove();
}

} // namespace
