/*
 * Loads, shares, tints and copies images. A bitmap is either a root, which owns the pixels and the
 * handle, or a view that refers to a root, so pixel access combines the root's image with the
 * view's source rectangle. A load turns the name into a key and looks it up in the registry;
 * failing that, it takes the image decoded ahead or decodes it on the spot, then registers the new
 * root until Detach. The registry and the handle counter have no lock; only Decode runs on other
 * threads.
 */
#include "kioframework/utilities/graphics/Bitmap.h"

#include "kioframework/files/File.h"
#include "kioframework/objectbase/Exception.h"
#include "kioframework/utilities/graphics/BitmapData.h"
#include "kioframework/utilities/graphics/Colorizer.h"
#include "kioframework/utilities/graphics/PixelConversion.h"
#include "platform/graphics/Png.h"
#include "platform/system/Resources.h"

#include <future>
#include <map>

namespace Kio {

namespace {

using Platform::Channels;

constexpr std::wstring_view kResourcePrefix = L"::";
constexpr std::string_view kResourceType = "GDIPLUS";

/// The loaded bitmaps by key; each entry is an internal reference.
struct Registry {
    std::map<String, RCPtr<LBitmap>> bitmaps;
    /// Images that other threads are decoding, by key.
    std::map<String, std::future<std::optional<Platform::Image>>> decoding;

    static Registry& Get()
    {
        static Registry registry;
        return registry;
    }

    /// A bitmap that another static still holds at exit must not come back here to detach itself.
    ~Registry()
    {
        for (const auto& [key, bitmap] : bitmaps)
            bitmap->AddToRefCount(-1);
    }
};

std::int32_t NextHandle()
{
    // Handles start at 1. A view keeps 0 in its own field, because GetHandle reads the root's.
    static std::int32_t last = 0;
    return ++last;
}

/// File names keep their case, because here it tells files apart.
String MakeRegistryKey(const String& name)
{
    // Decode also looks resources up in upper case, so "::knob.png" and "::Knob.png" share one
    // entry.
    if (name.StartsWith(kResourcePrefix))
        return name.ToUpper();
    // Resolving links and dot segments gives one key to different spellings of a path. This fails
    // for a file that does not exist, and the name itself is then the key.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::canonical(File::ToPath(name), error);
    return error ? name : File::FromPath(path);
}

// DecodeAhead runs this on other threads, so it must touch neither the registry nor a bitmap.
std::optional<Platform::Image> Decode(const String& name)
{
    if (!name.StartsWith(kResourcePrefix))
        return Platform::LoadPng(File::ToPath(name));
    String resourceName = name.Mid(kResourcePrefix.size()).ToUpper();
    const auto data = Platform::FindResource(kResourceType, resourceName.ReplaceAny(L".", L'_').ToUtf8());
    return data ? Platform::DecodePng(*data) : std::nullopt;
}

Platform::PremultipliedArgb Tint(Platform::PremultipliedArgb pixel, const LColor& tint, float strength)
{
    const auto mix = [strength](unsigned channel, float target) {
        constexpr float kMax = Channels::kMax;
        // The added 0.5 makes the cast round: channel 100, target 1 and strength 0.2 give 80 + 51
        // + 0.5, hence 131.
        const float mixed = (static_cast<float>(channel) / kMax * (1 - strength) + target * strength) * kMax + 0.5f;
        // Clamping must come before the cast, which is undefined for a float that unsigned cannot
        // hold. A strength above 1 can push the mix past either end.
        return static_cast<unsigned>(std::fmin(std::fmax(mixed, 0.0f), kMax));
    };
    // The mix needs straight colours: premultiplied channels are scaled by alpha, and mixing them
    // directly could lift one above its alpha.
    const auto [alpha, red, green, blue] = Channels::Of(Platform::Unpremultiply(pixel));
    return Platform::Premultiply(
        Channels{alpha, mix(red, tint.red), mix(green, tint.green), mix(blue, tint.blue)}.Packed());
}

} // namespace

// The bounds are read before the image is moved from, because mSourceRect is declared ahead of
// mImage.
LBitmap::LBitmap(Platform::Image image)
    : mSourceRect(ToIntRect(image.Bounds())), mImage(std::move(image)), mHandle(NextHandle())
{
}

// The parent must be a root, since GetRoot climbs one level only.
LBitmap::LBitmap(RCPtr<LBitmap> parent, const LIntRect& sourceRect)
    : mSourceRect(sourceRect), mParent(std::move(parent))
{
}

RCPtr<LBitmap> LBitmap::LoadImageFile(const String& name)
{
    Registry& registry = Registry::Get();
    auto& bitmaps = registry.bitmaps;
    const String key = MakeRegistryKey(name);
    if (const auto entry = bitmaps.find(key); entry != bitmaps.end())
        return entry->second;

    std::optional<Platform::Image> image;
    if (const auto ahead = registry.decoding.find(key); ahead != registry.decoding.end()) {
        // Blocks until the decoding thread is done. A future gives its result only once, so the
        // entry goes even when decoding failed, and a later load decodes afresh.
        image = ahead->second.get();
        registry.decoding.erase(ahead);
    } else {
        image = Decode(name);
    }
    if (!image)
        return nullptr;
    RCPtr<LBitmap> bitmap = MakeRC<LBitmap>(std::move(*image));
    bitmap->mName = name;
    bitmap->mRegistryKey = key;
    bitmaps.emplace(key, bitmap);
    // Matches the reference that the map holds; Detach and the registry's destructor take it back.
    bitmap->AddToRefCount(1);
    return bitmap;
}

void LBitmap::DecodeAhead(std::span<const String> names)
{
    Registry& registry = Registry::Get();
    for (const String& name : names) {
        String key = MakeRegistryKey(name);
        // std::async copies the name, so the span need only last for this call. Its future waits
        // when destroyed, so an image that is never asked for can delay the registry's
        // destruction.
        if (!registry.bitmaps.contains(key) && !registry.decoding.contains(key))
            registry.decoding.emplace(std::move(key), std::async(std::launch::async, Decode, name));
    }
}

Result LBitmap::Detach()
{
    auto& bitmaps = Registry::Get().bitmaps;
    // The comparison with this keeps a bitmap from removing an entry that belongs to another one.
    if (const auto entry = bitmaps.find(mRegistryKey); entry != bitmaps.end() && entry->second == this) {
        AddToRefCount(-1);
        bitmaps.erase(entry);
    }
    return LRefCountedObject::Detach();
}

RCPtr<LBitmap> LBitmap::CreateFilledBitmap(const LIntPoint& size, const LColor& color)
{
    if (size.x < 1 || size.y < 1 || std::max(size.x, size.y) > Platform::Image::kMaxSide)
        ThrowRuntimeError();
    Platform::Image image(size.x, size.y);
    image.Fill(image.Bounds(), color.ToARGB());
    return MakeRC<LBitmap>(std::move(image));
}

RCPtr<LBitmap> LBitmap::CreateColorizedBitmap(const LColorizer& colorizer, float factor, const LIntPoint& size)
{
    if (size.x < 1 || size.y < 1)
        ThrowRuntimeError();
    if (colorizer.IsGradient())
        return CreateGradientFilledBitmap(size, colorizer.GetColor(), colorizer.GetEndColor(),
                                          colorizer.GetColorType() == ColorType::RadialGradient);
    // Here the factor scales opacity: alpha 0.8 and factor 0.5 fill with alpha 0.4. In
    // ApplyColorizer it scales the strength of the tint instead.
    return CreateFilledBitmap(size, colorizer.GetColor().WithAlphaScaledBy(factor));
}

RCPtr<LBitmap> LBitmap::CreateGradientFilledBitmap(const LIntPoint&, const LColor&, const LColor&, bool)
{
    ThrowDomainError();
}

RCPtr<LBitmap> LBitmap::GetColorizedBitmap(const LColorizer& colorizer, float factor, const LIntPoint& size,
                                           const LBitmap* image, const LBitmap* mask)
{
    if (image && mask)
        ThrowDomainError();
    if (!image && !mask)
        return CreateColorizedBitmap(colorizer, factor, size);
    // The clone has pixels of its own, so tinting it leaves the source and its views as they were.
    // The size plays no part here.
    RCPtr<LBitmap> copy = (image ? image : mask)->Clone();
    ApplyColorizer(copy.Get(), &colorizer, factor);
    return copy;
}

void LBitmap::ApplyColorizer(LBitmap* bitmap, const LColorizer* colorizer, float factor)
{
    if (!bitmap || !colorizer)
        ThrowRuntimeError();
    if (colorizer->IsGradient()) {
        CreateColorizedBitmap(*colorizer, factor, bitmap->GetSize()); // Reports that gradients are not supported.
        return;
    }

    LBitmap& root = bitmap->mParent ? *bitmap->mParent : *bitmap;
    const LIntRect& rect = bitmap->mSourceRect;
    // The loop below takes rows and subspans straight from the rectangle, and a subspan beyond its
    // row is undefined.
    if (rect.Intersection(root.mSourceRect) != rect)
        ThrowRuntimeError();

    const LColor& tint = colorizer->GetColor();
    for (int y = rect.y; y < rect.Bottom(); ++y) {
        for (auto& pixel : root.mImage->Row(y).subspan(rect.x, rect.width))
            pixel = Tint(pixel, tint, tint.alpha * factor);
    }
    // Caches may know the old handle for the old pixels. Set on the root, the new one reaches all
    // views of the image.
    root.mHandle = NextHandle();
}

RCPtr<LBitmap> LBitmap::CreateSubBitmap(int x, int y, int width, int height) const
{
    const LIntRect part{x, y, width, height};
    // Source rectangles are in root coordinates: part (5, 5, 8, 8) of a view at (10, 20) becomes
    // (15, 25, 8, 8).
    const LIntRect rect = part.IsEmpty() ? mSourceRect : part.Translated(mSourceRect.Origin());
    return new LBitmap(const_cast<LBitmap*>(&GetRoot()), rect);
}

LColor LBitmap::GetPixel(int x, int y) const
{
    // Moves the view's origin onto the wanted pixel: (2, 3) in a view at (10, 20) reads (12, 23).
    // A position outside the view but inside the image reads the pixel there.
    const LIntRect pixel = mSourceRect.Translated({x, y});
    return LColor(GetImage().GetPixel(pixel.x, pixel.y));
}

ConstRCPtr<LBitmapData> LBitmap::GetBitmapData() const
{
    return MakeRC<LBitmapData>(GetRoot());
}

RCPtr<LBitmap> LBitmap::Clone() const
{
    // The copy is a root with a new handle, but without a name or a place in the registry.
    return MakeRC<LBitmap>(GetImage().Copy(ToPixelRect(mSourceRect)));
}

ConstRCPtr<LRefCountedObject> LBitmap::CreateCopy() const
{
    return Clone();
}

} // namespace Kio
