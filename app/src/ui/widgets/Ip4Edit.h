// An IPv4 address and port editor: one framed line edit made of four octet
// fields and a port field, the cursor moving between them as an address is
// typed.
#pragma once

#include <QLineEdit>

class IntValidator;

// One number field of the editor.
class _Ip4PartEdit : public QLineEdit { // name kept as the interface gives it
    Q_OBJECT
public:
    _Ip4PartEdit(int bottom, int top, QWidget* parent = nullptr);
    // Takes the text only when it is a number within the field's range.
    void setText(const QString& text);
    int digits() const { return m_digits; }

signals:
    void curToEnd();
    void curToHome();
    void curToNext();
    void curToPre();
    void textFinished();

public slots:
    void curInHead();
    void curInLast();
    void select();
    void onTextEdited(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    IntValidator* m_validator;
    int m_top;
    int m_digits;
    // Cleared while the field has just been entered by the automatic advance
    // with all its text selected, so a "." typed then does not advance twice.
    bool m_advance = true;
};

class Ip4Edit : public QLineEdit {
public:
    Ip4Edit(const QString& address, const QString& port, QWidget* parent = nullptr);

    void setIp(const QString& address);
    void setPort(const QString& port);
    void setText(const QString& text);
    QString ip() const;
    QString port() const;
    QString text() const;

    _Ip4PartEdit* field(int i) const { return m_fields[i]; } // 0..3 octets, 4 the port

private:
    _Ip4PartEdit* m_fields[5];
};
