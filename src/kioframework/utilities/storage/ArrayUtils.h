#pragma once

#include "kioframework/objectbase/Exception.h"
#include "kioframework/utilities/storage/IArray.h"

#include <algorithm>
#include <numeric>

/// Neither sort is stable. Both throw "Out of Range", before changing anything, for a range that passes the end.
namespace Kio::ArrayUtils {

/// Sorts `count` elements from `start` on.
template <class T, class Less>
void Sort(IArray<T>& array, std::uint32_t start, std::uint32_t count, Less less)
{
    if (count < 2)
        return;
    if (!IsRangeWithin(start, count, array.GetCount()))
        ThrowOutOfRange();
    std::sort(array.begin() + start, array.begin() + start + count, less);
}

/// Fills `indices` with the indexes of that range in sorted order; `less` compares two indexes.
template <class T, class Less>
void SortIndecies(IArray<std::uint32_t>& indices, const IArray<T>& array, std::uint32_t start, std::uint32_t count,
                  Less less)
{
    if (!IsRangeWithin(start, count, array.GetCount()))
        ThrowOutOfRange();
    indices.SetCount(count);
    std::iota(indices.begin(), indices.end(), start);
    std::sort(indices.begin(), indices.end(), less);
}

} // namespace Kio::ArrayUtils
