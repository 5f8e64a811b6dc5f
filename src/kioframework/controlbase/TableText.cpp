#include "kioframework/controlbase/TableText.h"

#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/StringTable.h"

namespace Kio {

String GetTableText(const LControl& owner, const String& key)
{
    const RCPtr<LStringTable> table = owner.GetStringTable();
    return table ? table->GetText(key) : String();
}

} // namespace Kio
