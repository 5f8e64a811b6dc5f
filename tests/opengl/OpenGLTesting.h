#pragma once

#include "kioframework/renderer/opengl/OpenGL.h"
#include "support/rendering/Sketchpad.h"

#include <gmock/gmock.h>

namespace Testing {

inline constexpr Kio::RendererKind kOpenGL = Kio::RendererKind::OpenGL;

/// How many textures and display lists the current context has.
struct GLObjects {
    int textures = 0;
    int lists = 0;

    static GLObjects Count();

    bool operator==(const GLObjects&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, const GLObjects& objects)
    {
        return stream << objects.textures << " textures and " << objects.lists << " lists";
    }
};

/// Those of the pad's context, after a frame with this drawing.
GLObjects CountAfter(
    Sketchpad& pad, const Sketchpad::Drawing& drawing = [](Kio::LRenderer&) {});

} // namespace Testing
