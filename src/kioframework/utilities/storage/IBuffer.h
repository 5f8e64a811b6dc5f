#pragma once

#include "kioframework/objectbase/RCPtr.h"

#include <cstddef>
#include <cstdint>

namespace Kio {

/// A resizable block of bytes. Sizes and offsets count bytes. A resize for which there is no memory throws
/// Exception<std::bad_alloc> and changes nothing.
class IBuffer {
public:
    /// As the count of a fill: as many as fit before the end.
    static constexpr std::int32_t kToEnd = -1;

    virtual std::size_t GetSize() const = 0;
    virtual std::size_t GetCapacity() const = 0;

    /// Resizes and keeps the contents; added bytes are not cleared. Returns the new size.
    virtual std::size_t SetSize(std::size_t size) = 0;
    /// Resizes without copying: the contents survive only when the block stays. Returns the new size.
    virtual std::size_t SetCapacity(std::size_t size) = 0;

    /// Null when the buffer has no block.
    virtual void* GetData() = 0;
    virtual const void* GetData() const = 0;

    /// Null unless there is a byte at `offset`.
    void* GetDataAt(std::size_t offset);
    const void* GetDataAt(std::size_t offset) const;

    /// Write `count` values from byte `offset` on. A range outside the buffer gives E_INVALIDARG and writes nothing.
    Result Fill(std::int8_t value, std::size_t offset = 0, std::int32_t count = kToEnd);
    Result Fill16(std::int16_t value, std::size_t offset = 0, std::int32_t count = kToEnd);

protected:
    ~IBuffer() = default;
};

/// A buffer that is shared by reference. While it is shared it is only read; a writer clones it first.
class LIBuffer : public virtual IBuffer, public virtual LRefCountedObject {
public:
    /// A buffer of the kind that holds the text of strings: exact growth, and up to 128 bytes spare after shrinking.
    static RCPtr<LIBuffer> Create(std::size_t size, std::size_t capacity = 0, bool zeroFill = true);

    /// A new buffer of this kind and of `size` bytes: those of this one from `offset` on, then zeros.
    virtual RCPtr<LIBuffer> Clone(std::size_t size, std::size_t offset = 0) const = 0;

    ConstRCPtr<LRefCountedObject> CreateCopy() const override = 0;
};

} // namespace Kio
