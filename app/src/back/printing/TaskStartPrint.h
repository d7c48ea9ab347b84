// The print job: sends a print file to the connected printer and starts it,
// through a print command run by the printer thread, and waits in an event
// loop of its own for the command's end.
#pragma once

#include "back/facade/TaskBase.h"

#include <QString>

class TaskStartPrint : public TaskBase {
    Q_OBJECT
public:
    TaskStartPrint() = default;

    void setFile(const QString& file);

    void abort() override;
    bool canAbort() override { return true; }
    QString description() override;
    void run() override;

    // The command's upload progress callback, called on the printer thread;
    // the context is the job. A speed of 0 or less shows no speed.
    static void updateCall(int percent, float speed, void* context);
    // Text 176, a blank and the speed text.
    static QString progressText(float speed);

public slots:
    void onAborted();
    void onErrored(QString description);

private:
    QString file;
};
