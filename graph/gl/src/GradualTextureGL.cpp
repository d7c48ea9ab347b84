/*
 * Keeps a texture filled with the bands: an upload first makes sure that one exists and is bound,
 * then replaces its whole image. All of it needs a current OpenGL context.
 */
#include "graph/GraphGL.h"

#include "graph/GradualTexture.h"

#include <vector>

namespace graph {

bool GradualTexture::generate()
{
    if (m_name != 0 && glIsTexture(m_name)) {
        GLuint old = m_name;
        glDeleteTextures(1, &old);
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    m_name = name;
    glBindTexture(GL_TEXTURE_1D, m_name);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

void GradualTexture::upload(const GradualLayers& layers)
{
    if (m_name == 0 || !glIsTexture(m_name))
        generate();
    else
        glBindTexture(GL_TEXTURE_1D, m_name); // it normally still is; cheap to be sure
    std::vector<GLfloat> texels;
    texels.reserve(layers.size() * 4);
    for (const GradualLayer& layer : layers) {
        texels.push_back(layer.ratio);
        texels.push_back(0.0f);
        texels.push_back(0.0f);
        texels.push_back(layer.height);
    }
    // Two bands give eight floats and a width of 2; no bands give width 0 and no pixel data.
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, GLsizei(layers.size()), 0, GL_RGBA, GL_FLOAT,
                 texels.empty() ? nullptr : texels.data());
}

// The name stays set after deletion; the next upload learns from glIsTexture that it is gone and
// generates a new one.
void GradualTexture::remove()
{
    if (m_name != 0 && glIsTexture(m_name)) {
        GLuint name = m_name;
        glDeleteTextures(1, &name);
    }
}

} // namespace graph
