#pragma once

#include "kioframework/midi/MidiCaptureNotificationData.h"
#include "kioframework/notification/NotificationDistributor.h"
#include "kioframework/utilities/storage/Array.h"

namespace Kio {

class LMidiCapturePort;
class LMidiRenderPort;

using MidiByteArray = Array<std::uint8_t>;

/// Opens MIDI ports by name, sends through them, and distributes what they receive as NID_MIDI_DATA_CAPTURED.
class LMidiCommInterface : public virtual LNotificationDistributor {
public:
    /// Open the device whose listed name equals `name`, or else the only one whose name contains it, ignoring case.
    /// E_INVALIDARG when several do, E_FAIL when there is no port. A port stays open until its last holder lets go.
    virtual Result OpenCapturePort(const String& name, RCPtr<LMidiCapturePort>& port) = 0;
    virtual Result OpenRenderPort(const String& name, RCPtr<LMidiRenderPort>& port) = 0;

    /// Send one message and wait until it has left. The number of bytes sent, E_INVALIDARG without a port or a whole
    /// message, E_FAIL when the driver fails or takes too long.
    virtual Result SendData(const RCPtr<LMidiRenderPort>& port, const ConstRCPtr<LIBuffer>& message) = 0;
    virtual Result SendBuffer(const RCPtr<LMidiRenderPort>& port, const MidiByteArray& message) = 0;

    /// Ends distribution for good and waits for a handler that is running. Sending stays possible. Call it before
    /// unsubscribing from this object or letting go of it.
    virtual void Shutdown() = 0;

    // While there are filters, only the messages that begin with the bytes of one of them are distributed.

    virtual Result ClearCaptureFilters();
    virtual Result SetCaptureFilters(const Array<MidiByteArray>& filters);
    virtual Result AddCaptureFilter(const MidiByteArray& filter);
    virtual Result GetCaptureFilters(Array<MidiByteArray>& filters) const;

    /// Whether a message passes the filters.
    bool Accepts(MidiBytes message) const;

private:
    mutable Mutex mFilterMutex;
    Array<MidiByteArray> mFilters;
};

} // namespace Kio
