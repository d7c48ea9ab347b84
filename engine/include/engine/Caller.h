#pragma once
// A child process started with one argument whose standard output is read
// one line per isRunning call.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "engine/SliceProfile.h"

namespace engine {

class Caller {
public:
    Caller();
    virtual ~Caller();
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

    // Starts profile.exePath with getCommandParameter(arg); 0 started, -1 not.
    virtual int start(const QString& arg, const SliceProfile& profile);
    // Kills the child and reaps it; returns 0.
    virtual int terminal();
    virtual int wait();
    virtual int pause();
    virtual int resume();
    // Reads at most one line of output; false once the child has ended.
    virtual bool isRunning(float& progress);
    // True only when the child ended by itself with exit code 0.
    virtual bool isNormalExit();
    virtual QStringList getCommandParameter(const QString& arg);
    virtual void beginParseProgress();
    virtual void parseProgress(const QByteArray& line);

    float progress() const { return m_progress; }
    const SliceProfile& profile() const { return m_profile; }

protected:
    // Starts exePath with exactly this argument list; 0 started, -1 not.
    int launch(const QStringList& args);
    void setProgress(float value) { m_progress = value; }

    SliceProfile m_profile;
    QProcess m_process;

private:
    float m_progress = 0.0f;
};

} // namespace engine
