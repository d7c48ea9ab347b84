// Labels and buttons that open a link with the desktop's default program,
// with the pointing hand over them.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QUrl>

class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, QWidget* parent);
    void setUrl(const QString& url) { m_url = url; }
    QString url() const { return m_url; }

protected:
    // Any mouse button opens the link.
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_url;
};

class LinkButton : public QPushButton {
public:
    explicit LinkButton(QWidget* parent);
    void setUrl(QString url) { m_url = QUrl(url, QUrl::TolerantMode); }
    QUrl url() const { return m_url; }

protected:
    // Only the left button opens the link.
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QUrl m_url;
};
