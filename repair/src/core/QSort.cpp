/*
 * Sorts an array of pointers in place by quicksort around the middle element; a null array or
 * fewer than two items is left alone, and equal items may change their order.
 */
#include "core/QSort.h"

#include <utility>

namespace qvrepair {

void QSort::quickSort(void** items, int count, Compare compare)
{
    if (items && count > 1)
        qsort_prv(items, 0, count - 1, compare);
}

void QSort::qsort_prv(void** items, int first, int last, Compare compare)
{
    // Recurses into the lower part and loops on the upper one.
    while (first < last) {
        std::swap(items[first], items[(first + last) / 2]);
        int run = first;
        // Items from first + 1 to run compare below the pivot.
        for (int i = first + 1; i <= last; ++i) {
            if (compare(items[i], items[first]) < 0)
                std::swap(items[++run], items[i]);
        }
        std::swap(items[first], items[run]);
        qsort_prv(items, first, run - 1, compare);
        first = run + 1;
    }
}

} // namespace qvrepair
