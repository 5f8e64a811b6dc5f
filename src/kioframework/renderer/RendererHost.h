#pragma once

#include "kioframework/utilities/storage/String.h"

namespace Kio {

/// What renderers need of the application. The object made last is the host for as long as it lives.
class RendererHost {
public:
    RendererHost(const RendererHost&) = delete;
    RendererHost& operator=(const RendererHost&) = delete;

    /// Null when there is none.
    static RendererHost* Find() { return Current(); }

    /// The face to use in place of one that is not installed.
    virtual String GetDefaultFontFace() const = 0;
    /// Tells the user that OpenGL cannot be used. `messageKey` names one of the framework's texts.
    virtual void ShowOpenGLError(const String& messageKey) = 0;

protected:
    RendererHost() { Current() = this; }

    ~RendererHost()
    {
        if (Current() == this)
            Current() = nullptr;
    }

private:
    static RendererHost*& Current()
    {
        static RendererHost* host = nullptr;
        return host;
    }
};

} // namespace Kio
