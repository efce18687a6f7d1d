// Random picks and shuffles of a std::vector, a QList or any other list.
#pragma once

#include "platform/Random.h"

#include <iterator>
#include <utility>

namespace CollectionExtensions {

// The element type's default when the list is empty.
template <class List>
typename List::value_type GetRandom(const List& source)
{
    if (std::empty(source))
        return {};
    return *std::next(source.begin(), Random::Range(0, int(source.size())));
}

template <class List>
void ShuffleInPlace(List& list)
{
    for (int left = int(list.size()); left > 1; --left) {
        const int picked = Random::Range(0, left);
        std::iter_swap(list.begin() + (left - 1), list.begin() + picked);
    }
}

// A shuffled copy.
template <class List>
[[nodiscard]] List Shuffle(List source)
{
    ShuffleInPlace(source);
    return source;
}

} // namespace CollectionExtensions
