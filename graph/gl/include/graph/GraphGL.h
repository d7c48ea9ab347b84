#pragma once
// The one OpenGL include of the scene library. GLEW must come before any
// other GL header (it refuses to follow gl.h), GLU after it, and Qt's OpenGL
// headers last so that they see GLEW's declarations instead of their own.
// QOpenGLContext's header refuses to follow GLEW: code that needs it (the
// current-context test of the display lists) sits in a file without GL calls.
#include <GL/glew.h>

#include <GL/glu.h>

#include <QGLShaderProgram>
