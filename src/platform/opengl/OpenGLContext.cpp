/*
 * Draws off screen through EGL pbuffers on one display shared by the whole process. `Create`
 * chooses a format, makes the context and gives it a 1x1 idle surface, which `Run` uses when the
 * context is not already current. An `OpenGLSurface` becomes current through its context, is drawn
 * on, and is then copied into an image by `ReadInto`. `currentContext` mirrors what EGL has
 * current and has no lock, so these calls must stay on one thread.
 */
#include "platform/opengl/OpenGLContext.h"

#include "platform/graphics/Image.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <cairo.h>

#include <string>
#include <vector>

namespace Platform {

namespace {

// Not an owner: the destructor of a context clears this if it points there, so `GetCurrent` does
// not meet a dead object.
constinit OpenGLContext* currentContext = nullptr;

std::string Describe(OpenGLError::Step step)
{
    switch (step) {
    case OpenGLError::Step::ChooseFormat:
        return "OpenGL offers no suitable pixel format";
    case OpenGLError::Step::CreateContext:
        return "The OpenGL context could not be created";
    case OpenGLError::Step::CreateSurface:
        return "The OpenGL surface could not be created";
    default:
        return "The OpenGL context could not be activated";
    }
}

EGLDisplay OpenDisplay()
{
    // `eglInitialize` also fails for a missing display, so both lookups can be passed in
    // unchecked. The surfaceless platform is tried first because it needs no window system.
    const auto start = [](EGLDisplay display) { return eglInitialize(display, nullptr, nullptr) ? display : nullptr; };
    EGLDisplay surfaceless = start(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr));
    return surfaceless ? surfaceless : start(eglGetDisplay(EGL_DEFAULT_DISPLAY));
}

/// Open until the process ends, since closing it would unload the driver. Null when there is no driver.
EGLDisplay SharedDisplay()
{
    // Opened once; a failure is remembered too, so later calls do not try again.
    static const EGLDisplay display = OpenDisplay();
    return display;
}

EGLConfig ChooseConfig()
{
    constexpr EGLint kBits = 8;
    // The sizes are minimums, and `EGL_NONE` ends the list.
    constexpr EGLint kWanted[] = {EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT, //
                                  EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_BIT, //
                                  EGL_RED_SIZE,
                                  kBits, //
                                  EGL_GREEN_SIZE,
                                  kBits, //
                                  EGL_BLUE_SIZE,
                                  kBits, //
                                  EGL_ALPHA_SIZE,
                                  kBits, //
                                  EGL_STENCIL_SIZE,
                                  kBits, //
                                  EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // EGL reports success even when no configuration matches, hence the check of the count. A null
    // display fails here as well, so a missing driver shows up as `ChooseFormat`.
    if (!eglChooseConfig(SharedDisplay(), kWanted, &config, 1, &count) || count == 0)
        throw OpenGLError(OpenGLError::Step::ChooseFormat);
    return config;
}

} // namespace

OpenGLError::OpenGLError(Step step) : std::runtime_error(Describe(step)), mStep(step) {}

std::shared_ptr<OpenGLContext> OpenGLContext::Create()
{
    std::shared_ptr<OpenGLContext> context(new OpenGLContext);
    context->mConfig = ChooseConfig();
    // Without a version, the context is of the compatibility profile.
    if (eglBindAPI(EGL_OPENGL_API))
        context->mContext = eglCreateContext(SharedDisplay(), context->mConfig, EGL_NO_CONTEXT, nullptr);
    // Still null if binding the API failed, so both failures end here. The destructor copes with
    // the half-built object, as it skips handles that are null.
    if (!context->mContext)
        throw OpenGLError(OpenGLError::Step::CreateContext);
    context->mIdleSurface = context->CreateSurface({1, 1});
    return context;
}

OpenGLContext::~OpenGLContext()
{
    // EGL puts off destroying a context that is current, so it is released first.
    if (currentContext == this)
        ReleaseCurrent();
    if (mIdleSurface)
        eglDestroySurface(SharedDisplay(), mIdleSurface);
    if (mContext)
        eglDestroyContext(SharedDisplay(), mContext);
}

std::shared_ptr<OpenGLContext> OpenGLContext::GetCurrent()
{
    return currentContext ? currentContext->shared_from_this() : nullptr;
}

void OpenGLContext::ReleaseCurrent()
{
    if (currentContext)
        eglMakeCurrent(SharedDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    currentContext = nullptr;
}

bool OpenGLContext::Run(const std::function<void()>& work)
{
    // If this context is already current, the work runs with whatever surface is bound, and that
    // binding stays. Another context that was current is displaced and not restored.
    const bool wasCurrent = currentContext == this;
    if (!wasCurrent && !MakeCurrent(mIdleSurface))
        return false;
    work();
    if (!wasCurrent)
        ReleaseCurrent();
    return true;
}

void* OpenGLContext::CreateSurface(PixelSize size) const
{
    const EGLint attributes[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(SharedDisplay(), mConfig, attributes);
    if (!surface)
        throw OpenGLError(OpenGLError::Step::CreateSurface);
    return surface;
}

bool OpenGLContext::MakeCurrent(void* surface)
{
    if (!eglMakeCurrent(SharedDisplay(), surface, surface, mContext))
        return false;
    currentContext = this;
    return true;
}

// The members are initialized in the order of their declaration, so `mContext` is already set when
// it creates the surface. The context must not be null.
OpenGLSurface::OpenGLSurface(std::shared_ptr<OpenGLContext> context, PixelSize size)
    : mContext(std::move(context)), mSize(size), mSurface(mContext->CreateSurface(size))
{
}

OpenGLSurface::~OpenGLSurface()
{
    // Afterwards no context is current, even if others still share this one.
    if (IsCurrent())
        OpenGLContext::ReleaseCurrent();
    eglDestroySurface(SharedDisplay(), mSurface);
}

PixelRect OpenGLSurface::Flip(const PixelRect& area) const
{
    // With a height of 100, an area at y 10 that is 20 high starts at 100 - 10 - 20 = 70. Flipping
    // it again gives 10 back.
    return {area.x, mSize.height - area.y - area.height, area.width, area.height};
}

bool OpenGLSurface::IsCurrent() const
{
    // Asks EGL because `currentContext` tells only which context is current, not which of its
    // surfaces.
    return eglGetCurrentSurface(EGL_DRAW) == mSurface;
}

void OpenGLSurface::MakeCurrent()
{
    if (!mContext->MakeCurrent(mSurface))
        throw OpenGLError(OpenGLError::Step::MakeCurrent);
}

void OpenGLSurface::ReadInto(Image& image, std::span<const PixelRect> areas) const
{
    // Cairo must finish its pending drawing before the pixels are written behind its back, and
    // must be told of the change at the end.
    cairo_surface_flush(image.NativeSurface());
    std::vector<PremultipliedArgb> pixels;
    for (const PixelRect& wanted : areas) {
        const PixelRect area = wanted.Intersection(Bounds()).Intersection(image.Bounds());
        const auto width = static_cast<std::size_t>(area.width);
        pixels.resize(width * area.height);
        // This format and type give 32-bit words with alpha in the top byte and blue in the
        // lowest, whatever the byte order of the machine.
        glReadPixels(area.x, Flip(area).y, area.width, area.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     pixels.data());
        // OpenGL delivers the bottom row first. For an area at y 10 that is 20 high, row 0 goes to
        // image row 29 and row 19 to image row 10.
        for (int row = 0; row < area.height; ++row)
            std::copy_n(&pixels[row * width], width, &image.Row(area.y + area.height - 1 - row)[area.x]);
    }
    cairo_surface_mark_dirty(image.NativeSurface());
}

} // namespace Platform
