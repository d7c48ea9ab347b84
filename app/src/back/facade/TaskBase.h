// The records and the base class of the jobs that run on the task thread.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// Progress of a running job: percent done (0 to 100, -1 when the job cannot
// tell) and the line shown beside it.
struct TaskStatus {
    int progress = 0;
    QString text;
};

// What failed: a code of the table below (0 is never sent) and the message.
struct TaskError {
    int code = 0;
    QString text;
};

// Error codes of TaskError. 8 and 11 are not used.
enum TaskErrorCode : int {
    TaskErrUnknown = 1,      // an exception that is no std::exception
    TaskErrException = 2,    // a std::exception other than std::bad_alloc
    TaskErrOutOfMemory = 3,  // std::bad_alloc
    TaskErrSupport = 4,
    TaskErrCut = 5,
    TaskErrHollow = 6,
    TaskErrLoad = 7,
    TaskErrSave = 9,
    TaskErrPrepareSlicePrint = 10,
    TaskErrSplitHole = 12,
    TaskErrRepair = 13,
};

Q_DECLARE_METATYPE(TaskStatus)
Q_DECLARE_METATYPE(TaskError)

// A job of the task thread. Every job object lives on the task thread from
// its construction on (the constructor moves it there), so the static job
// objects made before main already belong to it.
class TaskBase : public QObject {
    Q_OBJECT
public:
    TaskBase();

    virtual void abort() {}
    virtual bool canAbort() { return false; }
    virtual QString description() = 0;
    virtual void run() = 0;

signals:
    void aborted();
    void errored(TaskError error);
    void updated(TaskStatus status);

protected:
    // The result rule of operations that answer an int code: 0 emits
    // nothing; any other value emits errored with the job's code and text,
    // and 2 (out of memory) adds "\n" and the out-of-memory advice.
    void reportResult(int result, int code, const QString& text);
};
