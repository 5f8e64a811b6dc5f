#include "kioframework/application/OSWindow.h"

#include "kioframework/application/FrameworkApp.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/ScopedFlag.h"
#include "kioframework/notification/NotificationCenterManager.h"
#include "kioframework/objectbase/ScopeExit.h"
#include "kioframework/renderer/Renderer.h"
#include "kioframework/utilities/graphics/PixelConversion.h"
#include "platform/graphics/Image.h"
#include "platform/window/Desktop.h"

namespace Kio {

// Life

RCPtr<OSWindow> OSWindow::Create(const Platform::WindowOptions& options)
{
    const RCPtr<OSWindow> window = new OSWindow;
    window->mWindow = LFrameworkApp::Get().GetDesktop().CreateWindow(options, *window);
    window->mResizable = options.resizable;
    window->mSelf = window;
    return window;
}

OSWindow::OSWindow() = default;

OSWindow::~OSWindow() = default;

Result OSWindow::CreateRenderer(RendererKind kind)
{
    if (!mWindow)
        return E_FAIL;
    return AttachRenderer(LRenderer::Create(kind, GetClientRect(), mWindow.get()));
}

Result OSWindow::AttachRenderer(RCPtr<LRenderer> renderer)
{
    RCPtr<LRenderContextInfo> context;
    if (!mWindow || !renderer ||
        Failed(renderer->CreateRenderContextInfo(GetClientRect(), mWindow.get(), false, context)))
        return E_FAIL;

    ReleaseRootWindow();
    mRenderContext = context;
    mRootWindow = LRootWindow::Create(std::move(renderer), this);
    LFrameworkApp::Get().AddRootWindow(mRootWindow);
    return S_OK;
}

void OSWindow::ReleaseRootWindow()
{
    if (const RCPtr<LRootWindow> root = std::move(mRootWindow)) {
        root->Detach();
        LFrameworkApp::Get().RemoveRootWindow(root);
    }
    mRenderContext.Reset();
}

void OSWindow::DestroyWindow()
{
    const RCPtr<OSWindow> self = std::move(mSelf);
    if (!self)
        return;

    if (IsMainWindow())
        LFrameworkApp::Get().SaveMainWindowPlacement(GetClientRectOnScreen());
    ReleaseRootWindow();
    mWindow.reset();
    mHasFocus = false;
    mModal = false;
}

void OSWindow::OnClose()
{
    EndModal(kAborted);
}

Result OSWindow::RunModal()
{
    if (!mWindow || mInModalLoop)
        return E_FAIL;

    const RCPtr<OSWindow> self = this;
    const ScopeExit destroy([this] { DestroyWindow(); });
    mModal = mInModalLoop = true;
    mWindow->SetModal(true);
    Show(true);

    LFrameworkApp& app = LFrameworkApp::Get();
    app.GetDesktop().GetEventLoop().RunUntil([this] { return !mModal; }, app.GetModalIdleHook());
    return mModalResult;
}

void OSWindow::EndModal(Result result)
{
    if (!mInModalLoop)
        DestroyWindow();
    else if (std::exchange(mModal, false))
        mModalResult = result;
}

bool OSWindow::IsMainWindow() const
{
    return mRootWindow && mRootWindow == LFrameworkApp::Get().GetMainRootWindow();
}

// Requests from outside

void OSWindow::OnCloseRequest()
{
    if (IsMainWindow())
        LNotificationCenterManager::GetDefaultCenter()->Post(NID_APP_EXIT_REQ);
    else
        WithRootWindow([](LRootWindow& root) { root.CloseWindow(); });
}

void OSWindow::OnCopyData(const String& commandLine)
{
    if (mWindow && mWindow->AcceptsInput())
        LFrameworkApp::Get().OnInstanceText(commandLine);
}

bool OSWindow::OnPowerBroadcast(std::uint32_t event, std::intptr_t data)
{
    const bool answer = !IsMainWindow() || LFrameworkApp::Get().OnPowerEvent(event, data);
    OnDisplayChange();
    return answer;
}

void OSWindow::OnDisplayChange()
{
    WithRootWindow([](LRootWindow& root) { root.InvalidateClientArea(); });
}

// Appearance

Result OSWindow::SetTitle(const String& title)
{
    if (!mWindow)
        return E_FAIL;
    mWindow->SetTitle(title.ToUtf8());
    return S_OK;
}

bool OSWindow::Show(bool visible)
{
    if (!mWindow)
        return false;

    const bool wasVisible = mWindow->IsVisible();
    UpdateSizeLimits();
    mWindow->SetVisible(visible);
    return wasVisible;
}

Result OSWindow::BringToTop()
{
    return SetFocus();
}

Result OSWindow::SetTopMost(bool topMost)
{
    if (!mWindow)
        return E_FAIL;
    mWindow->SetTopMost(topMost);
    return S_OK;
}

// Placement

LIntRect OSWindow::GetClientRectOnScreen() const
{
    return mWindow ? ToIntRect(mWindow->GetClientArea()) : LIntRect{};
}

LIntRect OSWindow::GetClientRect() const
{
    return LIntRect::FromOriginAndSize({}, GetClientRectOnScreen().Size());
}

LIntPoint OSWindow::ScreenToClient(const LIntPoint& point) const
{
    return point.OffsetBy(-GetClientRectOnScreen().Origin().ToDouble());
}

LIntPoint OSWindow::ClientToScreen(const LIntPoint& point) const
{
    return point.OffsetBy(GetClientRectOnScreen().Origin().ToDouble());
}

void OSWindow::SetClientRect(const LIntRect& rect)
{
    // Answering a size with a request for another would start a fight with the window manager.
    if (!mWindow || mSizing)
        return;

    const LIntPoint oldSize = GetClientRect().Size();
    UpdateSizeLimits();
    mWindow->SetClientArea(ToPixelRect(rect));
    if (const LIntPoint size = GetClientRect().Size(); size != oldSize)
        OnSize({size.x, size.y});
}

void OSWindow::UpdateSizeLimits()
{
    if (!mResizable || !mRootWindow)
        return;

    LIntPoint smallest;
    LIntPoint largest{Platform::Image::kMaxSide, Platform::Image::kMaxSide};
    mRootWindow->ConstrainClientSize(smallest);
    mRootWindow->ConstrainClientSize(largest);
    mWindow->SetSizeLimits({smallest.x, smallest.y}, {largest.x, largest.y});
}

void OSWindow::OnSize(Platform::PixelSize clientSize)
{
    WithRootWindow([&](LRootWindow& root) {
        const ScopedFlag sizing(mSizing);

        mRenderContext->SetViewport({0, 0, clientSize.width, clientSize.height});
        root.RequestFullRepaint();
        root.InvalidateClientArea();
        if (const RCPtr<LControl> main = root.GetMainControl())
            main->OnLayoutChanged({clientSize.width, clientSize.height});
    });
}

void OSWindow::OnMove()
{
    WithRootWindow([this](LRootWindow& root) {
        const LIntRect area = GetClientRectOnScreen();
        if (std::exchange(mOffScreen, area.Intersection(LFrameworkApp::Get().GetWorkArea()) != area))
            root.RequestFullRepaint();
    });
}

// Painting

void OSWindow::InvalidateAll()
{
    mDrawAll = true;
    InvalidateRect(GetClientRect());
}

void OSWindow::InvalidateRect(const LIntRect& rect)
{
    if (mWindow)
        mWindow->Invalidate(ToPixelRect(rect));
}

Result OSWindow::RedrawNow()
{
    if (!mWindow)
        return E_FAIL;
    InvalidateAll();
    mWindow->PaintNow();
    return S_OK;
}

void OSWindow::OnPaint()
{
    if (mPainting) {
        InvalidateAll();
        return;
    }

    WithRootWindow([this](LRootWindow& root) {
        RectRegion region = root.TakeDirtyRegion();
        if (std::exchange(mDrawAll, false))
            region = RectRegion(GetClientRect());
        // With nothing dirty, the platform repairs the screen from the frame it has.
        if (!region.IsEmpty())
            DrawFrame(root, region);
    });
}

void OSWindow::DrawFrame(LRootWindow& root, const RectRegion& region)
{
    const ScopedFlag painting(mPainting);

    LRenderer& renderer = *root.GetRenderer();
    const RCPtr<LRenderContextInfo> context = mRenderContext;
    context->GetDirtyRegion() = region;
    renderer.RenderStart(context);
    try {
        // The renderer widens the region when it has lost the old picture.
        root.Draw(context->GetDirtyRegion());
    } catch (...) {
        renderer.RenderFinish(context);
        throw;
    }
    renderer.RenderFinish(context);
}

} // namespace Kio
