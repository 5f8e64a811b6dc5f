#pragma once

namespace Platform {

/// The shapes of the pointer. `None` stands for "no cursor chosen"; a window shows the arrow for it.
enum class Cursor {
    None,
    Arrow,
    IBeam,
    Wait,
    Cross,
    UpArrow,
    SizeAll,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS,
    NoDrop,
    Hand,
    AppStarting,
    Help,
    DropMove,
    DropCopy,
};

} // namespace Platform
