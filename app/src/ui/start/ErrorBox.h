// The last-resort error box for an exception that left the event loop.
#pragma once

#include <exception>

// A modal critical box without parent: the exception's text, "Out of memory!"
// for exactly std::bad_alloc, "Unknown error!" for null (no std::exception).
void onException(const std::exception* error);
