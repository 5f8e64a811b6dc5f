#pragma once

#include <cstdint>
#include <utility>

namespace Kio {

/// Geometry that a renderer may prepare once and keep under its handle until it changes.
class LCacheableShape {
public:
    /// Different for every object, copies included.
    std::int32_t GetHandle() const { return mHandle; }

    /// Whether the shape has changed since the last call.
    bool TakeChanged() const { return std::exchange(mChanged, false); }

protected:
    LCacheableShape() = default;
    LCacheableShape(const LCacheableShape&) {}
    ~LCacheableShape() = default;

    LCacheableShape& operator=(const LCacheableShape&)
    {
        MarkChanged();
        return *this;
    }

    void MarkChanged() { mChanged = true; }

private:
    static std::int32_t NextHandle()
    {
        static std::int32_t last = 0;
        return ++last;
    }

    std::int32_t mHandle = NextHandle();
    mutable bool mChanged = true;
};

} // namespace Kio
