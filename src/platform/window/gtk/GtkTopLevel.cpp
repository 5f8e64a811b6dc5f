/*
 * Wraps a GTK window with a canvas inside it, and passes its events on to a WindowListener. mArea
 * is the client area in device pixels, while GTK works in logical units, so lengths and positions
 * are converted at each border between the two. A frame given to Present is kept along with the
 * areas that changed. The draw handler asks the listener to paint, copies the unsent areas into
 * mScreenImage and paints that to the window. The listener may destroy the window while it paints,
 * which the drawing code has to allow for.
 */
#include "platform/window/gtk/GtkTopLevel.h"

#include "platform/graphics/Image.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

// The names are CSS cursor names, which GDK looks up in the cursor theme.
const char* NameOf(Cursor cursor)
{
    switch (cursor) {
    case Cursor::IBeam:
        return "text";
    case Cursor::Wait:
        return "wait";
    case Cursor::Cross:
        return "crosshair";
    case Cursor::UpArrow:
        return "n-resize";
    case Cursor::SizeAll:
        return "all-scroll";
    case Cursor::SizeNWSE:
        return "nwse-resize";
    case Cursor::SizeNESW:
        return "nesw-resize";
    case Cursor::SizeWE:
        return "ew-resize";
    case Cursor::SizeNS:
        return "ns-resize";
    case Cursor::NoDrop:
        return "not-allowed";
    case Cursor::Hand:
        return "pointer";
    case Cursor::AppStarting:
        return "progress";
    case Cursor::Help:
        return "help";
    case Cursor::DropMove:
        return "move";
    case Cursor::DropCopy:
        return "copy";
    case Cursor::None:
    case Cursor::Arrow:
        break;
    }
    return "default";
}

/// A window system refuses empty windows, and one that no image could cover is of no use.
PixelRect WithUsableSize(PixelRect area)
{
    // A width of 0 becomes 1, and one above Image::kMaxSide becomes that limit.
    area.width = std::clamp(area.width, 1, Image::kMaxSide);
    area.height = std::clamp(area.height, 1, Image::kMaxSide);
    return area;
}

} // namespace

GtkTopLevel::GtkTopLevel(GtkDesktop& desktop, const WindowOptions& options, WindowListener& listener)
    : mDesktop(desktop), mListener(listener), mOptions(options), mArea(WithUsableSize(options.area))
{
    gtk_container_add(GTK_CONTAINER(Native()), mCanvas);
    gtk_widget_show(mCanvas);
    // The style comes before the geometry, because the gravity it sets decides what the position
    // given to gtk_window_move refers to. The signals are connected last, so this setup does not
    // reach the listener.
    ApplyStyle();
    RequestGeometry(true, true);
    ConnectWindowSignals();
    ConnectInputSignals();
}

GtkTopLevel::~GtkTopLevel()
{
    const std::initializer_list<gpointer> senders{Native(), mCanvas, mInputMethod.get(), gdk_screen_get_default()};
    // The screen outlives this window and would otherwise call a destroyed object. Disconnecting
    // first also keeps the hiding below from reaching the handlers.
    for (const gpointer sender : senders)
        g_signal_handlers_disconnect_by_data(sender, this);
    gtk_im_context_set_client_window(mInputMethod.get(), nullptr);
    mDesktop.Forget(*this);

    // The window should vanish now, not when the program next handles events.
    gtk_widget_hide(mWindow.get());
    gdk_display_flush(gdk_display_get_default());
}

GtkWindow* GtkTopLevel::NativeOf(Window* window)
{
    // The cast is unchecked, so every Window passed here must be a GtkTopLevel. A null owner gives
    // null, which leaves the window without a parent.
    return window ? static_cast<GtkTopLevel*>(window)->Native() : nullptr;
}

void GtkTopLevel::ApplyStyle()
{
    SetTitle(mOptions.title);
    gtk_window_set_transient_for(Native(), NativeOf(mOptions.owner));
    gtk_window_set_resizable(Native(), mOptions.resizable);
    gtk_window_set_deletable(Native(), mOptions.closeBox);
    // Positions then name the client area, whatever frame the window manager puts around it.
    gtk_window_set_gravity(Native(), GDK_GRAVITY_STATIC);

    if (mOptions.kind == WindowKind::Dialog) {
        gtk_window_set_type_hint(Native(), GDK_WINDOW_TYPE_HINT_DIALOG);
    } else if (mOptions.kind == WindowKind::Splash) {
        gtk_window_set_type_hint(Native(), GDK_WINDOW_TYPE_HINT_SPLASHSCREEN);
        gtk_window_set_decorated(Native(), false);
        gtk_window_set_accept_focus(Native(), false);
        gtk_window_set_focus_on_map(Native(), false);
        // A splash window with a title may appear in the taskbar; one without a title stays out of
        // it.
        gtk_window_set_skip_taskbar_hint(Native(), mOptions.title.empty());
    }
}

void GtkTopLevel::ConnectWindowSignals()
{
    Connect<&GtkTopLevel::OnMap>(Native(), "map-event");
    Connect<&GtkTopLevel::OnUnmap>(Native(), "unmap-event");
    Connect<&GtkTopLevel::OnConfigure>(Native(), "configure-event");
    Connect<&GtkTopLevel::OnDelete, true>(Native(), "delete-event");
    Connect<&GtkTopLevel::OnAllocate>(mCanvas, "size-allocate");
    Connect<&GtkTopLevel::OnDraw, true>(mCanvas, "draw");

    // The plus sign turns the lambda into a plain function pointer, as G_CALLBACK needs. Guard
    // keeps an exception from the listener out of GTK.
    const auto onMonitorsChanged = +[](GdkScreen*, GtkTopLevel* self) {
        self->mDesktop.GetEventLoop().Guard([&] { self->mListener.OnDisplayChange(); });
    };
    g_signal_connect(gdk_screen_get_default(), "monitors-changed", G_CALLBACK(onMonitorsChanged), this);
}

// Rounds up, so that the logical size covers every pixel: at scale 2, 5 pixels give (5 + 1) / 2 =
// 3 units. Lengths must not be negative.
int GtkTopLevel::ToLogical(int length) const
{
    return (length + mDesktop.GetScale() - 1) / mDesktop.GetScale();
}

void GtkTopLevel::SetTitle(const std::string& title)
{
    gtk_window_set_title(Native(), title.c_str());
}

void GtkTopLevel::SetIcon(const Image& icon)
{
    const OwnedObject<GdkPixbuf> pixels(
        gdk_pixbuf_get_from_surface(icon.NativeSurface(), 0, 0, icon.Width(), icon.Height()));
    gtk_window_set_icon(Native(), pixels.get());
}

void GtkTopLevel::SetCursor(Cursor cursor)
{
    if (std::exchange(mCursor, cursor) != cursor)
        ApplyCursor();
}

void GtkTopLevel::ApplyCursor()
{
    // There is no GDK window until the canvas is realized. The cursor stays in mCursor, and
    // SetVisible applies it later.
    GdkWindow* canvas = gtk_widget_get_window(mCanvas);
    if (!canvas)
        return;

    GdkDisplay* display = gdk_display_get_default();
    const OwnedObject<GdkCursor> cursor(
        gdk_cursor_new_from_name(display, mDesktop.IsPointerVisible() ? NameOf(mCursor) : "none"));
    gdk_window_set_cursor(canvas, cursor.get());
    // The wait cursor comes before work that handles no events.
    gdk_display_flush(display);
}

void GtkTopLevel::SetClientArea(const PixelRect& area)
{
    // mArea takes the new area before the window system has answered. When OnAllocate and
    // OnConfigure later find the same area, they do not report it to the listener.
    const PixelRect before = std::exchange(mArea, WithUsableSize(area));
    RequestGeometry(before.x != mArea.x || before.y != mArea.y,
                    before.width != mArea.width || before.height != mArea.height);
}

void GtkTopLevel::RequestGeometry(bool move, bool resize)
{
    if (move)
        gtk_window_move(Native(), mArea.x / mDesktop.GetScale(), mArea.y / mDesktop.GetScale());
    // A window that is not resizable takes its size from what its content requests, so there the
    // canvas is given the size instead.
    if (resize && mOptions.resizable)
        gtk_window_resize(Native(), ToLogical(mArea.width), ToLogical(mArea.height));
    else if (resize)
        gtk_widget_set_size_request(mCanvas, ToLogical(mArea.width), ToLogical(mArea.height));
}

void GtkTopLevel::SetSizeLimits(PixelSize minimum, PixelSize maximum)
{
    // In a fixed window the canvas's size request is the window's actual size, which a minimum
    // would overwrite.
    if (!mOptions.resizable)
        return;

    gtk_widget_set_size_request(mCanvas, ToLogical(minimum.width), ToLogical(minimum.height));
    GdkGeometry limits{};
    limits.max_width = ToLogical(maximum.width);
    limits.max_height = ToLogical(maximum.height);
    gtk_window_set_geometry_hints(Native(), nullptr, &limits, GDK_HINT_MAX_SIZE);
}

void GtkTopLevel::SetVisible(bool visible)
{
    gtk_widget_set_visible(mWindow.get(), visible);
    if (!visible)
        return;

    // Showing the window creates the GDK windows that the input method, the window functions and
    // the cursor need, so these steps must follow it.
    gtk_im_context_set_client_window(mInputMethod.get(), gtk_widget_get_window(mCanvas));
    RestrictFunctions();
    if (mCursor != Cursor::Arrow || !mDesktop.IsPointerVisible())
        ApplyCursor();
}

void GtkTopLevel::RestrictFunctions()
{
    const int functions = GDK_FUNC_MOVE | (mOptions.resizable ? GDK_FUNC_RESIZE : 0) |
                          (mOptions.minimizeBox ? GDK_FUNC_MINIMIZE : 0) |
                          (mOptions.maximizeBox ? GDK_FUNC_MAXIMIZE : 0) | (mOptions.closeBox ? GDK_FUNC_CLOSE : 0);
    gdk_window_set_functions(gtk_widget_get_window(mWindow.get()), static_cast<GdkWMFunction>(functions));
}

bool GtkTopLevel::IsVisible() const
{
    return gtk_widget_get_visible(mWindow.get());
}

void GtkTopLevel::SetTopMost(bool topMost)
{
    gtk_window_set_keep_above(Native(), topMost);
}

void GtkTopLevel::SetModal(bool modal)
{
    gtk_window_set_modal(Native(), modal);
}

bool GtkTopLevel::AcceptsInput() const
{
    GtkWidget* grab = gtk_grab_get_current();
    // A grab sends the input to one widget. This window still gets input if the grabbing widget
    // lies inside it.
    return !grab || gtk_widget_get_toplevel(grab) == mWindow.get();
}

void GtkTopLevel::Activate()
{
    if (!IsVisible())
        return;

    gtk_window_present(Native());
    // Whatever keeps the input from this window comes to the front with it.
    if (!AcceptsInput())
        gtk_window_present(GTK_WINDOW(gtk_widget_get_toplevel(gtk_grab_get_current())));
}

void GtkTopLevel::Invalidate(const PixelRect& area)
{
    // GTK may be used on the UI thread alone, so other threads post the call. If the window is
    // gone by the time it runs, the weak pointer is empty and nothing happens. The window must
    // still exist while Invalidate itself is called.
    if (!mDesktop.GetEventLoop().IsUiThread()) {
        mDesktop.GetEventLoop().Post([alive = std::weak_ptr(mAlive), area] {
            if (const auto self = alive.lock())
                (*self)->Invalidate(area);
        });
        return;
    }

    // The near edge rounds down and the far edge up. At scale 2, pixels 3 to 7 give units 1 to 4,
    // a width of 3 that covers the whole area.
    const int left = area.x / mDesktop.GetScale();
    const int top = area.y / mDesktop.GetScale();
    gtk_widget_queue_draw_area(mCanvas, left, top, ToLogical(area.x + area.width) - left,
                               ToLogical(area.y + area.height) - top);
}

void GtkTopLevel::PaintNow()
{
    // A listener that calls this from within OnPaint must not start a second paint.
    if (mDrawing || !IsVisible())
        return;

    if (!mOnScreen) {
        // The window manager has yet to put the window up. It is told to now, and meanwhile the frame is drawn and
        // made ready to show.
        gdk_display_flush(gdk_display_get_default());
        // No GTK code lies between this call and the caller, so an exception may pass straight
        // through without Guard.
        mListener.OnPaint();
        UpdateScreenImage();
        return;
    }

    // Fetched before painting, because OnPaint may destroy this window, and mDesktop could not be
    // read afterwards.
    GtkEventLoop& loop = mDesktop.GetEventLoop();
    // GTK offers no other way to paint ahead of its frame clock.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gdk_window_process_updates(gtk_widget_get_window(mWindow.get()), true);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gdk_display_flush(gdk_display_get_default());
    // An exception from OnPaint was kept by Guard in OnDraw. It reaches the caller here instead of
    // at the next event.
    loop.RethrowFailure();
}

void GtkTopLevel::Present(std::shared_ptr<const Image> frame, std::span<const PixelRect> changed)
{
    // Past a few areas, one that covers the frame costs less to copy.
    constexpr std::size_t kMaxUnsentAreas = 64;
    // Another image object makes the whole frame unsent, as its areas say nothing about what
    // differs from the old one. So does passing the limit: 60 waiting areas and 5 new ones make
    // 65, which are replaced by the frame's bounds.
    if (!frame)
        mUnsent.clear();
    else if (frame != mFrame || mUnsent.size() + changed.size() > kMaxUnsentAreas)
        mUnsent.assign(1, frame->Bounds());
    else
        mUnsent.insert(mUnsent.end(), changed.begin(), changed.end());
    mFrame = std::move(frame);
    // What a paint draws was invalidated before, and so is exposed already.
    if (mDrawing)
        return;
    for (const PixelRect& area : changed)
        Invalidate(area);
}

void GtkTopLevel::OnDraw(cairo_t* context)
{
    const std::weak_ptr alive = mAlive;
    mDrawing = true;
    mDesktop.GetEventLoop().Guard([&] { mListener.OnPaint(); });
    // The listener destroyed the window, so no member may be touched from here on.
    if (alive.expired())
        return;

    // Reached even when OnPaint throws, since Guard swallows the exception. Otherwise PaintNow and
    // the invalidation in Present would stay switched off.
    mDrawing = false;
    if (mFrame)
        ShowFrame(context);
}

void GtkTopLevel::ShowFrame(cairo_t* context)
{
    if (!UpdateScreenImage()) {
        PaintFrame(context);
        return;
    }
    cairo_set_source_surface(context, mScreenImage.get(), 0, 0);
    cairo_paint(context);
}

void GtkTopLevel::PaintFrame(cairo_t* context) const
{
    // Seen without their alpha, the pixels go to the screen as a plain copy.
    const Owned<cairo_surface_t, cairo_surface_destroy> opaque(
        cairo_image_surface_create_for_data(cairo_image_surface_get_data(mFrame->NativeSurface()), CAIRO_FORMAT_RGB24,
                                            mFrame->Width(), mFrame->Height(), mFrame->Stride()));
    // Maps one pixel of the frame to one of the screen: at scale 2, a frame 200 pixels wide covers
    // 100 units.
    cairo_surface_set_device_scale(opaque.get(), mDesktop.GetScale(), mDesktop.GetScale());
    cairo_set_source_surface(context, opaque.get(), 0, 0);
    cairo_paint(context);
    // The context still refers to this surface as its source. Finishing it ends its use of the
    // frame's pixels, which may be freed sooner than the context.
    cairo_surface_finish(opaque.get());
}

// Brings mScreenImage up to date with the frame, copying just the unsent areas. On false,
// ShowFrame paints from the frame itself.
bool GtkTopLevel::UpdateScreenImage()
{
    GdkWindow* window = gtk_widget_get_window(mCanvas);
    if (!mFrame || !window)
        return false;

    const PixelSize size{mFrame->Width(), mFrame->Height()};
    if (!mScreenImage || mScreenImageSize != size) {
        mScreenImage.reset(gdk_window_create_similar_image_surface(window, CAIRO_FORMAT_RGB24, size.width, size.height,
                                                                   mDesktop.GetScale()));
        mScreenImageSize = size;
        // A new surface holds nothing of the frame yet, so all of it has to be copied, whatever
        // was waiting.
        mUnsent.assign(1, mFrame->Bounds());
        if (cairo_surface_status(mScreenImage.get()) != CAIRO_STATUS_SUCCESS) {
            // Dropped so that the next paint tries again to create it.
            mScreenImage.reset();
            return false;
        }
    }
    if (mUnsent.empty())
        return true;

    // A double keeps half units: at scale 2, pixel 3 lies at 1.5, where integer division would
    // give 1 and shift the area.
    const double scale = mDesktop.GetScale();
    const Owned<cairo_t, cairo_destroy> context(cairo_create(mScreenImage.get()));
    for (const PixelRect& area : mUnsent)
        cairo_rectangle(context.get(), area.x / scale, area.y / scale, area.width / scale, area.height / scale);
    cairo_clip(context.get());
    PaintFrame(context.get());
    // Emptied after the copy, so that areas stay waiting when an earlier return skips it.
    mUnsent.clear();
    return true;
}

void GtkTopLevel::OnMap(GdkEvent*)
{
    // Set by the map event rather than by SetVisible, since the window may appear some time after
    // it was asked to. PaintNow chooses its way of painting by this.
    mOnScreen = true;
}

void GtkTopLevel::OnUnmap(GdkEvent*)
{
    mOnScreen = false;
}

void GtkTopLevel::OnAllocate(GdkRectangle* allocation)
{
    // Compared in logical units, because rounding loses odd pixels. At scale 2 a width of 5 is
    // allocated as 3 units; converting that back would give 6 and report a change that nobody
    // made.
    if (allocation->width == ToLogical(mArea.width) && allocation->height == ToLogical(mArea.height))
        return;

    mArea.width = allocation->width * mDesktop.GetScale();
    mArea.height = allocation->height * mDesktop.GetScale();
    mListener.OnSize({mArea.width, mArea.height});
}

void GtkTopLevel::OnConfigure(GdkEvent*)
{
    if (!mDesktop.HasGlobalPositions() || !gtk_widget_get_mapped(mCanvas))
        return;

    PixelPoint origin;
    // Asks for the canvas's origin rather than the window's, as mArea describes the client area
    // without the frame.
    gdk_window_get_origin(gtk_widget_get_window(mCanvas), &origin.x, &origin.y);
    origin = {origin.x * mDesktop.GetScale(), origin.y * mDesktop.GetScale()};
    // Configure events also arrive when just the size changes, which is not a move.
    if (origin == PixelPoint{mArea.x, mArea.y})
        return;

    mArea.x = origin.x;
    mArea.y = origin.y;
    mListener.OnMove();
}

void GtkTopLevel::OnDelete(GdkEvent*)
{
    // This method neither hides nor destroys the window; it hands the request to the listener.
    mListener.OnCloseRequest();
}

} // namespace Platform
