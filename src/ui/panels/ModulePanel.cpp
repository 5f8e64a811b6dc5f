/*
 * Looks up each widget by name as a one-byte parameter and writes to it, so a missing one throws
 * after the earlier values have gone out.
 */
#include "ui/panels/ModulePanel.h"

#include "ui/RequireChild.h"
#include "ui/widgets/SingleByteParameterPanel.h"

void WriteFactoryValues(const Kio::LControl& panel, std::initializer_list<FactoryValue> values)
{
    for (const auto& [widget, value] : values)
        RequireChild<LSingleByteParameterPanel>(panel, widget).WriteValue(static_cast<std::uint8_t>(value));
}
