#pragma once

// How the framework's small values appear in the message of a failed test.

#include "kioframework/notification/NotificationId.h"
#include "kioframework/utilities/storage/Geometry.h"
#include "kioframework/utilities/storage/String.h"

#include <ostream>

namespace Kio {

inline void PrintTo(const NotificationId& id, std::ostream* stream)
{
    *stream << String(id.GetName());
}

template <class T>
void PrintTo(const PointT<T>& point, std::ostream* stream)
{
    *stream << '(' << point.x << ", " << point.y << ')';
}

template <class T>
void PrintTo(const RectT<T>& rect, std::ostream* stream)
{
    *stream << '(' << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ')';
}

} // namespace Kio
