// The application object: the desktop's requests to open a file (a file
// dropped on the program's icon) load it like a file chosen in the program.
#pragma once

#include <QApplication>

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool event(QEvent* event) override;
};
