/*
 * Searches and edits vectors by linear scan, converting the value to the element type before
 * comparing.
 */
#pragma once

// Small helpers for the short id lists of the repair records.
#include <algorithm>
#include <vector>

namespace qvrepair {

template <typename T, typename U>
bool listContains(const std::vector<T>& list, U value)
{
    return std::find(list.begin(), list.end(), T(value)) != list.end();
}

template <typename T, typename U>
void pushUnique(std::vector<T>& list, U value)
{
    if (!listContains(list, value))
        list.push_back(T(value));
}

// Removes every match and keeps the order of the rest, whereas eraseFirst leaves later duplicates
// in place.
template <typename T, typename U>
void eraseAll(std::vector<T>& list, U value)
{
    list.erase(std::remove(list.begin(), list.end(), T(value)), list.end());
}

template <typename T, typename U>
void eraseFirst(std::vector<T>& list, U value)
{
    auto it = std::find(list.begin(), list.end(), T(value));
    if (it != list.end())
        list.erase(it);
}

} // namespace qvrepair
