// Any bytes as a skin document. Only a well-formed document loads; whatever was read makes a tree of descriptors in
// which every link holds, and the factory finds each skin and control that it reports.

#include "fuzz/FuzzCheck.h"
#include "fuzz/WellFormedXml.h"
#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/controlbase/skin/SkinReader.h"

#include <algorithm>

using namespace Kio;
using namespace Testing;

namespace {

// The root stands at depth 0, so a tree may have 513 levels. CheckTree calls itself once per
// level, so the bound limits its own recursion too.
constexpr int kMaxDepth = 512;
constexpr std::int32_t kEnglishUS = 0x0409;
// An empty size, an ordinary one, and one with a negative width, which the rectangle arithmetic
// has to survive as well.
const LIntPoint kControlSizes[] = {{0, 0}, {120, 40}, {-5, 7}};

// The rectangles are worked out and dropped: a fault in them shows as a crash or a sanitizer's
// report, not as a failed statement.
void CheckLook(const LLookDescriptor& look)
{
    std::vector<const LDockedPart*> parts;
    if (look.clientPart)
        parts.push_back(look.clientPart.Get());
    for (const auto& part : look.nonClientParts) {
        Require(part != nullptr, "A look holds no empty part");
        parts.push_back(part.Get());
    }
    for (const LDockedPart* part : parts) {
        Require(part->part != nullptr, "Every docked part has a visual part");
        for (const LIntPoint& size : kControlSizes) {
            part->GetDockedRect(size);
            part->GetClientRect(size);
        }
    }
    if (look.text)
        Require(look.text->foregroundPart != nullptr, "A look's text has a foreground part");
    for (const LIntPoint& size : kControlSizes) {
        look.GetClientRect(size);
        look.GetTextRect(static_cast<float>(size.x), static_cast<float>(size.y));
    }
}

/// The number of descriptors in the tree.
std::size_t CheckTree(const LControlDescriptor& control, int depth)
{
    Require(depth <= kMaxDepth, "The tree is no deeper than the document");
    Require(control.layout != nullptr, "Every control has a layout");
    for (const RCPtr<LLookDescriptor>& look : control.GetSkin().GetLooks()) {
        if (look)
            CheckLook(*look);
    }
    std::size_t count = 1;
    for (const RCPtr<LControlDescriptor>& child : control.subControls) {
        // A null child fails here before it is used. The parent is compared by address, so a link
        // to an equal descriptor elsewhere does not pass.
        Require(child != nullptr && child->parent == &control, "Each sub-control names its parent");
        count += CheckTree(*child, depth + 1);
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    SkinSet skins;
    String applicationName;
    SkinReader reader(skins, applicationName, LControlFactory::kResourcePrefix, kEnglishUS);
    // ParseXml gives a false value on success. An empty document counts as unread without being
    // parsed.
    const bool isRead = !document.empty() && !ParseXml(document, reader);
    if (isRead)
        Require(IsWellFormedXml(document), "Only a well-formed document is read");

    // Each element needs a start tag, so this count is an upper bound: one element around an empty
    // one has three such characters, for two elements.
    const auto elements = static_cast<std::size_t>(std::ranges::count(document, '<'));
    std::size_t descriptors = 0;
    // The trees are checked after a failed read too, as whatever was read by then must already
    // hold together.
    for (const RCPtr<LControlDescriptor>& root : skins.roots) {
        Require(root != nullptr && root->parent == nullptr, "Each skin is the root of its tree");
        descriptors += CheckTree(*root, 0);
    }
    Require(descriptors <= elements, "Each descriptor comes from an element of its own");

    LControlFactory factory(L"RuvediZuzoda");
    factory.SetSourcePrefix(LControlFactory::kResourcePrefix);
    const Result loaded = factory.LoadSkinsFromText(document);
    Require(Succeeded(loaded) == isRead, "The factory loads the document exactly when it can be read");
    Require(Succeeded(loaded) || document.empty() || !factory.GetLastParseError().text.IsEmpty(),
            "A failed load says why");
    // This is asked after a failed load as well, so the factory has to keep the same skins as the
    // reader above.
    Require(factory.GetSkinCount() == std::ssize(skins.roots), "The factory holds every skin that was read");
    for (std::int32_t skin = 0; skin < factory.GetSkinCount(); ++skin) {
        // FindDescriptor takes no skin index, so the skin has to be chosen before its controls are
        // looked up.
        Require(Succeeded(factory.SetCurrentSkinIndex(skin)), "Every skin that is counted can be chosen");
        String fontName;
        float fontSize = 0;
        std::int32_t fontStyle = 0;
        factory.GetCurrentSkinFont(fontName, fontSize, fontStyle);
        for (const RCPtr<LControlDescriptor>& top : skins.roots[skin]->subControls) {
            // Names are compared, not addresses: the factory reads the document into descriptors
            // of its own, and two controls may share a name.
            const RCPtr<LControlDescriptor> found = factory.FindDescriptor(top->name);
            Require(found && found->name == top->name, "The factory finds each top-level control by its name");
        }
    }
    Require(factory.SetCurrentSkinIndex(factory.GetSkinCount()) == E_INVALIDARG, "There is no skin after the last");
    return 0;
}
