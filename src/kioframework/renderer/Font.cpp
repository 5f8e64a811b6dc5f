#include "kioframework/renderer/Font.h"

#include "kioframework/renderer/MeasurementRenderer.h"

namespace Kio {

namespace {

std::int32_t NextUniqueId()
{
    static std::int32_t last = 0;
    return ++last;
}

} // namespace

LFont::LFont(String face, float size, int style)
    : mFaceName(std::move(face)), mSize(size), mStyle(style), mUniqueId(NextUniqueId())
{
}

RCPtrArray<LFont>& LFont::GetFontArray()
{
    static RCPtrArray<LFont> fonts;
    return fonts;
}

ConstRCPtr<LFont> LFont::Get(const String& face, float size, int style)
{
    RCPtrArray<LFont>& fonts = GetFontArray();
    for (const RCPtr<LFont>& font : fonts) {
        if (font->mSize == size && font->mStyle == style && font->mFaceName.EqualsIgnoreCase(face))
            return font;
    }
    const RCPtr<LFont> font(new LFont(face, size, style));
    fonts.Add(font);
    return font;
}

Result LFont::Detach()
{
    RCPtrArray<LFont>& fonts = GetFontArray();
    const auto entry = std::find(fonts.begin(), fonts.end(), this);
    if (entry == fonts.end())
        return E_FAIL;
    fonts.RemoveRange(static_cast<std::uint32_t>(entry - fonts.begin()), 1);
    return S_OK;
}

const FontMetrics& LFont::GetMetrics() const
{
    if (mMetrics.lineHeight < 0)
        LMeasurementRenderer::GetCurrent().GetFontMetrics(*this, mMetrics);
    return mMetrics;
}

String LFont::ToString() const
{
    return String::Format(L"%ls, %g pt, style %d", mFaceName, mSize, mStyle);
}

} // namespace Kio
