#pragma once

#include "kioframework/objectbase/IStringable.h"

namespace Kio {

/// Something whose last change can be taken back.
class IUndoable : public IStringable {
public:
    virtual void Undo() = 0;

protected:
    ~IUndoable() = default;
};

} // namespace Kio
