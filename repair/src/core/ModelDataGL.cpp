// The OpenGL side of ModelData: display lists and error texts. Everything here
// needs a current OpenGL context on the calling thread.
#include "qvrepair/ModelData.h"
#include "qvrepair/ModelDataGL.h"

#include <QtGlobal>

#include <GL/gl.h>

namespace qvrepair {

namespace {

// Compared with the running count in formNormalDisplayListsGL to decide when to begin another
// list. 25000 faces give lists of 10001, 10000 and 4999 triangles.
constexpr int kTrianglesPerList = 10000;

// A template because normal list ids are kept unsigned and outline ids signed. The vector ends up
// empty, which the getters of ModelData take as a request to form the lists again.
template <typename Id>
void deleteLists(std::vector<Id>& ids)
{
    for (Id id : ids) {
        const GLuint list = static_cast<GLuint>(id);
        if (list != 0 && glIsList(list))
            glDeleteLists(list, 1);
    }
    std::vector<Id>().swap(ids);
}

// The lists read one normal per face and one position per index. Data that
// does not hold them (a record with fewer normals than faces) is refused
// instead of being read past its end.
bool drawable(const ModelData& d)
{
    // Integer division drops one or two trailing indices that do not make a whole face, and the
    // drawing loops count faces the same way.
    const size_t faces = d.m_indices.size() / 3;
    if (d.m_normals.size() < faces)
        return false;
    for (size_t i = 0; i < faces * 3; ++i)
        if (d.m_indices[i] >= d.m_positions.size())
            return false;
    return true;
}

void logGLError(int code, const std::string& text)
{
    qCritical("GL Error: Error Code(%d), Error Message(%s)", code, text.c_str());
}

// Ends the primitive and the list being compiled; on an OpenGL error logs it
// and deletes every list of the kind.
template <typename Id>
bool endList(std::vector<Id>& ids)
{
    // OpenGL does not allow glGetError between glBegin and glEnd, so the primitive is closed
    // before asking. Running out of memory for the list is reported at glEndList.
    glEnd();
    glEndList();
    std::string text;
    // Goes through the installed backend, which for GLDisplayLists leads back to getGLErrorGL
    // below.
    const int err = ModelData::getGLError(text);
    if (err != 0) {
        logGLError(err, text);
        deleteLists(ids);
        return false;
    }
    return true;
}

} // namespace

void ModelData::clearNormalDisplayListGL()
{
    // With no ids there is nothing to release, and skipping the call keeps this free of OpenGL
    // work.
    if (!m_normalLists.empty())
        deleteLists(m_normalLists);
}

void ModelData::clearNormalOutlineDisplayListGL()
{
    if (!m_outlineLists.empty())
        deleteLists(m_outlineLists);
}

// Returns the code as a number, 0 meaning no error. Reading an error also resets its flag, so a
// second call does not report it again. The text is left as it was for 0 and for codes not listed.
int ModelData::getGLErrorGL(std::string& text)
{
    const GLenum code = glGetError();
    switch (code) {
    case GL_INVALID_ENUM: text = "OpenGL Error:  GL_INVALID_ENUM"; break;
    case GL_INVALID_VALUE: text = "OpenGL Error:  GL_INVALID_VALUE"; break;
    case GL_STACK_OVERFLOW: text = "OpenGL Error:  GL_STACK_OVERFLOW"; break;
    case GL_STACK_UNDERFLOW: text = "OpenGL Error:  GL_STACK_UNDERFLOW"; break;
    // "Attemping" is the program's own spelling; keep it.
    case GL_OUT_OF_MEMORY:
        text = "OpenGL Error:  GL_OUT_OF_MEMORY\nModel is too large to render on your graphics "
               "card.\nAttemping To Draw Sparse Triangles.";
        break;
    // The numeric value of GL_INVALID_FRAMEBUFFER_OPERATION, a name that OpenGL 1.1 headers do not
    // define.
    case 0x0506: text = "OpenGL Error:  GL_INVALID_FRAMEBUFFER_OPERATION"; break;
    default: break;
    }
    return static_cast<int>(code);
}

// Compiles the faces into as many lists as needed, all flat shaded through the face normal. On
// failure it returns false with m_normalLists empty, so a partly built set is never left behind.
bool ModelData::formNormalDisplayListsGL()
{
    deleteLists(m_normalLists);
    if (!drawable(*this)) {
        qCritical("ModelData: inconsistent mesh data.");
        return false;
    }
    GLuint id = glGenLists(1);
    // glGenLists returns 0 when it cannot reserve an id.
    if (id == 0) {
        qCritical("ModelData: Failed to Gen Display List.");
        return false;
    }
    // Recorded before compiling starts, so that the cleanup in endList also reaches this list.
    m_normalLists.push_back(id);
    // GL_COMPILE stores the commands without drawing them.
    glNewList(id, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    // A mesh without faces still gets one empty list, so the getter finds an id and does not form
    // the lists again on each call.
    if (m_indices.size() >= 3) {
        int count = 0;
        const size_t faces = m_indices.size() / 3;
        for (size_t f = 0; f < faces; ++f) {
            const Vector3& n = m_normals[f];
            for (int k = 0; k < 3; ++k) {
                const Vector3& p = m_positions[m_indices[3 * f + k]];
                glNormal3f(n.x, n.y, n.z);
                glVertex3f(p.x, p.y, p.z);
            }
            // The first list holds 10001 triangles, each further one 10000.
            if (count == kTrianglesPerList) {
                // The current list must be closed first: glGenLists is not allowed inside a
                // primitive, and display lists cannot be nested.
                glEnd();
                glEndList();
                id = glGenLists(1);
                if (id == 0) {
                    qCritical("ModelData: Failed to Gen Display List.");
                    deleteLists(m_normalLists);
                    return false;
                }
                std::string text;
                // Reports what went wrong while the list just closed was compiled; the last list
                // is checked by endList.
                const int err = getGLError(text);
                if (err != 0) {
                    logGLError(err, text);
                    // The new id is not in m_normalLists yet, so deleteLists would miss it.
                    glDeleteLists(id, 1);
                    deleteLists(m_normalLists);
                    return false;
                }
                m_normalLists.push_back(id);
                glNewList(id, GL_COMPILE);
                glBegin(GL_TRIANGLES);
                // The count restarts at 1, not 0, which is why further lists hold one triangle
                // fewer than the first.
                count = 1;
            } else {
                ++count;
            }
        }
    }
    return endList(m_normalLists);
}

// Puts all faces into a single list, without the splitting used for the filled triangles. The old
// lists go first, so a failure leaves none.
bool ModelData::formNormalOutlineDisplayListsGL()
{
    deleteLists(m_outlineLists);
    if (!drawable(*this)) {
        qCritical("ModelData: inconsistent mesh data.");
        return false;
    }
    const GLuint id = glGenLists(1);
    if (id == 0) {
        qCritical("ModelData: Failed to Gen Display List.");
        return false;
    }
    // Outline ids are stored signed; deleteLists casts them back to GLuint.
    m_outlineLists.push_back(static_cast<int32_t>(id));
    glNewList(id, GL_COMPILE);
    glBegin(GL_LINES);
    const size_t faces = m_indices.size() / 3;
    for (size_t f = 0; f < faces; ++f) {
        const Vector3& n = m_normals[f];
        glNormal3f(n.x, n.y, n.z);
        for (int k = 0; k < 3; ++k) {
            const Vector3& p = m_positions[m_indices[3 * f + k]];
            glVertex3f(p.x, p.y, p.z);
        }
    }
    return endList(m_outlineLists);
}

namespace {

// Adapts the OpenGL methods of ModelData to the backend interface, so the data side can call them
// without including OpenGL headers. It holds no state of its own.
class GLDisplayLists : public DisplayListBackend {
public:
    bool formNormal(ModelData& data) override { return data.formNormalDisplayListsGL(); }
    bool formOutline(ModelData& data) override { return data.formNormalOutlineDisplayListsGL(); }
    void clearNormal(ModelData& data) override { data.clearNormalDisplayListGL(); }
    void clearOutline(ModelData& data) override { data.clearNormalOutlineDisplayListGL(); }
    int glError(std::string& text) override { return ModelData::getGLErrorGL(text); }
};

} // namespace

// Must run before lists are wanted, because without a backend the form operations just return
// false. The static object outlives the call, as ModelData keeps only its address; calling again
// stores the same pointer.
void installGLDisplayLists()
{
    static GLDisplayLists backend;
    ModelData::setDisplayListBackend(&backend);
}

} // namespace qvrepair
