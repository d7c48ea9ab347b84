// Keeps the Escape key from closing a panel that is a dialog only for its
// frame (the information panel over the 3D view).
#pragma once

#include <QObject>

class NoEscFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
