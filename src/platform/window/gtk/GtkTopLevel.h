#pragma once

#include "platform/window/Window.h"
#include "platform/window/gtk/GtkDesktop.h"
#include "platform/window/gtk/Owned.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// A GTK window whose client area is one drawing area.
class GtkTopLevel final : public Window {
public:
    GtkTopLevel(GtkDesktop& desktop, const WindowOptions& options, WindowListener& listener);
    ~GtkTopLevel() override;

    GtkTopLevel(const GtkTopLevel&) = delete;
    GtkTopLevel& operator=(const GtkTopLevel&) = delete;

    /// Null for no window.
    static GtkWindow* NativeOf(Window* window);

    void Present(std::shared_ptr<const Image> frame, std::span<const PixelRect> changed) override;
    void SetTitle(const std::string& title) override;
    void SetIcon(const Image& icon) override;
    void SetCursor(Cursor cursor) override;
    PixelRect GetClientArea() const override { return mArea; }
    void SetClientArea(const PixelRect& area) override;
    void SetSizeLimits(PixelSize minimum, PixelSize maximum) override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    void SetTopMost(bool topMost) override;
    void SetModal(bool modal) override;
    bool AcceptsInput() const override;
    void Activate() override;
    void Invalidate(const PixelRect& area) override;
    void PaintNow() override;

    /// Shows the window's cursor, or none while the desktop hides the pointer.
    void ApplyCursor();

private:
    /// The press that a second one may turn into a double click.
    struct FirstClick {
        guint button;
        guint32 time;
        double x;
        double y;
    };

    /// Has a signal call `Handler`, without letting exceptions through, and stops its further handling or not.
    template <auto Handler, bool Consume, typename Argument>
    static gboolean Dispatch(gpointer /*sender*/, Argument argument, GtkTopLevel* self)
    {
        self->mDesktop.GetEventLoop().Guard([&] { (self->*Handler)(argument); });
        return Consume;
    }

    template <auto Handler, bool Consume = false>
    void Connect(gpointer sender, const char* signal)
    {
        [&]<typename Argument>(void (GtkTopLevel::*)(Argument)) {
            g_signal_connect(sender, signal, G_CALLBACK((Dispatch<Handler, Consume, Argument>)), this);
        }(Handler);
    }

    GtkWindow* Native() const { return GTK_WINDOW(mWindow.get()); }
    /// The number of GTK's pixels that cover a length.
    int ToLogical(int length) const;
    void ApplyStyle();
    void ConnectWindowSignals();
    void RequestGeometry(bool move, bool resize);
    void RestrictFunctions();
    void ShowFrame(cairo_t* context);
    void PaintFrame(cairo_t* context) const;
    /// Brings the screen's copy of the frame up to date. False when there is no memory for one.
    bool UpdateScreenImage();

    void OnMap(GdkEvent* event);
    void OnUnmap(GdkEvent* event);
    void OnDraw(cairo_t* context);
    void OnAllocate(GdkRectangle* allocation);
    void OnConfigure(GdkEvent* event);
    void OnDelete(GdkEvent* event);

    // GtkTopLevelInput.cpp
    void ConnectInputSignals();
    PixelPoint ToClient(double x, double y) const;
    Modifiers NoteModifiers(guint state);
    bool CompletesDoubleClick(const GdkEventButton& event);
    void SendCharacters(const std::u32string& text);
    void LoseCapture();

    void OnFocusIn(GdkEvent* event);
    void OnFocusOut(GdkEvent* event);
    void OnButton(GdkEventButton* event);
    void OnMotion(GdkEventMotion* event);
    void OnEnter(GdkEventCrossing* event);
    void OnLeave(GdkEventCrossing* event);
    void OnScroll(GdkEventScroll* event);
    void OnGrabBroken(GdkEvent* event);
    void OnGrabNotify(gboolean uncovered);
    void OnKeyPress(GdkEventKey* event);
    void OnKeyRelease(GdkEventKey* event);
    void OnTextCommitted(const char* text);

    GtkDesktop& mDesktop;
    WindowListener& mListener;
    const WindowOptions mOptions;
    /// Lets a handler find out that the listener has destroyed the window.
    const std::shared_ptr<GtkTopLevel*> mAlive = std::make_shared<GtkTopLevel*>(this);

    const OwnedTopLevel mWindow{gtk_window_new(GTK_WINDOW_TOPLEVEL)};
    GtkWidget* const mCanvas = gtk_drawing_area_new();
    const OwnedObject<GtkIMContext> mInputMethod{gtk_im_multicontext_new()};

    PixelRect mArea;
    std::shared_ptr<const Image> mFrame;
    /// The frame as it goes to the screen, in memory that the display server shares when it runs on this machine.
    Owned<cairo_surface_t, cairo_surface_destroy> mScreenImage;
    PixelSize mScreenImageSize;
    /// Where the frame has changed since the screen's copy was brought up to date.
    std::vector<PixelRect> mUnsent;
    Cursor mCursor = Cursor::Arrow;
    bool mOnScreen = false;
    bool mDrawing = false;

    MouseButtons mButtons = 0;
    std::optional<FirstClick> mFirstClick;
    /// Collects what the input method commits while it looks at a key press.
    std::optional<std::u32string> mTyped;
};

} // namespace Platform
