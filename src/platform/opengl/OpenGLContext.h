#pragma once

#include "platform/graphics/Pixels.h"

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>

namespace Platform {

class Image;

/// The driver refused a step on the way to drawing.
class OpenGLError : public std::runtime_error {
public:
    enum class Step { ChooseFormat, CreateContext, CreateSurface, MakeCurrent };

    explicit OpenGLError(Step step);

    [[nodiscard]] Step GetStep() const { return mStep; }

private:
    Step mStep;
};

/// An OpenGL context with the fixed-function pipeline. It draws off screen and needs no display. The driver is loaded
/// when the first context is made. All contexts belong to one thread.
class OpenGLContext : public std::enable_shared_from_this<OpenGLContext> {
public:
    /// Throws an OpenGLError.
    [[nodiscard]] static std::shared_ptr<OpenGLContext> Create();
    ~OpenGLContext();

    OpenGLContext(const OpenGLContext&) = delete;
    OpenGLContext& operator=(const OpenGLContext&) = delete;

    /// The context that OpenGL calls go to, or null.
    [[nodiscard]] static std::shared_ptr<OpenGLContext> GetCurrent();
    /// Leaves no context current.
    static void ReleaseCurrent();

    /// Does work that needs no surface. If this context has to be made current for it, none is current afterwards.
    /// False, without the work, when the driver refuses.
    bool Run(const std::function<void()>& work);

private:
    friend class OpenGLSurface;

    OpenGLContext() = default;

    [[nodiscard]] void* CreateSurface(PixelSize size) const;
    [[nodiscard]] bool MakeCurrent(void* surface);

    void* mConfig = nullptr;
    void* mContext = nullptr;
    void* mIdleSurface = nullptr; ///< Not every driver lets a context be current without a surface.
};

/// What a context draws on: 8 bits each of red, green, blue, alpha and stencil, undefined at first and kept from then
/// on. It keeps its context alive.
class OpenGLSurface {
public:
    /// Throws an OpenGLError.
    OpenGLSurface(std::shared_ptr<OpenGLContext> context, PixelSize size);
    ~OpenGLSurface();

    OpenGLSurface(const OpenGLSurface&) = delete;
    OpenGLSurface& operator=(const OpenGLSurface&) = delete;

    [[nodiscard]] PixelRect Bounds() const { return {0, 0, mSize.width, mSize.height}; }
    /// The same pixels as OpenGL counts them, from the bottom.
    [[nodiscard]] PixelRect Flip(const PixelRect& area) const;

    [[nodiscard]] bool IsCurrent() const;
    /// Throws an OpenGLError.
    void MakeCurrent();

    /// Copies these areas of the surface, which must be current and hold premultiplied pixels, to the same places of
    /// the image.
    void ReadInto(Image& image, std::span<const PixelRect> areas) const;

private:
    std::shared_ptr<OpenGLContext> mContext;
    PixelSize mSize;
    void* mSurface;
};

} // namespace Platform
