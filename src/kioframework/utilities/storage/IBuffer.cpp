#include "kioframework/utilities/storage/IBuffer.h"

#include "kioframework/utilities/storage/Buffer.h"

#include <cstring>

namespace Kio {

namespace {

constexpr std::size_t kTextSlack = 128;

template <class T>
Result FillWith(IBuffer& buffer, T value, std::size_t offset, std::int32_t count)
{
    if (offset > buffer.GetSize())
        return E_INVALIDARG;
    const std::size_t room = (buffer.GetSize() - offset) / sizeof value;
    const std::size_t wanted = count < 0 ? room : static_cast<std::size_t>(count);
    if (wanted > room)
        return E_INVALIDARG;

    auto* const target = static_cast<std::byte*>(buffer.GetDataAt(offset));
    for (std::size_t i = 0; i < wanted; ++i)
        std::memcpy(target + i * sizeof value, &value, sizeof value);
    return S_OK;
}

} // namespace

void* IBuffer::GetDataAt(std::size_t offset)
{
    return const_cast<void*>(std::as_const(*this).GetDataAt(offset));
}

const void* IBuffer::GetDataAt(std::size_t offset) const
{
    return offset < GetSize() ? static_cast<const std::byte*>(GetData()) + offset : nullptr;
}

Result IBuffer::Fill(std::int8_t value, std::size_t offset, std::int32_t count)
{
    return FillWith(*this, value, offset, count);
}

Result IBuffer::Fill16(std::int16_t value, std::size_t offset, std::int32_t count)
{
    return FillWith(*this, value, offset, count);
}

RCPtr<LIBuffer> LIBuffer::Create(std::size_t size, std::size_t capacity, bool zeroFill)
{
    return LBufferT<1, kTextSlack>::Create(size, capacity, zeroFill);
}

} // namespace Kio
