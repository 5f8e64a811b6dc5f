#pragma once

namespace Kio {

/// The commands that act on the selection of the control that is being edited.
enum class EditKind { Delete, Cut, Copy, Paste };

} // namespace Kio
