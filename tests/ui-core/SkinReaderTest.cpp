/*
 * Tests how the control factory turns skin documents into descriptors, and above all what it makes
 * of attributes that are missing, malformed, repeated or out of place. The helpers wrap a fragment
 * in a complete document, load it into the factory of the test and hand back the descriptor or
 * looks in question. A factory keeps the skins it has loaded, so the helpers look in the newest
 * one. Mistakes inside a look or a layout are mostly passed over and leave a default or a gap,
 * while a broken structure fails the load with a message and a line.
 */
#include "kioframework/controlbase/ControlFactory.h"
#include "support/rendering/Printers.h"
#include "support/system/TurkishLocale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Kio {
namespace {

class SkinReading : public testing::Test {
protected:
    /// The control "c" with these attributes and content, inside a top-level control and after the definitions.
    RCPtr<LControlDescriptor> Read(const std::string& attributes, const std::string& content = {},
                                   const std::string& definitions = {})
    {
        // `definitions` stand before the skin because the reader resolves names as it goes: a look
        // list must have been read before a control refers to it.
        Load(definitions + "<Skin Name='s'><SubControl Class='Top' Name='top'><SubControl Class='C' Name='c' " +
             attributes + ">" + content + "</SubControl></SubControl></Skin>");
        // Each load adds a skin, so a test may call Read repeatedly; without this step it would
        // get the control of the first document again.
        mFactory.SetCurrentSkinIndex(mFactory.GetSkinCount() - 1);
        // FindDescriptor finds top-level controls alone, hence the way over "top". at() throws if
        // the control was not read, instead of going on with nothing.
        return mFactory.FindDescriptor(L"top")->subControls.at(0);
    }

    /// The slots of the look list "list".
    std::vector<RCPtr<LLookDescriptor>> ReadLooks(const std::string& definitions)
    {
        const auto looks = Read("", "<Skin Name='c' LookList='list'/>", definitions)->GetSkin().GetLooks();
        return {looks.begin(), looks.end()};
    }

    // Builds a list with one slot for the look and returns that slot. `parts` come first, as the
    // look refers to them by name.
    RCPtr<LLookDescriptor> ReadLook(const std::string& parts, const std::string& content)
    {
        return ReadLooks(parts + "<Looks><Look Name='look'>" + content + "</Look></Looks>" +
                         "<LookList Name='list' NumLooks='1'><Look Name='look' Index='0'/></LookList>")
            .at(0);
    }

    void Load(const std::string& content)
    {
        // Expects success also for documents with mistakes that the reader tolerates. If it fails,
        // the message of the parser tells why.
        EXPECT_EQ(mFactory.LoadSkinsFromText("<Root>" + content + "</Root>"), S_OK)
            << mFactory.GetLastParseError().text;
    }

    // Joins the names of the children in their order, so that one string shows the result of the
    // sorting.
    static std::string GetNames(const LControlDescriptor& parent)
    {
        std::string names;
        for (const RCPtr<LControlDescriptor>& child : parent.subControls)
            names += child->name.ToUtf8();
        return names;
    }

    LControlFactory mFactory{L"App"};
};

TEST_F(SkinReading, LayoutAttributesReachTheirFieldsUnderAnyLocale)
{
    const Testing::TurkishLocale locale;
    // The reference stays valid after the pointer that Read returns has gone, because mFactory
    // still holds the descriptor.
    const Layout& layout = *Read(R"(
        ClipToParent='true' Z_Order='-2' TabStop='3' IsVisible='False' TextDecoration='wavy'
        XPlacementAnchor='0.5' XIsDocked='True' XPositionToControl='Screen' XPositionRel='0.433' XPositionAbs='-7'
        XSizeToControl='Active Window' XSizeRel='1e-1' XSizeAbs='12.7' TextOverflowXType='Wrap'
        XMinSizeToControl='Parent' XMinSizeRel='2' XMinSizeAbs='4'
        YPositionToControl='Self' YSizeToControl='logo' YMaxSizeToControl='Children' YMaxSizeAbs='9'
        TextOverflowYType='Wrap')")
                                ->layout;

    EXPECT_FALSE(layout.clipToParent) << "keywords are case-sensitive";
    EXPECT_EQ(std::tuple(layout.zOrder, layout.tabStop, layout.visible), std::tuple(-2, 3, false));
    EXPECT_EQ(layout.textDecoration, L"wavy");
    // Which words are keywords depends on the attribute. "Screen" gives the parent for a position
    // and "Active Window" the client area for a size, but "Self" for a position and "Parent" or
    // "Children" for a limit are taken as names of controls.
    EXPECT_EQ(layout.x.position, (PositionSpec{{PositionReference::Parent, {}, 0.433f, -7}, 0.5f, true}));
    // 1e-1 is read as 0.1, and 12.7 loses its fraction and becomes 12.
    EXPECT_EQ(layout.x.size, (SizeSpec{SizeReference::Client, {}, 0.1f, 12}));
    EXPECT_EQ(layout.x.minimum, (LimitSpec{{LimitReference::Named, L"Parent", 2, 4}}));
    EXPECT_EQ(layout.x.maximum, LimitSpec());
    EXPECT_EQ(layout.x.overflow, TextOverflowType::Wrap);
    EXPECT_EQ(layout.y.position, (PositionSpec{{PositionReference::Named, L"Self"}}));
    // The attributes give no YSizeAbs; 40 is the default of a size.
    EXPECT_EQ(layout.y.size, (SizeSpec{SizeReference::Named, L"logo", 0, 40}));
    EXPECT_EQ(layout.y.maximum, (LimitSpec{{LimitReference::Named, L"Children", 0, 9}}));
    // "Wrap" counts for x but not for y, where the text is clipped instead.
    EXPECT_EQ(layout.y.overflow, TextOverflowType::Clip);
}

TEST_F(SkinReading, HexadecimalNumbersEndAfterFourDigits)
{
    // 0x12345 stops after 1234. In 0x1:g2 the colon, which follows 9 in ASCII, counts as ten,
    // giving 1 * 16 + 10 = 0x1A, and the g ends the number. The prefix needs a small x, so 0X10 is
    // read as a decimal that ends after its 0.
    const std::pair<std::string, std::int32_t> cases[] = {
        {"0x00fF", 255}, {"0x12345", 0x1234}, {"0X10", 0}, {"-3", -3}, {"0x1:g2", 0x1A}, {"0x", 0}, {"", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Read("LayoutOrder='" + text + "'")->layout->layoutOrder, value) << text;
}

TEST_F(SkinReading, TopLevelControlsKeepDocumentOrderAndTheRestIsSorted)
{
    Load(R"(<Skin Name='s'>
              <SubControl Class='C' Name='x' LayoutOrder='2' TabStop='3' IsVisible='False'><Skin Name='x'>
                <SubControl Class='C' Name='a' LayoutOrder='2'/><SubControl Class='C' Name='b' LayoutOrder='1'/>
                <SubControl Class='C' Name='c' LayoutOrder='1'/><SubControl Class='C' Name='d' LayoutOrder='-1'/>
              </Skin></SubControl>
              <SubControl Class='First' Name='y' LayoutOrder='1'/><SubControl Class='Last' Name='y'/>
            </Skin>)");
    const RCPtr<LControlDescriptor> top = mFactory.FindDescriptor(L"x");
    // The orders are d -1, b 1, c 1 and a 2. b and c are equal and keep the order of the document.
    EXPECT_EQ(GetNames(*top), "dbca");
    // The top level stays x, y, y although x has the highest LayoutOrder. TabStop and IsVisible
    // are ignored there as well, as the next two checks show.
    EXPECT_EQ(GetNames(*top->parent), "xyy");
    EXPECT_EQ(top->layout->tabStop, 0);
    EXPECT_TRUE(top->layout->visible);
    // Of two top-level controls with the same name the later one is found.
    EXPECT_EQ(mFactory.FindDescriptor(L"y")->className, L"Last");
    EXPECT_TRUE(mFactory.FindDescriptor(L"y")->GetSkin().GetLooks().empty());
    EXPECT_FALSE(mFactory.FindDescriptor(L"a"));
}

TEST_F(SkinReading, CreateParameterKeepsAllPiecesOfItsText)
{
    // An XML parser may hand over the text around an entity or a line break in several pieces,
    // which have to be joined. The parameter without an ID is dropped, and the one without text
    // makes no entry.
    const auto control = Read("", "<CreateParamList><CreateParam ID='LABEL'>a &amp;\nb</CreateParam> "
                                  "<CreateParam>lost</CreateParam><CreateParam ID='EMPTY'/></CreateParamList>");
    LStringTable::Entries entries;
    control->createParams->GetEntries(entries);
    EXPECT_EQ(entries, (LStringTable::Entries{{L"LABEL", L"a &\nb"}}));
    // The parameters belong to the control around them and must not end up at its parent.
    EXPECT_FALSE(control->parent->createParams);
}

TEST_F(SkinReading, EachSkinHasItsOwnControlsFontAndFontSubstitutions)
{
    // The 9 selects the FontLocale with LCID 9, so Sans becomes Gothic and the entry for 7 is
    // passed over.
    mFactory.LoadStringTablesFromText("<Root/>", "<Root/>", 9);
    const std::string control = "<SubControl Class='C' Name='c' FontName='Sans' FontInheritsFromParent='True' "
                                "FontSizeIsRelative='True'><Skin Name='c' FontSize='5'/></SubControl>";
    Load("<Skin Name='large' FontName='Serif' FontSize='18' FontStyle='0'>"
         "<FontLocale LCID='9'/><FontXLat Name='Sans' XLat='Gothic'/>"
         "<FontLocale LCID='7'/><FontXLat Name='Sans' XLat='Fraktur'/>" +
         control + "</Skin><Skin Name='small' FontSize='0.5'>" + control + "</Skin>");
    ASSERT_EQ(mFactory.GetSkinCount(), 2);

    const SkinFont& font = mFactory.FindDescriptor(L"c")->GetSkin().font;
    // The FontSize of 5 belongs to the skin inside the control and not to the control's own font,
    // so the size stays 0. FontSizeIsRelative then has nothing to refer to and is dropped.
    EXPECT_EQ(std::tuple(font.name, font.size, font.style), std::tuple(String(L"Gothic"), 0.0f, SkinFont::kNoStyle));
    EXPECT_TRUE(font.inheritsFromParent);
    EXPECT_FALSE(font.sizeIsRelative) << "there is no size to be relative";

    String name;
    float size = 0;
    // Starts with a value other than the expected 0, so that the check below shows that the style
    // was written.
    std::int32_t style = 1;
    EXPECT_EQ(mFactory.GetCurrentSkinFont(name, size, style), S_OK);
    EXPECT_EQ(mFactory.SetCurrentSkinIndex(1), S_OK);
    // Indexes out of range are refused and leave skin 1 as the current one, on which the calls
    // below depend.
    EXPECT_EQ(mFactory.SetCurrentSkinIndex(2), E_INVALIDARG);
    EXPECT_EQ(mFactory.SetCurrentSkinIndex(-1), E_INVALIDARG);
    // The second skin gives a size but no font name. The call then returns S_FALSE and leaves the
    // three values of the first skin untouched.
    EXPECT_EQ(mFactory.GetCurrentSkinFont(name, size, style), S_FALSE);
    EXPECT_EQ(std::tuple(name, size, style), std::tuple(String(L"Serif"), 18.0f, 0));
    // The substitutions belong to the first skin, so here Sans stays Sans.
    EXPECT_EQ(mFactory.FindDescriptor(L"c")->GetSkin().font.name, L"Sans");
}

TEST_F(SkinReading, PartsNeedAnImageOrAColorizerReadBeforeThem)
{
    mFactory.SetSourcePrefix(L"Art");
    // GradientEndY is left out on purpose: "radial" adds it and becomes a gradient, while the
    // first "solid" lacks it.
    const std::string gradient = "ColorType='RadialGradient' Color='0x80FF0000' GradientEndColor='0xFF0000FF' "
                                 "GradientStartX='1' GradientStartY='2' GradientEndX='3' ";
    const auto look = ReadLook("<Colorizer Name='radial' " + gradient + "GradientEndY='4'/>" +
                                   "<Colorizer Name='solid' " + gradient + "/>" + R"(
        <Colorizer Name='solid' ColorType='SolidFill' Color='0xFFFFFFFF'/>
        <Part Name='image' Width='3' Height='0x10' ResizeType='Tile' ImageFile='A.PNG' ImageLocX='5' ImageLocY='6'/>
        <Part Name='image' Width='9' Height='9' ResizeType='Tile' ColorizerName='solid'/>
        <Part Name='masked' Width='1' Height='1' ResizeType='Center' ColorizerName='solid' ColorizerAlphaMod='0.25'
              ColorizerMaskFile='M.PNG' MaskLocX='7' MaskLocY='8'/>
        <Part Name='radial' Width='1' Height='1' ResizeType='tile' ColorizerName='radial'/>
        <Part Name='unplaced' Width='1' Height='1' ResizeType='Tile' ImageFile='a.png' ImageLocX='0'/>
        <Part Name='early' Width='1' Height='1' ResizeType='Tile' ColorizerName='late'/>
        <Colorizer Name='late' ColorType='SolidFill' Color='0xFFFFFFFF'/>)",
                               R"(
        <NonClientPart Name='image'/><NonClientPart Name='masked'/><NonClientPart Name='radial'/>
        <NonClientPart Name='unplaced'/><NonClientPart Name='early'/>
        <ClientPart Name='image' OffsetLeft='0' OffsetTop='0' OffsetRight='0'/>
        <TextProperties TextForegroundPart='masked'/>)");
    EXPECT_FALSE(look->clientPart);
    EXPECT_FALSE(look->text);
    // Five parts are named and three remain. "unplaced" has no ImageLocY and "early" refers to a
    // colorizer that is read after it. The client part is missing because its OffsetBottom is.
    ASSERT_EQ(look->nonClientParts.size(), 3u);

    const LVisualPartDescriptor& image = *look->nonClientParts[0]->part;
    // The prefix goes in front. The name of an image is put in lower case, whereas the name of a
    // mask further down keeps its case.
    EXPECT_EQ(image.image.source, L"Art/a.png");
    // The size 3 by 16, from 0x10, is that of the first part called "image"; the second one with
    // that name is ignored.
    EXPECT_EQ(LIntRect::FromOriginAndSize(image.image.origin, image.size), (LIntRect{5, 6, 3, 16}));
    EXPECT_EQ(image.resizeType, ResizeType::Tile);

    const LVisualPartDescriptor& masked = *look->nonClientParts[1]->part;
    EXPECT_EQ(masked.mask.source, L"Art/M.PNG");
    EXPECT_EQ(masked.mask.origin, (LIntPoint{7, 8}));
    EXPECT_EQ(masked.colorizerAlphaMod, 0.25f);
    // An incomplete gradient falls back on a solid fill with its Color. The later, white "solid"
    // does not replace it, as the first definition of a name holds.
    EXPECT_EQ(masked.colorizer->GetColorType(), ColorType::SolidFill);
    EXPECT_EQ(masked.colorizer->GetColor().ToARGB(), 0x80FF0000u);

    const LVisualPartDescriptor& radial = *look->nonClientParts[2]->part;
    EXPECT_EQ(radial.colorizer->GetColorType(), ColorType::RadialGradient);
    EXPECT_EQ(radial.colorizer->GetGradientEnd(), (LPointF{3, 4}));
    // Keywords are case-sensitive: "tile" is not known and gives Stretch.
    EXPECT_EQ(radial.resizeType, ResizeType::Stretch);
}

TEST_F(SkinReading, LookListHasExactlyItsSlotsAndIsFilledOnce)
{
    const auto looks = ReadLooks(R"(
        <Looks><Look Name='a'/><Look Name='b'/></Looks>
        <LookList Name='list' NumLooks='3'>
          <Look Name='a' Index='0'/><Look Name='unknown' Index='1'/><Look Name='b' Index='2'/>
          <Look Name='a' Index='3'/><Look Name='a' Index='-1'/><Look Name='b'/>
        </LookList>
        <LookList Name='negative' NumLooks='-1'><Look Name='a' Index='1'/></LookList>
        <LookList Name='huge' NumLooks='2000000000'/>
        <LookList Name='list' NumLooks='5'><Look Name='a' Index='1'/></LookList>)");
    // NumLooks fixes the number of slots. The unknown look leaves its slot empty, while the
    // entries with index 3, with -1 and without an index are dropped. The second "list" with five
    // slots changes nothing.
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_EQ(looks[0]->name, L"a");
    EXPECT_FALSE(looks[1]);
    EXPECT_EQ(looks[2]->name, L"b");

    // The skin does not name a list here; the one inside it is used all the same.
    const auto control = Read("", "<Skin Name='c'><LookList Name='own' NumLooks='2'/></Skin>");
    EXPECT_EQ(control->GetSkin().GetLooks().size(), 2u) << "a list inside a skin is that skin's";
}

// Elements outside the parent they belong to are skipped, and so is the unknown LookLists. Load
// checks that the document as a whole succeeds, and "c" shows that reading went on past them.
TEST_F(SkinReading, MisplacedElementsAreHarmless)
{
    Load(R"(<Colorizer Name='c' ColorType='SolidFill' Color='0xFFFFFFFF'/>
            <Part Name='p' Width='1' Height='1' ResizeType='Tile' ColorizerName='c'/>
            <NonClientPart Name='p'/><ClientPart Name='p' OffsetLeft='0' OffsetTop='0' OffsetRight='0' OffsetBottom='0'/>
            <CreateParam ID='a'>b</CreateParam><CreateParamList/><Look Name='x' Index='0'/>
            <Skin><SubControl Class='C' Name='c'><LookList Name='l' NumLooks='1'/><LookLists/></SubControl></Skin>)");
    EXPECT_TRUE(mFactory.FindDescriptor(L"c"));
}

TEST_F(SkinReading, BadDocumentFailsWithItsLineAndKeepsWhatCameBefore)
{
    std::string tooDeep;
    // Far deeper than a real skin. The reader has to stop with an error of its own before the
    // nesting becomes a problem for the stack.
    for (int depth = 0; depth < 10000; ++depth)
        tooDeep += "<SubControl Class='C' Name='c'>";
    const std::pair<std::string, const char*> cases[] = {
        {"<SubControl Name='classless'/><SubControl Class='C' Name='after'/></Skin></Root>", "Bad Subcontrol Element"},
        {"</Skin><SubControl Class='C' Name='after'/></Root>", "Bad Subcontrol Element"},
        {"</Root>", "mismatched tag"},
        {tooDeep, "nested too deeply"},
    };
    for (const auto& [rest, message] : cases) {
        // A new factory for each case, so that a "before" from an earlier document cannot satisfy
        // the check.
        LControlFactory factory(L"App");
        EXPECT_EQ(factory.LoadSkinsFromText("<Root><Skin Name='s'>\n<SubControl Class='C' Name='before'/>\n" + rest),
                  E_FAIL);
        EXPECT_THAT(factory.GetLastParseError().text.ToUtf8(), testing::HasSubstr(message));
        EXPECT_EQ(factory.GetLastParseError().line, 3);
        EXPECT_TRUE(factory.FindDescriptor(L"before"));
        EXPECT_FALSE(factory.FindDescriptor(L"after"));
    }
}

// Each shorter length is tried, from the empty text to the one that lacks just the last bracket.
// One of the cuts falls between the two bytes of ä.
TEST_F(SkinReading, DocumentCutShortAnywhereFails)
{
    const std::string_view document =
        "<Root><Skin Name='s'><SubControl Class='C' Name='ä'><CreateParamList>"
        "<CreateParam ID='a'>b</CreateParam></CreateParamList></SubControl></Skin></Root>";
    for (std::size_t length = 0; length < document.size(); ++length)
        EXPECT_EQ(mFactory.LoadSkinsFromText(document.substr(0, length)), E_FAIL) << length;
    // The same factory takes the complete document after all those failures, so none of them has
    // left it in a state that blocks the next load.
    EXPECT_EQ(mFactory.LoadSkinsFromText(document), S_OK);
}

} // namespace
} // namespace Kio
