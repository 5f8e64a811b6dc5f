#pragma once

#include "kioframework/objectbase/RCPtr.h"
#include "kioframework/utilities/storage/Geometry.h"

namespace Kio {

/// An area that travels with a drawing state. No renderer masks its drawing with it.
class LStencil final : public LRefCountedObject {
public:
    explicit LStencil(const LIntPoint& size) : mSize(size) {}

    static RCPtr<LStencil> Create(const LIntPoint& size) { return MakeRC<LStencil>(size); }

    const LIntPoint& GetSize() const { return mSize; }
    LIntRect GetRect() const { return LIntRect::FromOriginAndSize({}, mSize); }

private:
    LIntPoint mSize;
};

} // namespace Kio
