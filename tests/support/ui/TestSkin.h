#pragma once

#include "kioframework/utilities/storage/Geometry.h"
#include "platform/graphics/Pixels.h"

#include <map>
#include <string>
#include <vector>

namespace Testing {

/// The colours of the test skin. Each is also the name of a part, a look and a look list: "Red", "Green", ...
/// All looks show black text from their top left corner.
namespace Color {
inline constexpr Platform::Argb kWhite = 0xFFFFFFFF;
inline constexpr Platform::Argb kBlack = 0xFF000000;
inline constexpr Platform::Argb kGray = 0xFF808080;
inline constexpr Platform::Argb kRed = 0xFFFF0000;
inline constexpr Platform::Argb kGreen = 0xFF00FF00;
inline constexpr Platform::Argb kBlue = 0xFF0000FF;
inline constexpr Platform::Argb kYellow = 0xFFFFFF00;
inline constexpr Platform::Argb kClear = 0x00000000;
} // namespace Color

/// The look list "States" has 14 looks, each in a colour of its own, which tells what a control shows.
/// "MenuStates" is the same, except that its last look, that of a separator, has no text.
inline constexpr int kStateCount = 14;

constexpr Platform::Argb StateColor(int lookIndex)
{
    return 0xFFE0C000 + static_cast<Platform::Argb>(lookIndex) * 0x10;
}

/// The class name of a plain LControl.
inline constexpr const char* kPlainControl = "Test.Control";

/// One control of a skin:
///
///     {"Framework.Button", "ok", {10, 10, 60, 20}, "States"}
///     {.name = "box", .rect = {0, 0, 50, 50}, .attributes = R"(ClipToParent="False")", .children = {...}}
struct SkinControl {
    std::string className = kPlainControl;
    std::string name{};
    Kio::LIntRect rect{}; ///< Its absolute position and size, unless `attributes` has them.
    std::string looks = "White";
    std::vector<SkinControl> children{};
    std::string attributes{};
    std::map<std::string, std::string> params{};
};

/// The top-level controls of one skin, the first of which is usually "mainControl".
using Skin = std::vector<SkinControl>;

/// A skin document. `definitions` is XML with further colorizers, parts, looks and look lists, each in its section;
/// besides the colours there is the look list "Framed": white, in a black frame 2 pixels wide.
std::string SkinXml(const std::vector<Skin>& skins, const std::string& definitions = {});

/// English texts, by table and key. A control's table is "<class of its parent>|<name>", that of a top control
/// "Test|<name>", and the application's "|Test".
using StringTables = std::map<std::string, std::map<std::string, std::string>>;

std::string StringsXml(const StringTables& tables);

} // namespace Testing
