/*
 * Turns a text into glyph records with FreeType and hands them to a glyph processor, and reads the
 * line metrics of a font. Both jobs start by asking the shared engine for a sized face, which its
 * cache opens through FaceRequester when it does not hold it yet. For each character the processor
 * says which parts it lacks, CompleteGlyphRecord makes those, kerning and advance move the pen,
 * and RenderGlyph gets the result. A size lasts only until the next lookup, so no other font may
 * be looked up while a text is under way.
 */
#include "kioframework/renderer/fontrenderer/FreetypeFontRenderer.h"

#include "kioframework/objectbase/ScopeExit.h"
#include "kioframework/renderer/fontrenderer/FontFileInfo.h"
#include "platform/system/Folders.h"

#include <ft2build.h>
#include FT_CACHE_H
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <climits>

namespace Kio {

namespace {

constexpr FT_UInt kFreetypeDpi = 96;
// 96 / 72 is 4/3, so 12 points are 16 pixels.
constexpr double kFreetypePixelsPerPoint = kFreetypeDpi / 72.0;
/// Smoothing blurs smaller text beyond reading.
constexpr float kSmallestSmoothedSize = 8;

/// Held to a size whose glyph images still fit into memory.
double GetUsablePointSize(const LFont& font)
{
    constexpr double kLargestSize = 1536;
    // For a NaN size, fmax gives its other argument, so that also ends as 0. The upper limit of
    // 1536 points is 2048 pixels.
    return std::fmin(std::fmax(font.GetSize(), 0), kLargestSize);
}

// The cache names a face by a pointer that must not be null, while file ids start at 0.
FTC_FaceID ToFaceID(std::int32_t fileID)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<FTC_FaceID>(std::intptr_t{fileID} + 1);
}

std::int32_t ToFileID(FTC_FaceID faceID)
{
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(faceID) - 1);
}

int FloorToPixels(FT_Pos length)
{
    // The shift rounds towards minus infinity: a descender of -160 (-2.5 pixels) becomes -3, not
    // -2.
    return static_cast<int>(length >> kFontFractionBits);
}

bool ReadGlyphBox(FT_GlyphSlot slot, LIntRect& box)
{
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != FT_Err_Ok)
        return false;
    // FT_Get_Glyph made a copy that belongs to the caller, so it is released as soon as its box is
    // read.
    FT_BBox edges;
    FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &edges);
    FT_Done_Glyph(glyph);
    // FreeType's y axis points up and the box's points down, so the edges swap: yMin -3 and yMax
    // 10 give a top of -10 and a bottom of 3.
    box = LRect::FromEdges(edges.xMin, -edges.yMax, edges.xMax, -edges.yMin).ToIntRect();
    return true;
}

RCPtr<GlyphBitmap> ExpandMonochrome(const FT_Bitmap& source)
{
    constexpr unsigned kLeftmostBit = 0x80;
    const auto width = static_cast<int>(source.width);
    RCPtr<GlyphBitmap> bitmap = MakeRC<GlyphBitmap>(width, static_cast<int>(source.rows), width);
    for (int y = 0; y < bitmap->GetHeight(); ++y) {
        for (int x = 0; x < width; ++x) {
            // Eight pixels share a byte, the leftmost in the highest bit. Pixel 10 is in byte 1
            // under the mask 0x80 >> 2, which is 0x20. Rows are `pitch` bytes apart, which can be
            // more than the pixels fill.
            const unsigned bits = source.buffer[y * source.pitch + x / CHAR_BIT];
            *bitmap->GetPixelAddress(x, y) = bits & (kLeftmostBit >> x % CHAR_BIT) ? UCHAR_MAX : 0;
        }
    }
    return bitmap;
}

/// Null for a layout of pixels that is neither of the two that were asked for.
RCPtr<GlyphBitmap> CopyGlyphBitmap(const FT_Bitmap& source)
{
    // A negative pitch marks rows stored from the bottom up, which neither way of copying below
    // can follow.
    if (source.pitch < 0)
        return nullptr;
    if (source.pixel_mode == FT_PIXEL_MODE_MONO)
        return ExpandMonochrome(source);
    // One byte per pixel needs at least `width` bytes in a row. A shorter pitch means packed
    // pixels, and reading them as bytes would run past the row.
    if (source.pitch < static_cast<int>(source.width))
        return nullptr;
    return MakeRC<GlyphBitmap>(static_cast<int>(source.width), static_cast<int>(source.rows), source.pitch,
                               source.buffer);
}

bool RasterizeGlyph(FT_GlyphSlot slot, bool smoothed, GlyphRecord& record)
{
    const auto render = [&](bool smooth) {
        return FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) == FT_Err_Ok;
    };
    // The other mode is tried only when the wanted one fails, so a glyph that renders in just one
    // of them still appears.
    if (render(smoothed) || render(!smoothed))
        record.bitmap = CopyGlyphBitmap(slot->bitmap);
    if (!record.bitmap)
        return false;
    // A monochrome image can be smaller than the outline's box.
    record.metrics.box = {slot->bitmap_left, -slot->bitmap_top, record.bitmap->GetWidth(), record.bitmap->GetHeight()};
    return true;
}

/// False when the character cannot be shown.
bool CompleteGlyphRecord(FT_Face face, const LFont& font, std::uint16_t needs, GlyphRecord& record)
{
    GlyphMetrics& metrics = record.metrics;
    // The processor has filled in the metrics here, so its index of 0 is enough to skip the
    // character without asking FreeType.
    if (needs == GlyphNeeds::kNothing)
        return metrics.index != 0;

    metrics.index = FT_Get_Char_Index(face, record.character);
    if (metrics.index == 0 || FT_Load_Glyph(face, metrics.index, FT_LOAD_DEFAULT) != FT_Err_Ok)
        return false;
    const FT_GlyphSlot slot = face->glyph;
    metrics.advance = {RoundToInt(slot->advance.x), RoundToInt(slot->advance.y)};
    // This box comes from the outline. When a bitmap is wanted too, RasterizeGlyph replaces it
    // with the image's own, so that box and bitmap agree in size.
    if (needs & (GlyphNeeds::kBox | GlyphNeeds::kBitmap) && !ReadGlyphBox(slot, metrics.box))
        return false;
    return !(needs & GlyphNeeds::kBitmap) || RasterizeGlyph(slot, font.GetSize() >= kSmallestSmoothedSize, record);
}

/// How far the pen moves before a glyph. The first one is kept from reaching left of the text's start.
float GetKerningShift(FT_Face face, FT_UInt previousIndex, const GlyphMetrics& glyph)
{
    if (!FT_HAS_KERNING(face))
        return 0;
    // Index 0 means that no glyph has been rendered yet. A first glyph with box.x = -2 is moved
    // right by 2; one with box.x = 1 stays where it is.
    if (previousIndex == 0)
        return std::max(0.0f, -static_cast<float>(glyph.box.x));
    FT_Vector kerning{};
    // If this fails, the zeroed vector leaves the pen alone. A result of -64 moves it one pixel to
    // the left.
    FT_Get_Kerning(face, previousIndex, glyph.index, FT_KERNING_DEFAULT, &kerning);
    return static_cast<float>(kerning.x) / kFontUnitsPerWhole;
}

} // namespace

/// The library with its cache of faces and sizes, and the registry that the cache's face ids refer to.
class LFreetypeFontRenderer::Engine {
public:
    static std::shared_ptr<Engine> Share()
    {
        // The weak pointer keeps nothing alive: the engine dies with its last renderer, and the
        // next renderer builds a new one and scans the font folders again.
        static std::weak_ptr<Engine> shared;
        std::shared_ptr<Engine> engine = shared.lock();
        if (!engine)
            shared = engine = std::make_shared<Engine>();
        return engine;
    }

    Engine()
    {
        constexpr FT_UInt kMaxFaces = 8;
        constexpr FT_UInt kMaxSizes = 16;
        constexpr FT_ULong kMaxBytes = 4 << 20;
        LFontFileInfo::ScanFontFolder(Platform::FontFolders());
        // If either call fails, the manager stays null and LookUpSize finds no size for any font.
        if (FT_Init_FreeType(&mLibrary) == FT_Err_Ok)
            FTC_Manager_New(mLibrary, kMaxFaces, kMaxSizes, kMaxBytes, &FaceRequester, nullptr, &mManager);
    }

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    ~Engine()
    {
        // The cached faces belong to the library, so the manager goes first. The registry goes
        // last, because the cache's face ids refer to it.
        if (mManager)
            FTC_Manager_Done(mManager);
        if (mLibrary)
            FT_Done_FreeType(mLibrary);
        LFontFileInfo::ClearRegistry();
    }

    /// Null on failure. Valid, and the active size of its face, until another font is looked up.
    FT_Size LookUpSize(const LFont& font) const
    {
        FTC_ScalerRec scaler{};
        scaler.face_id = ToFaceID(LFontFileInfo::GetFileID(font));
        // As `pixel` stays 0, FreeType takes this as 64ths of a point at the resolution below; 12
        // points are 768. The zero width means the same as the height.
        scaler.height = static_cast<FT_UInt>(GetUsablePointSize(font) * kFontUnitsPerWhole);
        scaler.x_res = scaler.y_res = kFreetypeDpi;
        FT_Size size = nullptr;
        return mManager && FTC_Manager_LookupSize(mManager, &scaler, &size) == FT_Err_Ok ? size : nullptr;
    }

private:
    FT_Library mLibrary = nullptr;
    FTC_Manager mManager = nullptr;
};

LFreetypeFontRenderer::LFreetypeFontRenderer(RCPtr<LGlyphProcessor> processor)
    : LFontRenderer(std::move(processor)), mEngine(Engine::Share())
{
}

int LFreetypeFontRenderer::FaceRequester(void* faceId, FT_Library library, void*, FT_Face* face)
{
    const FontFile& file = LFontFileInfo::GetFileById(ToFileID(faceId));
    // The cache owns the opened face and closes it. An error code makes the lookup fail, so
    // LookUpSize gives null.
    return FT_New_Face(library, file.path.c_str(), file.faceIndex, face);
}

Result LFreetypeFontRenderer::GetFontMetrics(const LFont& font, FontMetrics& metrics)
{
    const FT_Size size = mEngine->LookUpSize(font);
    if (!size)
        return E_FAIL;
    metrics.ascent = -FloorToPixels(size->metrics.ascender);
    metrics.descent = -FloorToPixels(size->metrics.descender);
    const auto pixelSize = static_cast<int>(GetUsablePointSize(font) * kFreetypePixelsPerPoint);
    // With an ascent of -14, a descent of 4, a FreeType height of 17 and a font of 12 points (16
    // pixels), the line height is 18, so ascent and descent always fit into it.
    metrics.lineHeight = std::max({FloorToPixels(size->metrics.height), pixelSize, metrics.descent - metrics.ascent});
    return S_OK;
}

std::size_t LFreetypeFontRenderer::RenderString(const String& text, const LFont& font, LGlyphProcessor& processor,
                                                std::uint32_t start, float maxWidth, std::uint32_t flags)
{
    const FT_Size size = mEngine->LookUpSize(font);
    if (!size)
        return 0;
    processor.BeginFont(font, flags);
    // Runs on every way out, including the early return at `maxWidth` and an exception, so
    // BeginFont is always matched.
    const ScopeExit endFont([&] { processor.EndFont(); });

    LPointF pen;
    FT_UInt previousIndex = 0;
    const String::View characters = text.GetView();
    for (std::uint32_t index = 0; index < characters.size(); ++index) {
        GlyphRecord record{start + index, static_cast<std::uint32_t>(characters[index]), pen, {}, nullptr};
        // A skipped character moves neither the pen nor `previousIndex`, so its neighbours are
        // kerned as a pair, but it still counts as consumed.
        if (!CompleteGlyphRecord(size->face, font, processor.GetGlyph(record), record))
            continue;
        record.pen.x += GetKerningShift(size->face, previousIndex, record.metrics);
        const LPointF advance = record.metrics.advance.ToFloat();
        pen = record.pen + LPointF{advance.x / kFontUnitsPerWhole, advance.y / kFontUnitsPerWhole};
        // Checked before rendering, so the glyph that would cross the limit is not drawn. With a
        // `maxWidth` of 20 and advances of 8, the ends are 8, 16 and 24, and the result is 2.
        if (maxWidth > 0 && pen.x > maxWidth)
            return index;
        processor.RenderGlyph(record);
        previousIndex = record.metrics.index;
    }
    return characters.size();
}

} // namespace Kio
