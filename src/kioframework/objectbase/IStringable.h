#pragma once

#include "kioframework/objectbase/Forward.h"

namespace Kio {

/// Something that has a text form.
class IStringable {
public:
    virtual String ToString() const = 0;

protected:
    ~IStringable() = default;
};

} // namespace Kio
