#pragma once

namespace graph {

// Printer model code for print-time estimates. Machine records store the
// raw number (0, 3 to 10); the estimates single out 2 and 10 and treat
// every other value alike, so the type names no values of its own.
enum PrinterType : int {};

} // namespace graph
