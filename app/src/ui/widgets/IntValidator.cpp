/*
 * Narrows QIntValidator so that a number above the top is refused while typing, and repairs
 * entries by clamping them into the range.
 */
#include "ui/widgets/IntValidator.h"

IntValidator::IntValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State IntValidator::validate(QString& input, int& pos) const
{
    const State state = QIntValidator::validate(input, pos);
    // The base class can call a too large number Intermediate: in the range -100 to 50, "70" might
    // still become "-70". Here it is Invalid.
    if (state != Intermediate)
        return state;
    bool ok = false;
    const qlonglong v = input.toLongLong(&ok);
    if (ok && v > top())
        return Invalid;
    return state;
}

void IntValidator::fixup(QString& input) const
{
    const int v = input.toInt(); // 0 when the entry is not a number
    if (v > top())
        input = QString::number(top());
    else if (v < bottom())
        input = QString::number(bottom());
    else
        input = QString::number(v, 'g', 6);
}
