#pragma once

namespace Kio {

/// Read access to rows of pixels of type T.
template <class T>
class IPixelBuffer {
public:
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    /// The distance between two rows in bytes.
    virtual int GetStride() const = 0;
    /// The first row.
    virtual const T* GetData() const = 0;
    /// Null for a position outside the buffer.
    virtual const T* GetPixelAddress(int x, int y) const = 0;

protected:
    ~IPixelBuffer() = default;
};

} // namespace Kio
