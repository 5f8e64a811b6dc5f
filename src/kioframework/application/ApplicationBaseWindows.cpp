#include "kioframework/application/ApplicationBase.h"
#include "kioframework/application/OSWindow.h"
#include "kioframework/controlbase/Control.h"
#include "kioframework/objectbase/Exception.h"
#include "kioframework/objectbase/ScopeExit.h"
#include "kioframework/renderer/Renderer.h"
#include "kioframework/utilities/graphics/Bitmap.h"
#include "kioframework/utilities/graphics/PixelConversion.h"
#include "kioframework/utilities/storage/StringArray.h"
#include "platform/window/Desktop.h"

#include <algorithm>

namespace Kio {
namespace {

bool IsResizable(const Layout& layout)
{
    const auto onBothAxes = [&](auto holds) { return holds(layout.x) && holds(layout.y); };
    const bool hasNoMinimum =
        onBothAxes([](const AxisLayout& axis) { return axis.minimum.relative == 0 && axis.minimum.absolute == 0; });
    const bool hasOneSize = onBothAxes([](const AxisLayout& axis) { return axis.minimum == axis.maximum; });
    const bool followsChildren = onBothAxes([](const AxisLayout& axis) {
        return axis.minimum.reference != LimitReference::Self && axis.maximum.reference != LimitReference::Self;
    });
    return !hasNoMinimum && !hasOneSize && !followsChildren;
}

bool HasNoMaximum(const AxisLayout& axis)
{
    return axis.maximum.reference == LimitReference::Self && axis.maximum.absolute == 0;
}

LIntRect AbsoluteRectOf(const Layout& layout)
{
    return LRect{std::trunc(layout.x.position.absolute), std::trunc(layout.y.position.absolute),
                 std::trunc(layout.x.size.absolute), std::trunc(layout.y.size.absolute)}
        .ToIntRect();
}

/// Moves a rectangle into `bounds`; one that is too large keeps its top left corner in view.
LIntRect MovedInto(LIntRect rect, const LIntRect& bounds)
{
    rect.x = std::max(bounds.x, std::min(rect.x, bounds.Right() - rect.width));
    rect.y = std::max(bounds.y, std::min(rect.y, bounds.Bottom() - rect.height));
    return rect;
}

} // namespace

RCPtr<OSWindow> LApplicationBase::CreateNativeWindow(const Platform::WindowOptions& options) const
{
    const RCPtr<LBitmap> icon = LoadIcon();
    RCPtr<OSWindow> window = OSWindow::Create(options);
    if (icon)
        window->GetHandle()->SetIcon(icon->GetImage());
    return window;
}

// The main window

Result LApplicationBase::CreateMainWindow(RendererKind kind)
{
    const RCPtr<LControlDescriptor> descriptor = FindControlDescriptor(GetMainControlName());
    if (!descriptor)
        ThrowNullPointer("Invalid Control Name");

    const Layout& layout = *descriptor->layout;
    const bool resizable = IsResizable(layout);
    const RCPtr<OSWindow> window = CreateNativeWindow({
        .title = GetCompanyName().ToUtf8(),
        .area = ToPixelRect(LoadMainWindowPlacement(AbsoluteRectOf(layout), resizable)),
        .resizable = resizable,
        .minimizeBox = true,
        .maximizeBox = resizable && HasNoMaximum(layout.x) && HasNoMaximum(layout.y),
    });

    // Without a root window nothing else would ever close it.
    const ScopeExit discardIfEmpty([&] {
        if (!window->GetRootWindow())
            window->DestroyWindow();
    });
    const Result result = window->CreateRenderer(kind);
    if (Succeeded(result))
        mMainWindow = window;
    return result;
}

String LApplicationBase::GetPlacementKey() const
{
    return GetMainWindowClassName() + L"/WP";
}

void LApplicationBase::SaveMainWindowPlacement(const LIntRect& clientRect)
{
    if (const IniFileHandle file = GetSettingsFile(SettingsFileKind::User)) {
        const auto& [x, y, width, height] = clientRect;
        GetSettings().SetIniValueStr(file, GetPlacementKey(), String::Format(L"%d,%d,%d,%d", x, y, width, height));
    }
}

LIntRect LApplicationBase::LoadMainWindowPlacement(const LIntRect& fromSkin, bool resizable)
{
    String text;
    if (const IniFileHandle file = GetSettingsFile(SettingsFileKind::User))
        GetSettings().GetIniValueStr(file, GetPlacementKey(), {}, text);

    LIntRect rect = fromSkin;
    const LIntRect screen = ToIntRect(GetDesktop().GetScreenArea());
    constexpr std::size_t kFieldCount = 4;
    if (const StringArray fields = SplitString(text, L","); fields.GetCount() == kFieldCount) {
        const LIntRect saved{fields[0].ToInt(), fields[1].ToInt(), fields[2].ToInt(), fields[3].ToInt()};
        // A window of fixed size may have been saved under a skin of another size.
        rect = LIntRect::FromOriginAndSize(saved.Origin(), (resizable && !saved.IsEmpty() ? saved : fromSkin).Size());
    }
    if (resizable) {
        rect.width = std::min(rect.width, screen.width);
        rect.height = std::min(rect.height, screen.height);
    }
    return MovedInto(rect, screen);
}

// Further windows

Result LApplicationBase::RunModalWindow(const RCPtr<LControl>& control, bool systemMenu)
{
    const Result index = CreateRootWindow(control, true, {.systemMenu = systemMenu});
    if (Failed(index))
        return E_FAIL;
    return GetRootWindows()[static_cast<std::size_t>(index)]->GetWindowServices()->RunModal();
}

Result LApplicationBase::OpenWindow(const RCPtr<LControl>& control, const WindowBoxes& boxes)
{
    return CreateRootWindow(control, false, boxes);
}

Result LApplicationBase::CreateRootWindow(const RCPtr<LControl>& control, bool modal, const WindowBoxes& boxes)
{
    const RCPtr<LRootWindow> owner = GetActiveOrMainRootWindow();
    if (!control || control->GetParent() || !owner)
        return E_FAIL;
    if (!modal && !control->GetDescriptor())
        ThrowNullPointer("Control descriptor is null");

    const LIntRect area = control->GetRect().ToIntRect().Translated(owner->GetClientRect().Origin());
    const RCPtr<OSWindow> window = CreateNativeWindow({
        .kind = modal ? Platform::WindowKind::Dialog : Platform::WindowKind::Normal,
        .title = control->GetText().ToUtf8(),
        .area = ToPixelRect(MovedInto(area, GetDesktopAreaAround(owner->GetClientRect()))),
        .owner = modal ? GetOwnerWindow() : nullptr,
        .resizable = !modal && IsResizable(*control->GetDescriptor()->layout),
        .closeBox = boxes.systemMenu || boxes.minimize || boxes.maximize,
        .minimizeBox = boxes.minimize,
        .maximizeBox = boxes.maximize,
    });
    if (Failed(window->AttachRenderer(owner->GetRenderer()))) {
        window->DestroyWindow();
        return E_FAIL;
    }

    const auto index = static_cast<Result>(GetRootWindows().size() - 1);
    // A control that has had a window before was hidden when that closed.
    control->SetVisible(true);
    window->GetRootWindow()->SetMainControl(control);
    return index;
}

LIntRect LApplicationBase::GetDesktopAreaAround(const LIntRect& window) const
{
    // The work area is that of the main screen, to which the dialog of a window elsewhere must not be dragged.
    const LIntRect workArea = GetWorkArea();
    const LIntPoint center{window.x + window.width / 2, window.y + window.height / 2};
    return workArea.Contains(center) ? workArea : ToIntRect(GetDesktop().GetScreenArea());
}

} // namespace Kio
