#pragma once
// A current legacy OpenGL context on a small unmapped X window, for tests of
// GL code that does not go through Qt. The display comes from DISPLAY, which
// the display test main sets to the shared virtual X server.
#include <string>

namespace lumitest {

class GLXTestContext {
public:
    GLXTestContext() = default;
    ~GLXTestContext();
    GLXTestContext(const GLXTestContext&) = delete;
    GLXTestContext& operator=(const GLXTestContext&) = delete;

    // Opens the display, makes the context current and sets the viewport;
    // answers an empty string or what failed.
    std::string open(int width, int height);
    void close();

private:
    struct State;
    State* m_state = nullptr;
};

} // namespace lumitest
