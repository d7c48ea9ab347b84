#pragma once

namespace qvrepair {

// Quicksort over an array of element pointers with a C comparison.
class QSort {
public:
    using Compare = int (*)(const void*, const void*);
    static void quickSort(void** items, int count, Compare compare);
    static void qsort_prv(void** items, int first, int last, Compare compare);
};

} // namespace qvrepair
