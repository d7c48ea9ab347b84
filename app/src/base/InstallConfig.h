// The installation configuration: an INI file "lumivexaline.conf" in the
// program folder, or the file named by LUMIVEXALINE_CONF. It is written by
// whoever installs the program, read once and never written; nothing of it
// is compiled in.
#pragma once

#include "base/Singleton.h"

#include <QString>

// The update server hosts of group [online].
struct OnlineConfig {
    QString host1;
    QString host2;
    int timeoutMs = 30000;
};

// The feedback mail account of group [feedback].
struct FeedbackAccount {
    QString host;
    int port = 25;
    QString user;  // AUTH LOGIN user, sender and recipient
    QString password;
    QString caFile;  // extra CA certificates (PEM) for the server's certificate
    // False when the group is missing or incomplete, or its password sits
    // in a file others may read; why says which (never the password).
    bool configured = false;
    QString why;
    // No account at all (the default): nothing was meant to be sent.
    bool absent = true;
};

class InstallConfig : public Singleton<InstallConfig> {
public:
    // The file the program reads: LUMIVEXALINE_CONF, else the program folder's.
    static QString path();

    const OnlineConfig& online() const { return m_online; }
    const FeedbackAccount& feedback() const { return m_feedback; }

    // Reads the file at the path; a missing file gives the defaults. Public
    // so that tests can read files of their own.
    explicit InstallConfig(const QString& file = path());

private:
    OnlineConfig m_online;
    FeedbackAccount m_feedback;
};
