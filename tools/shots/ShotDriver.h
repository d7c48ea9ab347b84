// Drives the program's own window for the picture tool: waits for the task
// thread and for repaints, grabs what is on the screen, and opens modal
// dialogs only long enough to take their picture. GUI thread only.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

namespace shots {

// Runs the event loop for ms milliseconds.
void settle(int ms = 300);

// Waits until the task thread has no job (at most timeoutMs); false on timeout.
bool waitIdle(int timeoutMs = 60000);

// The screen pixels under the widget (the 3D view's OpenGL picture included),
// at the widget's size.
QImage grabOnScreen(const QWidget* widget);

// Calls open(), which runs a modal dialog (exec); once the dialog is up and
// painted its picture is taken and it is rejected. A null image when no
// dialog came up within a few seconds.
QImage grabModal(const std::function<void()>& open);

// Answers every message box that comes up with its No (or first) button
// and prints its text, so scripted steps never wait for a user.
class BoxAnswerer {
public:
    BoxAnswerer();
    ~BoxAnswerer();

private:
    struct Impl;
    Impl* m_impl;
};

// The rectangle r of widget w in the coordinates of top.
QRect mapRect(const QWidget* w, const QRect& r, const QWidget* top);

// Writes the picture, creating its folder; exits the tool with a message
// naming the file when that fails.
void save(const QImage& image, const QString& path);

} // namespace shots
