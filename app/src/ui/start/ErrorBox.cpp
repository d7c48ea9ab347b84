#include "ui/start/ErrorBox.h"

#include "base/TextMgr.h"

#include <QMessageBox>

#include <new>
#include <typeinfo>

void onException(const std::exception* error)
{
    const QString title = tryTs(TxtError10, "error");
    QString message;
    if (!error)
        message = tryTs(TxtUnknownError, "unknown error");
    // The exact type only: a class derived from bad_alloc shows its own text.
    else if (typeid(*error) == typeid(std::bad_alloc))
        message = tryTs(TxtOutMemory, "out of memory");
    else
        message = QString::fromUtf8(error->what());
    QMessageBox::critical(nullptr, title, message, QMessageBox::Ok, QMessageBox::NoButton);
}
