#pragma once

#include <QString>
#include <QStringList>

// Numbers of the preference records' one-line text forms. They are written
// and read in the C locale whatever the process locale is (Qt sets the
// user's locale on Linux, so printf("%g") and strtod would write and read
// "0,05" under a German one and corrupt every stored preset).
namespace preftext {

// printf's "%g" with six significant digits: "0.05", "1e-05", "1.23457e+06".
QString formatG(double value);

// A whole decimal number in the C locale: optional sign, digits, optional
// decimal point and exponent, nothing before or after it. Infinity, NaN and
// values outside the type's range fail; these throw std::invalid_argument.
float parseFloat(const QString& token);
double parseDouble(const QString& token);
// A decimal 32-bit integer with optional sign.
int parseInt(const QString& token);

// The pieces of a text form: split at every single blank, keeping empty
// pieces, so a leading, trailing or doubled blank makes a bad piece.
QStringList splitPieces(const QString& text);

} // namespace preftext
