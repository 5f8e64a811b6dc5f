#include "kioframework/utilities/storage/StringArray.h"

namespace Kio {

StringArray SplitString(const String& text, std::wstring_view separators)
{
    StringArray pieces;
    std::wstring_view rest = text;
    do {
        const std::wstring_view piece = rest.substr(0, rest.find_first_of(separators));
        pieces.Add(String(piece));
        rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    } while (!rest.empty());
    return pieces;
}

} // namespace Kio
