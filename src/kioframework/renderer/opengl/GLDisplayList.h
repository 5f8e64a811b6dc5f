#pragma once

#include "kioframework/objectbase/RCPtr.h"

#include <memory>

namespace Platform {
class OpenGLContext;
}

namespace Kio {

/// A run of display lists of the context that is current when the first is recorded. That context must be current for
/// every operation but the destructor, which may run at any time. The operations give E_FAIL when the lists do not
/// exist, and E_INVALIDARG for lists beyond the count.
class LGLDisplayList final : public LRefCountedObject {
public:
    /// A count of 0 always gives the same, empty object.
    static RCPtr<LGLDisplayList> Create(std::uint32_t count);
    ~LGLDisplayList() override;

    LGLDisplayList(const LGLDisplayList&) = delete;
    LGLDisplayList& operator=(const LGLDisplayList&) = delete;

    /// The calls up to EndRecord are compiled, not carried out.
    Result BeginRecord(std::uint32_t index);
    Result EndRecord();
    Result Call(std::uint32_t first, std::uint32_t count) const;

private:
    explicit LGLDisplayList(std::uint32_t count) : mCount(count) {}

    std::shared_ptr<Platform::OpenGLContext> mContext;
    std::uint32_t mBase = 0; ///< No list has the name 0.
    std::uint32_t mCount;
};

} // namespace Kio
