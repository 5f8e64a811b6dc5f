#pragma once

#include "devicecontrol/ParamValue.h"
#include "kioframework/objectbase/RefCountedObject.h"

/// Takes the values that the device reports.
class DeviceCommunicationReceiver {
public:
    virtual void Receive(const Kio::ParamValues& batch) = 0;

protected:
    ~DeviceCommunicationReceiver() = default;
};

/// What the model needs of the link to the device. Negative results are failures.
class IDeviceCommunication : public virtual Kio::LRefCountedObject {
public:
    /// The receiver is not owned; it takes itself out again before it goes.
    virtual void SetReceiver(DeviceCommunicationReceiver* receiver) = 0;
    /// Batches that arrive while receiving is off are dropped. Waits for a hand-over under way.
    virtual void EnableReceiving(bool enable) = 0;

    virtual Kio::Result ConnectDevice(const Kio::Variant& device) = 0;
    virtual Kio::Result DisconnectDevice() = 0;

    /// Requests are answered through the receiver.
    virtual Kio::Result RequestParamRanges(const Kio::ParamRanges& ranges) = 0;
    virtual Kio::Result RequestParamValue(const Kio::ParamDescriptor& key) = 0;

    virtual Kio::Result GetParamValue(const Kio::ParamDescriptor& key, Kio::Variant& value) = 0;
    virtual Kio::Result SetParamValue(const Kio::ParamDescriptor& key, const Kio::Variant& value) = 0;

    /// Hands the receiver, on the calling thread, a connection value paired with the state of the link.
    /// True when there is a receiver and the link is up.
    virtual bool SendConnectionValue(std::int64_t value) = 0;
};
