/*
 * Turns the start elements for colorizers, parts, looks and look lists into descriptors in the
 * name tables of mSkins. Elements refer to each other by name, and a reference resolves only to
 * what is in its table at that moment, so a colorizer has to come before the part that names it, a
 * part before its look, and a look before the list that holds it. Between elements, mLook is the
 * look that takes docked parts and text properties, mLookList is the list being filled, and
 * mIsInLooks decides what a Look element means. An element that lacks a required attribute or
 * reference is passed over without an error.
 */
#include "kioframework/controlbase/skin/SkinReader.h"
#include "kioframework/controlbase/skin/XmlAttributes.h"

namespace Kio {

namespace {

/// The most that four hexadecimal digits can ask for; a decimal count must not claim gigabytes.
constexpr std::int32_t kMaxLookCount = 0xFFFF;

ColorType ParseColorType(std::string_view text)
{
    // The comparison is exact, and any other text, such as "lineargradient", gives a solid fill.
    if (text == "LinearGradient")
        return ColorType::LinearGradient;
    return text == "RadialGradient" ? ColorType::RadialGradient : ColorType::SolidFill;
}

ResizeType ParseResizeType(std::string_view text)
{
    if (text == "Tile")
        return ResizeType::Tile;
    return text == "Center" ? ResizeType::Center : ResizeType::Stretch;
}

/// Reads "<stem>X" and "<stem>Y"; no image unless the file and both coordinates are given.
ImageLocation ReadImageLocation(const XmlAttributes& attributes, const String& prefix, const String& file,
                                const std::string& stem)
{
    const auto x = attributes.GetHexOrDecimal(stem + "X");
    const auto y = attributes.GetHexOrDecimal(stem + "Y");
    // An origin of 0 is valid, since only an absent attribute makes x or y empty. With the stem
    // "ImageLoc", a part that gives ImageLocX but not ImageLocY has no image at all.
    if (file.IsEmpty() || !x || !y)
        return {};
    // The prefix is joined without a separator, so it must already end with whatever has to stand
    // before the file name.
    return {prefix + file, {*x, *y}};
}

/// Reads "Text<side>Rel" and "Text<side>Abs".
std::optional<TextEdge> ReadTextEdge(const XmlAttributes& attributes, const std::string& side)
{
    const auto relative = attributes.GetFloat("Text" + side + "Rel");
    const auto absolute = attributes.GetHexOrDecimal("Text" + side + "Abs");
    if (!relative || !absolute)
        return std::nullopt;
    return TextEdge{*relative, *absolute};
}

std::optional<LPointF> ReadPoint(const XmlAttributes& attributes, std::string_view xName, std::string_view yName)
{
    // The dereferences below rely on this check, because GetFloat answers nothing only for an
    // absent attribute. A malformed number counts as present and reads as 0.
    if (!attributes.HasAll({xName, yName}))
        return std::nullopt;
    return LPointF{*attributes.GetFloat(xName), *attributes.GetFloat(yName)};
}

std::optional<std::int32_t> IfPositive(const std::optional<std::int32_t>& value)
{
    // An empty optional compares less than any number, so it fails the test just as 0 or -3 does,
    // while 24 is passed through.
    return value > 0 ? value : std::nullopt;
}

} // namespace

void SkinReader::StartColorizer(const XmlAttributes& attributes)
{
    if (!attributes.HasAll({"Name", "ColorType", "Color"}))
        return;

    const String name = *attributes.GetText("Name");
    const ColorType type = ParseColorType(*attributes.GetUtf8("ColorType"));
    const LColor color = *attributes.GetColor("Color");
    const auto endColor = attributes.GetColor("GradientEndColor");
    const auto start = ReadPoint(attributes, "GradientStartX", "GradientStartY");
    const auto end = ReadPoint(attributes, "GradientEndX", "GradientEndY");

    // A gradient needs its end colour and both points. A "LinearGradient" without GradientEndY,
    // for example, becomes a solid fill of Color instead of being dropped.
    const bool isGradient = type != ColorType::SolidFill && endColor && start && end;
    mSkins.colorizers.Add(name, isGradient ? MakeRC<LColorizer>(name, type, color, *endColor, *start, *end)
                                           : MakeRC<LColorizer>(name, ColorType::SolidFill, color));
}

void SkinReader::StartPart(const XmlAttributes& attributes)
{
    if (!attributes.HasAll({"Name", "Width", "Height", "ResizeType"}))
        return;

    const String imageFile = attributes.GetText("ImageFile").value_or(String()).ToLower();
    const String maskFile = attributes.GetText("ColorizerMaskFile").value_or(String());

    const auto part = MakeRC<LVisualPartDescriptor>();
    part->name = *attributes.GetText("Name");
    part->size = {*attributes.GetHexOrDecimal("Width"), *attributes.GetHexOrDecimal("Height")};
    part->resizeType = ParseResizeType(*attributes.GetUtf8("ResizeType"));
    part->image = ReadImageLocation(attributes, mSourcePrefix, imageFile, "ImageLoc");
    // An absent or unknown name leaves the colorizer null, which is acceptable as long as the part
    // has an image.
    part->colorizer = mSkins.colorizers.Find(attributes.GetText("ColorizerName"));
    part->colorizerAlphaMod = attributes.GetFloat("ColorizerAlphaMod").value_or(1);
    part->mask = ReadImageLocation(attributes, mSourcePrefix, maskFile, "MaskLoc");

    // A part with neither colour nor image is not registered. Looks that name it then find
    // nothing, and the name stays free for a later part.
    if (part->colorizer || !part->image.source.IsEmpty())
        mSkins.parts.Add(part->name, part);
}

void SkinReader::StartLooks(const XmlAttributes&)
{
    mIsInLooks = true;
}

void SkinReader::StartLook(const XmlAttributes& attributes)
{
    // The same element name serves two purposes: once mIsInLooks is set it defines a look, and
    // before that it puts a known look into the open list.
    if (mIsInLooks)
        DefineLook(attributes);
    else
        PutLookInList(attributes);
}

void SkinReader::DefineLook(const XmlAttributes& attributes)
{
    // A look without a name is not listed, but it still takes its parts, which would otherwise spoil the look before.
    mLook = MakeRC<LLookDescriptor>();
    if (const std::optional<String> name = attributes.GetText("Name")) {
        mLook->name = *name;
        // The table and mLook share one object, so parts read later also reach the listed look.
        // For a repeated name the table keeps the earlier look, and the parts that follow go to
        // the new, unlisted one.
        mSkins.looks.Add(*name, mLook);
    }
}

void SkinReader::PutLookInList(const XmlAttributes& attributes)
{
    const RCPtr<LLookDescriptor> look = mSkins.looks.Find(attributes.GetText("Name"));
    // The cast turns a negative index into at least 2147483648, far above the largest list of
    // 65535 looks, so the one comparison below rejects both ends. A list of 3 accepts 0 to 2.
    const auto index = static_cast<std::uint32_t>(attributes.GetInt("Index").value_or(kNotFound));
    if (mLookList && look && index < mLookList->GetCount())
        (*mLookList)[index] = look;
}

RCPtr<LDockedPart> SkinReader::ReadDockedPart(const XmlAttributes& attributes) const
{
    const RCPtr<LVisualPartDescriptor> part = mSkins.parts.Find(attributes.GetText("Name"));
    // A non-null result also promises that mLook is set, and both callers dereference mLook on the
    // strength of it.
    if (!mLook || !part)
        return nullptr;

    const auto docked = MakeRC<LDockedPart>();
    docked->part = part;
    // The offsets stay optional, so that an edge without an offset remains distinct from one
    // docked at 0.
    docked->x.nearOffset = attributes.GetHexOrDecimal("OffsetLeft");
    docked->x.farOffset = attributes.GetHexOrDecimal("OffsetRight");
    docked->y.nearOffset = attributes.GetHexOrDecimal("OffsetTop");
    docked->y.farOffset = attributes.GetHexOrDecimal("OffsetBottom");
    return docked;
}

void SkinReader::StartClientPart(const XmlAttributes& attributes)
{
    const RCPtr<LDockedPart> docked = ReadDockedPart(attributes);
    // The client part must be fixed on all four sides. A later complete one replaces it, whereas
    // non-client parts accumulate in document order.
    if (docked && docked->x.nearOffset && docked->x.farOffset && docked->y.nearOffset && docked->y.farOffset)
        mLook->clientPart = docked;
}

void SkinReader::StartNonClientPart(const XmlAttributes& attributes)
{
    const RCPtr<LDockedPart> docked = ReadDockedPart(attributes);
    if (!docked)
        return;
    docked->x.length = IfPositive(attributes.GetHexOrDecimal("Width"));
    docked->y.length = IfPositive(attributes.GetHexOrDecimal("Height"));
    mLook->nonClientParts.push_back(docked);
}

void SkinReader::StartTextProperties(const XmlAttributes& attributes)
{
    const auto left = ReadTextEdge(attributes, "Left");
    const auto right = ReadTextEdge(attributes, "Right");
    const auto top = ReadTextEdge(attributes, "Top");
    const auto bottom = ReadTextEdge(attributes, "Bottom");
    const auto alignment = ReadPoint(attributes, "TextHAlign", "TextVAlign");
    const RCPtr<LVisualPartDescriptor> part = mSkins.parts.Find(attributes.GetText("TextForegroundPart"));
    // Text properties are taken whole or not at all: a single missing edge value, alignment or
    // foreground part leaves the look's earlier text unchanged.
    if (mLook && left && right && top && bottom && alignment && part)
        mLook->text = TextProperties{*left, *right, *top, *bottom, *alignment, part};
}

void SkinReader::StartLookLists(const XmlAttributes&)
{
    mOpenControls.clear();
}

void SkinReader::StartLookList(const XmlAttributes& attributes)
{
    // Only a new list is filled; the looks inside a known or faulty one go nowhere.
    mLookList.Reset();
    const auto name = attributes.GetText("Name");
    const auto count = attributes.GetHexOrDecimal("NumLooks");
    // The count sizes an allocation, so it is checked first: 0 to 65535 pass, while -1 and 70000
    // are refused.
    if (!name || !count || *count < 0 || *count > kMaxLookCount)
        return;

    RCPtr<LookList> list = mSkins.lookLists.Find(name);
    if (!list) {
        // Only here does mLookList become non-null. A list found by name is still attached to the
        // control below, but its looks are not filled in again.
        list = mLookList = MakeRC<LookList>(*count);
        mSkins.lookLists.Add(*name, list);
    }
    if (const LControlDescriptor* const control = GetCurrentControl(); control && control->skin)
        control->skin->lookList = list;
}

} // namespace Kio
