/*
 * Rethrows the exception in flight so that the catch clauses can sort it by type; a null C string
 * prints an empty line.
 */
#include "qvslicer/ErrorReport.h"

#include <exception>
#include <string>

namespace qvslicer {

void report_current_exception(std::ostream& out)
{
    try {
        throw;
    } catch (const std::exception& e) {
        out << e.what() << std::endl;
    } catch (const char* s) {
        out << (s ? s : "") << std::endl;
    } catch (...) {
        out << "unknown exception" << std::endl;
    }
}

} // namespace qvslicer
