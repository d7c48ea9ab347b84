// Writes the project or models on the task thread.
#pragma once

#include "back/facade/TaskBase.h"

#include <QImage>
#include <QString>

class TaskSaveFile : public TaskBase {
    Q_OBJECT
public:
    TaskSaveFile();

    // Takes the picture over by swapping: the caller's image is left with
    // the job's previous picture.
    void setFileName(QImage& thumbnail, const QString& name, bool toFile, bool pickedOnly);
    QString outputFile() const { return fileName; }

    QString description() override;
    void run() override;

    static void updateCall(int percent, void* context);

private:
    QString fileName;  // with toFile false: the project's name, for the progress text
    QImage thumbnail;
    bool toFile = true;
    bool pickedOnly = false;
};
