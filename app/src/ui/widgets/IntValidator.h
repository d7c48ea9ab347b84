// An integer validator whose fix-up replaces an entry outside the range by
// the nearer bound (an empty or non-numeric entry counts as 0).
#pragma once

#include <QIntValidator>

class IntValidator : public QIntValidator {
public:
    IntValidator(int bottom, int top, QObject* parent = nullptr);
    // A number above the top is refused at once, so a keystroke never
    // leaves a field beyond its bound (Qt's own check lets some through as
    // intermediate, to be fixed up later).
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
