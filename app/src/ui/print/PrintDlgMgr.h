// The one entry that sends a finished print file to the connected printer:
// checks that nothing else runs, that a printer is connected, that the file
// name suits the printer and that the printer is ready, then hands the
// upload to the task thread.
#pragma once

#include "base/Singleton.h"

#include <QString>

class TaskStartPrint;

class PrintDlgMgr : public Singleton<PrintDlgMgr> {
public:
    // True when the upload was handed to the task thread.
    bool startPrint(const QString& path);

    // The printer takes file names of at most this many bytes of UTF-8.
    static constexpr int kNameLimit = 128;
    // The one upload job, reused for every print.
    static TaskStartPrint* taskPrint();
};
