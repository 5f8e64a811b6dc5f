/*
 * Keeps the capture filters and decides whether a message passes them. Changing, copying and
 * matching all hold mFilterMutex, so filters can be replaced while messages arrive on another
 * thread, and a message is judged by the list either before or after a change.
 */
#include "kioframework/midi/MidiCommInterface.h"

#include <algorithm>

namespace Kio {

Result LMidiCommInterface::ClearCaptureFilters()
{
    return SetCaptureFilters({});
}

Result LMidiCommInterface::SetCaptureFilters(const Array<MidiByteArray>& filters)
{
    const std::scoped_lock lock(mFilterMutex);
    mFilters = filters;
    return S_OK;
}

Result LMidiCommInterface::AddCaptureFilter(const MidiByteArray& filter)
{
    const std::scoped_lock lock(mFilterMutex);
    mFilters.Add(filter);
    return S_OK;
}

Result LMidiCommInterface::GetCaptureFilters(Array<MidiByteArray>& filters) const
{
    const std::scoped_lock lock(mFilterMutex);
    filters = mFilters;
    return S_OK;
}

bool LMidiCommInterface::Accepts(MidiBytes message) const
{
    const auto beginsMessage = [message](const MidiByteArray& filter) {
        // An empty filter matches nothing, yet it counts as a filter: alone in the list, it blocks
        // every message. The filter 90 3C accepts 90 3C 40 but not 90.
        return filter.GetCount() > 0 && filter.GetCount() <= message.size() &&
               std::equal(filter.begin(), filter.end(), message.begin());
    };
    const std::scoped_lock lock(mFilterMutex);
    return mFilters.GetCount() == 0 || std::any_of(mFilters.begin(), mFilters.end(), beginsMessage);
}

} // namespace Kio
