/*
 * Normalises the typed text in place, then tries a strict pattern for a whole address and a loose
 * one whose parts may all be missing.
 */
#include "ui/widgets/EmailValidator.h"

EmailValidator::EmailValidator(QObject* parent)
    : QValidator(parent),
      m_whole(QRegularExpression::anchoredPattern("[a-z0-9._%+-]+@[a-z0-9.-]+\\.[a-z]{2,4}")),
      m_partial(QRegularExpression::anchoredPattern("[a-z0-9._%+-]*@?[a-z0-9.-]*\\.?[a-z]*"))
{
}

void EmailValidator::fixup(QString& text) const { text = text.trimmed().toLower(); }

QValidator::State EmailValidator::validate(QString& text, int& pos) const
{
    fixup(text);
    // Trimming can shorten the text: " ab" with the cursor at 3 becomes "ab", cursor 2.
    if (pos > text.size())
        pos = text.size();
    if (m_whole.match(text).hasMatch())
        return Acceptable;
    if (m_partial.match(text).hasMatch())
        return Intermediate;
    return Invalid;
}
