// The validator of the feedback form's reply address: typed capitals become
// small letters and blanks are dropped; a complete address is Acceptable, a
// beginning of one Intermediate.
#pragma once

#include <QRegularExpression>
#include <QValidator>

class EmailValidator : public QValidator {
public:
    explicit EmailValidator(QObject* parent = nullptr);
    State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;

private:
    QRegularExpression m_whole;
    QRegularExpression m_partial;
};
