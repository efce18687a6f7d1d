// What the stored records have in common. Each is a described struct that names its table and its key; the table has
// one column for each described field, in that order.
#pragma once

#include "platform/Json.h"

template <class T>
concept Stored = Record<T> && requires
{
    T::TableName, T::KeyColumn;
};

inline int CompareKeys(int a, int b)
{
    return int(a > b) - int(a < b);
}
