// Thumbnails of the scene's contents, drawn off screen.
#include "graph/GraphGL.h"

#include "graph/Model.h"
#include "graph/PublicFunc.h"
#include "graph/Scene.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <algorithm>
#include <memory>

namespace graph {

namespace {

constexpr GLbitfield kAllAttribBits = 0xFFFFF;

} // namespace

void Scene::renderModelForImage()
{
    for (const ScaffoldInfo& level : m_levels) {
        glPushMatrix();
        // Models draw relative to their level, so the level's height is added to the caller's view
        // matrix and popped before the next level.
        glTranslatef(0.0f, 0.0f, level.height);
        for (const ModelPtr& model : level.models)
            model->renderForImage();
        glPopMatrix();
    }
}

// Draws into a multisampled framebuffer object or, without a usable one, into the window's back
// buffer. A GL context must be current. The contents are measured first, then the projection is
// scaled and shifted so that they fill the picture.
QImage Scene::getModelImage(int width, int height, bool withSupports, bool withHoles,
                            float zoom, bool transparent)
{
    // No picture without pixels: a framebuffer of that size cannot exist.
    if (width <= 0 || height <= 0)
        return QImage();

    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    if (QOpenGLFramebufferObject::hasOpenGLFramebufferObjects()) {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::Depth);
        format.setSamples(4);
        fbo = std::make_unique<QOpenGLFramebufferObject>(width, height, format);
        // Dropping the object makes every later test of fbo choose the back buffer, for drawing as
        // well as for reading.
        if (!fbo->isValid() || !fbo->bind())
            fbo.reset();
    }

    glPushAttrib(kAllAttribBits);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // A framebuffer object has no back buffer: its colour attachment is drawn.
    glDrawBuffer(fbo ? GL_COLOR_ATTACHMENT0 : GL_BACK);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_FASTEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_MULTISAMPLE);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, transparent ? 0.0f : 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, width, height);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, double(width) / double(height), 1.0, 1000.0);
    const qvmesh::Matrix4 m = getImageMatrix(withSupports);
    double perspective[16];
    glGetDoublev(GL_PROJECTION_MATRIX, perspective);

    // The contents' rectangle in normalised device coordinates.
    const int unitViewport[4] = {-1, -1, 2, 2};
    qvmesh::Rect rect = qvmesh::Rect::invalid;
    for (const ScaffoldInfo& level : m_levels)
        for (const ModelPtr& model : level.models)
            rect.merge(model->projectionRect(m, perspective, unitViewport, withSupports));
    const qvmesh::Vector2 size = rect.getSize();
    if (size.x > 0.0f && size.y > 0.0f) {
        // Normalised coordinates span 2 units, so the tighter side decides. A rectangle 0.5 wide
        // and 0.25 high allows 4 and 8; 4 is taken, giving 2 by 1 at zoom 1, without distortion.
        const double s = std::min(2.0 / size.y, 2.0 / size.x) * zoom;
        const qvmesh::Vector2 centre = rect.getCenter();
        // The factors act in reverse order: perspective first, then the shift to the centre, then
        // the scale. The shift is multiplied by w and the later divide takes that out again, so a
        // centre measured in normalised coordinates fits here.
        glLoadIdentity();
        glScaled(s, s, 1.0);
        glTranslated(-centre.x, -centre.y, 0.0);
        glMultMatrixd(perspective);
    }

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // initLight() loads the identity, so it has to come before the view matrix, which it would
    // otherwise wipe out.
    initLight(m_light);
    double view[16];
    PublicFunc::toGLMatrix(m, view);
    glMultMatrixd(view);
    renderModelForImage();
    if (withSupports)
        renderSupportForImage();
    if (withHoles)
        renderHoleForImage();

    glFinish();
    // Each stack is popped in its own matrix mode. The caller's mode and viewport return with the
    // attributes.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();

    if (fbo) {
        // The image is read while the object is still bound, then release() returns drawing to the
        // default framebuffer.
        QImage image = fbo->toImage();
        fbo->release();
        return image;
    }
    QImage image(width, height, QImage::Format_RGBA8888);
    // Four bytes per pixel make every row a multiple of 4, so the rows read match the image's scan
    // lines without padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    return image.mirrored(); // rows come bottom first
}

} // namespace graph
