#pragma once

#include "kioframework/utilities/graphics/Color.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glu.h>

namespace Kio {

/// OpenGL's errors are not reported: what fails is simply not drawn.
inline void DrainGLErrors()
{
    // A lost context reports an error for ever.
    constexpr int kMaxErrorFlags = 16;
    for (int drained = 0; drained < kMaxErrorFlags && glGetError() != GL_NO_ERROR;)
        ++drained;
}

// Surfaces hold premultiplied pixels, as images do, whichever kind of alpha is blended onto them.

/// For shapes and text.
inline void UseGLColor(const LColor& color)
{
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(color.red, color.green, color.blue, color.alpha);
}

/// For textures made from images.
inline void UseGLImageColors()
{
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 1, 1, 1);
}

} // namespace Kio
