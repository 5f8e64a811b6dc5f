#pragma once

#include "platform/window/Dialogs.h"

#include <cstdint>

namespace Kio {

/// The standard results of dialogs and message boxes: Ok is 1, Cancel 2, and so on.
using Platform::Answer;

/// A main control that decides for itself what the close box of its window does.
class IDialog {
public:
    virtual ~IDialog() = default;

    /// Closes the window with this result, unless a listener objects.
    virtual void EndDialog(std::int32_t result) = 0;
};

} // namespace Kio
