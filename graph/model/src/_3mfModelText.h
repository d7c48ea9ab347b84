#pragma once
// The values the package scan writes into the model part the 3MF library
// reads: only plain decimal numbers, copied as they were written so the
// library reads the same float from them as from the file itself.
#include <QStringRef>

#include <string>

namespace graph {
namespace modeltext {

// Appends a coordinate: an optional sign, digits with an optional point and
// an optional exponent, at most kMaxNumberChars long, without the white space
// around it. False (nothing appended) for any other text: the library would
// read some of them (a hexadecimal number, the digits before a comma, an
// empty text as 0) as no writer means them.
bool appendNumber(const QStringRef& text, std::string& out);

// Appends a vertex index: 1 to kMaxNumberChars digits, without the white
// space around them. False for any other text.
bool appendIndex(const QStringRef& text, std::string& out);

// Appends a transform: twelve numbers as appendNumber takes them, apart by
// white space, written apart by one space. False for any other text.
bool appendTransform(const QStringRef& text, std::string& out);

// The unit names of the 3MF core; false for any other (which the library
// reads as millimetres).
bool knownUnit(const QStringRef& text);

constexpr int kMaxNumberChars = 64;

} // namespace modeltext
} // namespace graph
