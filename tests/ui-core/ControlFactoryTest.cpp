/*
 * Checks how the control factory turns skin descriptors into live controls: which create function
 * it uses, where texts come from, how a descriptor is copied, and how skins are applied and
 * searched for images. Each test opens a window from a small skin, then calls the factory directly
 * and examines the resulting controls, pixels or names. Steps within a test build on each other,
 * for example a failed creation before the registration that cures it.
 */
#include "kioframework/controlbase/ControlFactory.h"

#include "kioframework/controlbase/TableText.h"
#include "support/ui/UiTest.h"

namespace Kio {
namespace {

using namespace Testing;

class OtherControl : public LControl {
public:
    using LControl::LControl;
};

class ControlFactory : public UiTest {
protected:
    LControlFactory& Factory() const { return App().GetControlFactory(); }
};

TEST_F(ControlFactory, UnknownClassThrowsUntilItIsRegisteredAndThenKeepsItsFirstFunction)
{
    Open({}, {}, {{"Test.Late", "late", {0, 0, 10, 10}}});
    const RCPtr<LControlDescriptor> descriptor = Factory().FindDescriptor(L"late");
    EXPECT_THROW(Factory().CreateControl(descriptor, &Find("")), std::runtime_error);
    EXPECT_THROW(Factory().CreateControlByName(L"late", &Root()), std::runtime_error);
    // A name without a descriptor gives a null result, whereas a known descriptor of an
    // unregistered class throws.
    EXPECT_FALSE(Factory().CreateControlByName(L"unknown", &Root()));

    Factory().RegisterControlCreateFunction(L"Test.Late", &CreateControlOf<OtherControl>);
    // The second registration must not replace the first. If it did, the created control would be
    // a plain LControl and the lookup for OtherControl below would fail.
    Factory().RegisterControlCreateFunction(L"Test.Late", &CreateControlOf<LControl>);
    Factory().CreateControl(descriptor, &Find(""));
    EXPECT_TRUE(TryFind<OtherControl>("late"));
}

TEST_F(ControlFactory, ControlGetsTheTextsOfItsParentsClassAndItsOwnName)
{
    Register<OtherControl>(L"Test.Other");
    // Texts are keyed by the parent's class and the control's own name. The inner item finds its
    // entry through its Test.Other parent; the outer item's parent is the main control, no entry
    // matches that pair, and its text is empty.
    Open({{.className = "Test.Other", .name = "group", .children = {{.name = "item"}}}, {.name = "item"}},
         {{"Test|mainControl", {{"KEY", "top"}}}, {"Test.Other|item", {{"KEY", "inner"}}}});

    EXPECT_EQ(GetTableText(Find(""), L"KEY"), L"top");
    EXPECT_EQ(GetTableText(Find("group/item"), L"KEY"), L"inner");
    EXPECT_EQ(GetTableText(Find("item"), L"KEY"), L"");
}

TEST_F(ControlFactory, ClonedDescriptorMakesALikeControlElsewhere)
{
    Open({{.name = "model", .rect = {0, 0, 20, 20}, .looks = "Red", .children = {{.name = "child"}}}});
    const LControlDescriptor& model = *Find("model").GetDescriptor();
    // The layout is cloned before it is changed, because the model's descriptor keeps using its
    // own: the copy moves to 100 while the model stays at 0.
    const RCPtr<LLayoutDescriptor> layout = model.layout->Clone();
    layout->x.position.absolute = 100;
    Factory().CreateControl(LControlDescriptor::CloneWithLayout(model, L"clone", layout), &Find(""));

    EXPECT_TRUE(TryFind("clone/child"));
    EXPECT_EQ(Pixel({110, 10}), Color::kRed);
    EXPECT_EQ(model.layout->x.position.absolute, 0);
}

TEST_F(ControlFactory, CurrentSkinIsAppliedToTopLevelControlsOnly)
{
    const auto skin = [](const char* looks) {
        return Skin{MainControl({{.name = "box", .rect = {0, 0, 20, 20}, .looks = looks}})};
    };
    OpenXml(SkinXml({skin("Red"), skin("Green")}));
    ASSERT_EQ(Pixel("box"), Color::kRed);

    Factory().SetCurrentSkinIndex(1);
    // Null and a child control are refused. The main control is accepted and passes the new skin
    // on to its child, so the box turns green.
    EXPECT_EQ(Factory().ApplySkinToControl(nullptr), E_FAIL);
    EXPECT_EQ(Factory().ApplySkinToControl(&Find("box")), E_FAIL);
    EXPECT_EQ(Factory().ApplySkinToControl(&Find("")), S_OK);
    EXPECT_EQ(Pixel("box"), Color::kGreen);
}

TEST_F(ControlFactory, SkinImagesAreThoseItsLooksNameEachOnce)
{
    // Framed_ declares two looks but fills only index 1, so the search for images has to cope with
    // the empty index 0. The look named framed needs one.png for its frame and mask.png for its
    // client part.
    const std::string definitions = R"(<Colorizers><Colorizer Name='tint' ColorType='SolidFill' Color='0xFFFFFFFF'/>
        </Colorizers><Parts>
        <Part Name='one' Width='1' Height='1' ResizeType='Tile' ImageFile='one.png' ImageLocX='0' ImageLocY='0'/>
        <Part Name='two' Width='1' Height='1' ResizeType='Tile' ImageFile='two.png' ImageLocX='0' ImageLocY='0'/>
        <Part Name='masked' Width='1' Height='1' ResizeType='Tile' ColorizerName='tint'
              ColorizerMaskFile='mask.png' MaskLocX='0' MaskLocY='0'/></Parts>
        <Looks><Look Name='framed'><NonClientParts><NonClientPart Name='one' OffsetLeft='0' OffsetTop='0'/>
        </NonClientParts><ClientPart Name='masked' OffsetLeft='0' OffsetTop='0' OffsetRight='0' OffsetBottom='0'/>
        </Look><Look Name='plain'><ClientPart Name='two' OffsetLeft='0' OffsetTop='0' OffsetRight='0'
        OffsetBottom='0'/></Look></Looks>
        <LookLists><LookList Name='Framed_' NumLooks='2'><Look Name='framed' Index='1'/></LookList>
        <LookList Name='Both' NumLooks='2'><Look Name='plain' Index='0'/><Look Name='framed' Index='1'/></LookList>
        </LookLists>)";
    const auto skin = [](const char* outer, const char* inner) {
        return Skin{MainControl({{.name = "box",
                                  .rect = {0, 0, 20, 20},
                                  .looks = outer,
                                  .children = {{.name = "inner", .rect = {0, 0, 5, 5}, .looks = inner}}}})};
    };
    OpenXml(SkinXml({skin("Framed_", "Framed_"), skin("Red", "Both")}, definitions));
    const auto named = [](const std::vector<String>& sources) {
        std::vector<String> names;
        for (const String& source : sources)
            names.push_back(source.Mid(source.FindLast(L'/') + 1));
        std::ranges::sort(names);
        return names;
    };

    // Both boxes name the same look list, yet each image is listed once. In the second skin, Both
    // adds two.png through its look at index 0, and Red adds no image.
    EXPECT_EQ(named(Factory().GetCurrentSkinImages()), (std::vector<String>{L"mask.png", L"one.png"}));
    Factory().SetCurrentSkinIndex(1);
    EXPECT_EQ(named(Factory().GetCurrentSkinImages()), (std::vector<String>{L"mask.png", L"one.png", L"two.png"}));
}

} // namespace
} // namespace Kio
