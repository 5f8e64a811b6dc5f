#pragma once

#include "support/midi/Bytes.h"

#include <string>

namespace Testing {

/// One parameter as the user meets it, and its place among a favorite's 70 bytes. Written down apart from the
/// editor's own map, so that the two cannot agree on a mistake.
struct Widget {
    enum class Kind { List, Switch, Number, Note, Tempo };

    /// The value in a favorite; that of the tempo takes two bytes.
    int ValueIn(const Bytes& favorite) const;
    [[nodiscard]] Bytes With(Bytes favorite, int value) const;

    /// The path of the combo box, the button or the number box.
    std::string GetControlPath() const;

    std::string path; ///< From the main control.
    Kind kind;
    int factoryValue = 0;
    int lowest = 0; ///< The range that the widget can show, except that a list ends with its last item.
    int highest = 127;
    std::size_t offset = 0;
};

/// All 69, in the order of their bytes.
const std::vector<Widget>& GetWidgets();
/// The one widget whose path ends so.
const Widget& GetWidget(std::string_view pathEnd);

/// What the editor holds when it starts.
Bytes GetFactoryFavorite();

} // namespace Testing
