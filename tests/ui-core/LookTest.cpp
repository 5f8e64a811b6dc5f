/*
 * Checks how a look places, paints and hit-tests its visual parts and its text. MakeLook wraps a
 * snippet of skin markup around the shared parts, loads it through a control factory and returns
 * the finished look. Draw paints that on a sketchpad and gives back a picture with one letter per
 * pixel, such as R for red and a dot for black, which the tests compare with one drawn by hand.
 * The last tests on VisualPart use single parts without a look.
 */
#include "kioframework/controlbase/Look.h"

#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/renderer/AutoClip.h"
#include "platform/graphics/Png.h"
#include "support/rendering/Sketchpad.h"
#include "support/system/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Kio {
namespace {

using Testing::Picture;
using Testing::Sketchpad;

constexpr std::uint32_t kRedPixel = 0xFFFF0000;
constexpr std::uint32_t kGreenPixel = 0xFF00FF00;
constexpr std::uint32_t kBluePixel = 0xFF0000FF;

// The image file is one row of red, green, white and transparent. Thus 'image' cuts out green and
// white, while 'tinted' and 'masked' both start at the white pixel and so show their color on
// every other column only.
constexpr const char* kParts = R"(
    <Colorizer Name='red' ColorType='SolidFill' Color='0xFFFF0000'/>
    <Colorizer Name='blue' ColorType='SolidFill' Color='0xFF0000FF'/>
    <Colorizer Name='ramp' ColorType='LinearGradient' Color='0xFFFF0000' GradientEndColor='0xFF0000FF'
               GradientStartX='0' GradientStartY='0' GradientEndX='1' GradientEndY='1'/>
    <Part Name='red' Width='1' Height='1' ResizeType='Stretch' ColorizerName='red'/>
    <Part Name='blue' Width='2' Height='1' ResizeType='Stretch' ColorizerName='blue'/>
    <Part Name='dot' Width='2' Height='2' ResizeType='Center' ColorizerName='blue'/>
    <Part Name='faded' Width='1' Height='1' ResizeType='Stretch' ColorizerName='red' ColorizerAlphaMod='0'/>
    <Part Name='sizeless' Width='0' Height='0' ResizeType='Tile' ColorizerName='red'/>
    <Part Name='ramp' Width='1' Height='1' ResizeType='Stretch' ColorizerName='ramp'/>
    <Part Name='image' Width='2' Height='1' ResizeType='Tile' ImageFile='sheet.png' ImageLocX='1' ImageLocY='0'/>
    <Part Name='tinted' Width='2' Height='1' ResizeType='Tile' ImageFile='sheet.png' ImageLocX='2' ImageLocY='0'
          ColorizerName='red'/>
    <Part Name='masked' Width='2' Height='1' ResizeType='Tile' ColorizerName='blue'
          ColorizerMaskFile='sheet.png' MaskLocX='2' MaskLocY='0'/>
    <Part Name='lost' Width='2' Height='1' ResizeType='Tile' ImageFile='lost.png' ImageLocX='0' ImageLocY='0'
          ColorizerName='red'/>)";

std::string ClientPart(const std::string& name)
{
    // With all four offsets at zero the part fills the whole look.
    return "<ClientPart Name='" + name + "' OffsetLeft='0' OffsetTop='0' OffsetRight='0' OffsetBottom='0'/>";
}

/// Text at the top left of a box that is 4 pixels inside the look on either side and 24 high around its middle.
std::string Text(const std::string& part)
{
    return "<TextProperties TextLeftRel='0' TextLeftAbs='4' TextRightRel='1' TextRightAbs='-4' TextHAlign='0' "
           "TextTopRel='0.5' TextTopAbs='-12' TextBottomRel='0.5' TextBottomAbs='12' TextVAlign='0' "
           "TextForegroundPart='" +
           part + "'/>";
}

class Look : public testing::Test {
protected:
    // The image must exist before MakeLook loads the skins that refer to it by its bare name.
    Look() { EXPECT_TRUE(Platform::SavePng(Testing::MakeImage({"RGW "}), mFolder / "sheet.png")); }

    RCPtr<LLook> MakeLook(const std::string& content, int width, int height) const
    {
        LControlFactory factory(L"App");
        factory.SetSourcePrefix(String(mFolder.GetPath().string()));
        // The factory reaches a look only through a chain of names: the subcontrol's skin names
        // the list, and index 0 of the list names the look that holds the content.
        EXPECT_EQ(factory.LoadSkinsFromText(std::string("<Root>") + kParts + "<Looks><Look Name='look'>" + content + R"(
            </Look></Looks><LookList Name='list' NumLooks='1'><Look Name='look' Index='0'/></LookList>
            <Skin Name='s'><SubControl Class='C' Name='c'><Skin Name='c' LookList='list'/></SubControl></Skin></Root>)"),
                  S_OK);
        const RCPtr<LLook> look = LLook::Create(factory.FindDescriptor(L"c")->GetSkin().GetLooks()[0], false);
        look->SetSize(width, height);
        look->SetFont(LFont::Get(L"Liberation Sans", 12, FontStyle::kBold));
        return look;
    }

    /// Draws the look with its corner at `origin`, on a black pad that is otherwise not clipped.
    static Picture Draw(Sketchpad& pad, const LLook& look, const LPoint& origin, const RectRegion& dirty,
                        const LPoint& scroll = {})
    {
        // Painting goes from back to front, so non-client parts cover the client part and the text
        // lies on top.
        return pad.Draw([&](LRenderer& renderer) {
            const CAutoClip state(renderer);
            const CAutoClip moved(renderer, ClipDescriptor::ForOrigin(origin));
            look.DrawClientPart(renderer, dirty);
            look.Draw(renderer, dirty);
            look.DrawLabelText(renderer, dirty, scroll);
        });
    }

    static Picture Draw(const LLook& look)
    {
        Sketchpad pad(look.GetSize().x, look.GetSize().y);
        return Draw(pad, look, {}, RectRegion(pad.GetContext()->GetViewport()));
    }

private:
    Testing::TemporaryFolder mFolder;
};

TEST_F(Look, DocksItsPartsAnewForEachSize)
{
    const auto look = MakeLook(R"(
        <ClientPart Name='red' OffsetLeft='2' OffsetTop='1' OffsetRight='-1' OffsetBottom='5'/>
        <NonClientPart Name='image' OffsetLeft='1' OffsetRight='-1' OffsetTop='0'/>
        <NonClientPart Name='blue' OffsetRight='-1' OffsetTop='0' Width='1' Height='2'/>
        <NonClientPart Name='blue' OffsetBottom='0' Width='0'/>)",
                               7, 4);
    // The image runs from 1 to 6 across the top, and the second part covers its last pixel at
    // column 5. The bottom part has Width 0 and takes its own width of 2; without side offsets it
    // is centered, and (7 - 2) / 2 is rounded down to 2.
    EXPECT_EQ(Draw(*look), (Picture{".GWGWB.", "..RRRB.", "..RRRR.", "..BBRR."}));
    // The bottom offset of 5 reaches below the look and is cut at its edge, which leaves rows 1 to
    // 3.
    EXPECT_EQ(look->GetClientRect(), (LIntRect{2, 1, 4, 3}));

    look->SetSize(1, 4);
    // The left offset of 2 is more than the width of 1, so the rectangle becomes empty at the edge
    // instead of getting a negative width.
    EXPECT_EQ(look->GetClientRect(), (LIntRect{1, 1, 0, 3}));
    EXPECT_EQ(MakeLook("", 7, 4)->GetClientRect(), (LIntRect{0, 0, 7, 4}));
}

TEST_F(Look, PaintsEachKindOfPart)
{
    const std::pair<const char*, Picture> cases[] = {
        {"dot", {".BB..", ".BB.."}},    {"faded", {".....", "....."}},  {"sizeless", {"RRRRR", "RRRRR"}},
        {"tinted", {"R.R.R", "R.R.R"}}, {"masked", {"B.B.B", "B.B.B"}},
    };
    for (const auto& [part, picture] : cases)
        EXPECT_EQ(Draw(*MakeLook(ClientPart(part), 5, 2)), picture) << part;
    // A gradient is refused while the look is being built, before any drawing.
    EXPECT_THROW(MakeLook(ClientPart("ramp"), 5, 2), std::domain_error);
}

TEST_F(Look, ImageThatDoesNotLoadIsReportedAndDrawsNothing)
{
    // Capturing starts first because the missing file is reported during creation. The part also
    // names the red colorizer, which must not fill in for the image.
    testing::internal::CaptureStderr();
    const auto look = MakeLook(ClientPart("lost"), 2, 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("lost.png"));
    EXPECT_EQ(Draw(*look), Picture{".."});
    EXPECT_EQ(look->GetColorAt({0, 0}), kTransparentColor);
}

TEST_F(Look, PaintsOnlyWhereTheWindowsDirtyRegionMeetsItsOwnRegion)
{
    const auto look = MakeLook(ClientPart("image"), 5, 2);
    // The dirty region is in window coordinates, whereas the look's own region further down starts
    // at the look's corner. Drawn at {1, 1}, the look covers columns 1 to 5, and the tiles keep
    // their phase from there: column 4 is white even where painting begins at it.
    RectRegion dirty({0, 0, 3, 3});
    dirty.AddRect({4, 2, 9, 9});
    Sketchpad pad(7, 3);
    EXPECT_EQ(Draw(pad, *look, {1, 1}, dirty), (Picture{".......", ".GW....", ".GW.WG."}));

    look->SetRegion(RectRegion({1, 0, 3, 2}));
    // The region spans look columns 1 to 3, which are pad columns 2 to 4. Only those that are also
    // dirty remain.
    EXPECT_EQ(Draw(pad, *look, {1, 1}, dirty), (Picture{".......", "..W....", "..W.W.."}));
}

TEST_F(Look, OverlayCoversOrReplacesTheClientPartForPaintingAndHitTests)
{
    const auto look = MakeLook(ClientPart("red") + "<NonClientPart Name='blue' OffsetRight='0' Width='1'/>", 3, 1);
    const auto overlay = LVisualPart::Create(L"overlay", Testing::MakeBitmap({"G G"}), ResizeType::Stretch);

    look->SetOverlayClientPart(overlay, false);
    // The transparent middle of the overlay lets red through, and its right pixel is hidden by the
    // non-client part.
    EXPECT_EQ(Draw(*look), Picture{"GRB"});
    EXPECT_EQ(look->GetColorAt({0, 0}), kGreenPixel);
    EXPECT_EQ(look->GetColorAt({1, 0}), kRedPixel);
    EXPECT_EQ(look->GetColorAt({2, 0}), kBluePixel);
    EXPECT_EQ(look->GetColorAt({3, 0}), kTransparentColor);

    look->SetOverlayClientPart(overlay, true);
    EXPECT_EQ(Draw(*look), Picture{"G.B"});
    // Without an overlay the look's own part returns, even though replacing is asked for.
    look->SetOverlayClientPart(nullptr, true);
    EXPECT_EQ(Draw(*look), Picture{"RRB"});
}

TEST_F(Look, PartWithoutSizeIsNeverHit)
{
    // The same part does paint, as the 'sizeless' case above shows, but it has no pixels that a
    // point could be mapped to.
    EXPECT_EQ(MakeLook(ClientPart("sizeless"), 5, 2)->GetColorAt({1, 1}), kTransparentColor);
}

TEST(VisualPart, MapsADrawnPointBackToItsPixel)
{
    // Tiling takes the remainder, so {6, 2} is pixel {2, 0}, red, while {10, 2} lies outside the 9
    // wide area. Centering subtracts the margin of {2, 1}. When a part is shrunk, one drawn point
    // stands for several pixels and an opaque one wins: at {2, 1}, the first point covers a 2 by 2
    // block whose only opaque pixel is blue.
    const struct {
        ResizeType type;
        LPointF drawnSize;
        LPointF point;
        std::uint32_t color;
    } cases[] = {
        {ResizeType::Tile, {9, 5}, {6, 2}, kRedPixel},      {ResizeType::Tile, {9, 5}, {10, 2}, kTransparentColor},
        {ResizeType::Center, {8, 4}, {4, 1}, kRedPixel},    {ResizeType::Center, {8, 4}, {1, 1}, kTransparentColor},
        {ResizeType::Stretch, {8, 4}, {7, 1}, kGreenPixel}, {ResizeType::Stretch, {2, 1}, {0, 0}, kBluePixel},
        {ResizeType::Stretch, {2, 1}, {1, 0}, kRedPixel},   {ResizeType::Stretch, {2, 2}, {0, 0}, kTransparentColor},
    };
    const auto bitmap = Testing::MakeBitmap({"  RG", " BWW"});
    for (const auto& [type, drawnSize, point, color] : cases)
        EXPECT_EQ(LVisualPart(L"part", bitmap, type).GetColorAtPoint(point, drawnSize), color) << point.x;
}

TEST(VisualPart, NeedsABitmapOrAColor)
{
    const LVisualPart part(L"empty", nullptr, ResizeType::Stretch, nullptr, {1, 1});
    EXPECT_THROW(part.GetColorAtPoint({0, 0}), std::runtime_error);
    EXPECT_THROW(part.Draw(Sketchpad(1, 1).GetRenderer(), {1, 1}), std::runtime_error);
    // Create reports the same lack with a null pointer, whereas the constructor lets the part
    // exist until its first use throws.
    EXPECT_FALSE(LVisualPart::Create(L"none", nullptr, ResizeType::Stretch));
}

TEST_F(Look, TextScrollsInsideItsBoxAndIsCutOffThere)
{
    const auto look = MakeLook(Text("red"), 60, 41);
    // 0.5 * 41 - 12 = 8.5 for the top and 60 - 4 - 4 = 52 for the width. The text box then rounds
    // the top down to 8.
    EXPECT_EQ(look->GetDescriptor().GetTextRect(60, 41), (LRectF{4, 8.5f, 52, 24}));
    EXPECT_EQ(look->GetTextBox(), (LIntRect{4, 8, 52, 24}));

    // The pad is larger than the look so that ink outside the text box would show up.
    Sketchpad pad(100, 60);
    const RectRegion all({0, 0, 100, 60});
    const LPoint origin{10, 5};
    const LIntRect box = look->GetTextBox().Translated(origin.Round());
    look->SetText(L"H");
    EXPECT_THAT(Draw(pad, *look, origin, all), testing::Contains(testing::HasSubstr("R")));
    const LIntRect ink = pad.GetInkBounds();
    // Scrolling by a negative amount moves the text right and down, by just the opposite of the
    // offset.
    Draw(pad, *look, origin, all, {-7, -2});
    EXPECT_EQ(pad.GetInkBounds(), ink.Translated({7, 2}));

    look->SetText(L"HHHHHHHHHHHH\nHHHHHHHHHHHH\nHHHHHHHHHHHH");
    Draw(pad, *look, origin, all);
    // The union equals the box only if no ink lies outside it. The width check keeps a nearly
    // empty drawing from passing.
    EXPECT_EQ(pad.GetInkBounds().Union(box), box);
    EXPECT_GT(pad.GetInkBounds().width, box.width / 2);
}

TEST_F(Look, TextNeedsTextPropertiesAndAPlainColor)
{
    // Without text properties there is nowhere to put the text, which is answered with S_FALSE
    // rather than an error.
    EXPECT_EQ(MakeLook("", 60, 40)->SetText(L"H"), S_FALSE);

    const auto look = MakeLook(Text("image"), 60, 40);
    Sketchpad pad(60, 40);
    pad.Draw([&](LRenderer& renderer) {
        EXPECT_THROW(look->DrawLabelText(renderer, RectRegion({0, 0, 60, 40}), {}), std::domain_error);
        // The count is read right after the exception, so clip states saved by the failed drawing
        // must have been restored on the way out.
        EXPECT_EQ(pad.GetContext()->GetSavedStateCount(), 0u);
    });
}

} // namespace
} // namespace Kio
