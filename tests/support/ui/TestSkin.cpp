/*
 * Writes the XML that a test application loads, from plain descriptions of controls and texts.
 * SkinXml() puts a standard set of colours and looks first, then the definitions of the caller,
 * then the skins with their trees of controls. StringsXml() does the same for string tables. The
 * helpers return or stream fragments that are joined in order, and names link them: a control
 * names a look list, a list its looks, a look its part and a part its colorizer.
 */
#include "support/ui/TestSkin.h"

#include <cstdio>
#include <sstream>
#include <utility>

namespace Testing {
namespace {

// Enough for text between tags, where quotes need no escape, but not for attribute values. Each
// character is replaced once, so "a<b&c" becomes "a&lt;b&amp;c" and the new ampersands stay as
// they are.
std::string Escaped(const std::string& text)
{
    std::string result;
    for (const char character : text)
        result += character == '&' ? "&amp;" : character == '<' ? "&lt;" : std::string(1, character);
    return result;
}

// Makes a part of one solid colour, a single pixel that is stretched to the size needed. Part and
// colorizer share the name.
std::string PartXml(const std::string& name, Platform::Argb color)
{
    // Room for "0x", eight digits and the terminating null.
    char digits[11];
    std::snprintf(digits, sizeof digits, "0x%08X", color);
    return R"(<Colorizers><Colorizer Name=")" + name + R"(" ColorType="SolidFill" Color=")" + digits +
           R"("/></Colorizers><Parts><Part Name=")" + name + R"(" ColorizerName=")" + name +
           R"(" Width="1" Height="1" ResizeType="Stretch"/></Parts>)";
}

std::string LookXml(const std::string& name, const std::string& part, int frameWidth = 0)
{
    std::ostringstream xml;
    xml << R"(<Looks><Look Name=")" << name << R"("><ClientPart Name=")" << part << '"';
    // The offsets move each side inwards by the width of the frame: a width of 2 gives 2 for left
    // and top, and -2 for right and bottom. This keeps the client part clear of the border.
    for (const auto& [side, inwards] : {std::pair("Left", 1), {"Top", 1}, {"Right", -1}, {"Bottom", -1}})
        xml << " Offset" << side << "=\"" << inwards * frameWidth << '"';
    xml << R"(/><TextProperties TextLeftRel="0" TextLeftAbs="0" TextRightRel="1" TextRightAbs="0" TextHAlign="0")"
        << R"( TextTopRel="0" TextTopAbs="0" TextBottomRel="1" TextBottomAbs="0" TextVAlign="0")"
        << R"( TextForegroundPart="Black"/>)";
    if (frameWidth > 0) {
        xml << "<NonClientParts>";
        // Each string ends inside an open attribute, the thickness of that edge, which the loop
        // body fills with the frame width before it closes the quote and the tag.
        for (const char* edge : {R"(OffsetLeft="0" OffsetRight="0" OffsetTop="0" Height=")",
                                 R"(OffsetLeft="0" OffsetRight="0" OffsetBottom="0" Height=")",
                                 R"(OffsetTop="0" OffsetBottom="0" OffsetLeft="0" Width=")",
                                 R"(OffsetTop="0" OffsetBottom="0" OffsetRight="0" Width=")"})
            xml << R"(<NonClientPart Name="Black" )" << edge << frameWidth << "\"/>";
        xml << "</NonClientParts>";
    }
    return xml.str() + "</Look></Looks>";
}

std::string LookListXml(const std::string& name, const std::vector<std::string>& looks)
{
    std::ostringstream xml;
    xml << R"(<LookLists><LookList Name=")" << name << R"(" NumLooks=")" << looks.size() << "\">";
    // Indices count from 0 in the order of `looks`, so that order decides which look an index
    // selects.
    for (std::size_t index = 0; index < looks.size(); ++index)
        xml << R"(<Look Name=")" << looks[index] << R"(" Index=")" << index << "\"/>";
    return xml.str() + "</LookList></LookLists>\n";
}

std::string StandardDefinitions()
{
    // Black comes first, since the text of every look refers to it.
    constexpr std::pair<const char*, Platform::Argb> kColors[] = {
        {"Black", Color::kBlack}, {"White", Color::kWhite}, {"Gray", Color::kGray},     {"Red", Color::kRed},
        {"Green", Color::kGreen}, {"Blue", Color::kBlue},   {"Yellow", Color::kYellow}, {"Clear", Color::kClear},
    };
    std::string xml;
    // Part, look and a list with that single look all get the name of the colour, so a control can
    // give "Red" as its look list.
    for (const auto& [name, color] : kColors)
        xml += PartXml(name, color) + LookXml(name, name) + LookListXml(name, {name});

    std::vector<std::string> states;
    for (int index = 0; index < kStateCount; ++index) {
        // The reference stays valid for this pass only, as the next emplace_back may move the
        // strings.
        const std::string& name = states.emplace_back("State" + std::to_string(index));
        xml += PartXml(name, StateColor(index)) + LookXml(name, name);
    }
    xml += LookListXml("States", states);

    // Takes the last state's name for the part of the separator and puts "Separator" in its place.
    // With three states, "MenuStates" would hold State0, State1 and Separator, the latter painted
    // with the colour of State2. "States" has to be written before this, while the list is still
    // whole, and there must be at least one state.
    xml += R"(<Looks><Look Name="Separator"><ClientPart Name=")" + std::exchange(states.back(), "Separator") +
           R"(" OffsetLeft="0" OffsetTop="0" OffsetRight="0" OffsetBottom="0"/></Look></Looks>)";
    return xml + LookListXml("MenuStates", states) + LookXml("Framed", "White", 2) + LookListXml("Framed", {"Framed"});
}

// Writes a control and, by recursion, all below it. Names and attributes go in unescaped, so they
// must already be valid in XML; only the values of `params` are escaped.
void WriteControl(std::ostream& xml, const SkinControl& control)
{
    xml << R"(<SubControl Class=")" << control.className << R"(" Name=")" << control.name << "\" "
        << control.attributes;
    const auto& [x, y, width, height] = control.rect;
    for (const auto& [name, value] :
         {std::pair("XPositionAbs", x), {"YPositionAbs", y}, {"XSizeAbs", width}, {"YSizeAbs", height}}) {
        // A position or size given in `attributes` wins over `rect`, since XML does not allow an
        // attribute twice in one tag. With XSizeAbs given there, the other three still come from
        // `rect`.
        if (control.attributes.find(name) == std::string::npos)
            xml << ' ' << name << "=\"" << value << '"';
    }
    xml << '>';

    if (!control.params.empty()) {
        xml << "<CreateParamList>";
        for (const auto& [key, value] : control.params)
            xml << R"(<CreateParam ID=")" << key << "\">" << Escaped(value) << "</CreateParam>";
        xml << "</CreateParamList>";
    }

    // Children are nested in the skin of their parent, so it is closed only after the last of
    // them.
    xml << R"(<Skin Name=")" << control.name << R"(" LookList=")" << control.looks << "\">\n";
    for (const SkinControl& child : control.children)
        WriteControl(xml, child);
    xml << "</Skin></SubControl>\n";
}

} // namespace

std::string SkinXml(const std::vector<Skin>& skins, const std::string& definitions)
{
    std::ostringstream xml;
    // The definitions of the caller follow the standard ones, and can therefore build on their
    // parts and looks.
    xml << "<SkinDefinitions>\n" << StandardDefinitions() << definitions << "<Skins>\n";
    for (const Skin& skin : skins) {
        xml << R"(<Skin Name="Test" FontName="Liberation Sans" FontSize="9" FontStyle="0">)" << '\n';
        for (const SkinControl& control : skin)
            WriteControl(xml, control);
        xml << "</Skin>\n";
    }
    return xml.str() + "</Skins></SkinDefinitions>\n";
}

std::string StringsXml(const StringTables& tables)
{
    // A document without a single text would match no locale.
    StringTables all = tables;
    // Added to a copy, so the tables of the caller stay untouched and even an empty argument gives
    // a document with one text.
    all["|Test"].emplace("NAME", "Test");

    std::ostringstream xml;
    xml << "<StringTableDefinitions>\n";
    for (const auto& [table, texts] : all) {
        xml << R"(<StringTable ID=")" << table << "\">\n";
        for (const auto& [key, text] : texts)
            xml << R"(<String ID=")" << key << R"("><Locale LCID="9">)" << Escaped(text) << "</Locale></String>\n";
        xml << "</StringTable>\n";
    }
    return xml.str() + "</StringTableDefinitions>\n";
}

} // namespace Testing
