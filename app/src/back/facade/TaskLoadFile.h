// Opens a list of files of any kind the program reads on the task thread:
// projects, models, slice results and print files, chosen by suffix.
#pragma once

#include "back/facade/TaskBase.h"

#include <QStringList>

class TaskLoadFile : public TaskBase {
    Q_OBJECT
public:
    TaskLoadFile() = default;

    void setArgs(const QStringList& paths, bool preview);
    bool isPreview() const { return preview; }
    QStringList fileList() const { return files; }
    // 0 is true; otherwise reports code 7 for the current path and is false.
    bool checkRet(int result);

    QString description() override;
    void run() override;

    static void updateCall(int percent, void* context);

private:
    bool preview = false;
    QStringList files;  // kept after the run
    int current = 0;    // index into files
};
