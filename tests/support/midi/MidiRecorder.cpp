/*
 * Queues captured MIDI messages so that a test can take them one by one in the order of their
 * arrival. The client is subscribed to the communication object and stores the data of each
 * notification, and the taking methods wait on its queue. They block their caller, so a message
 * they wait for has to be delivered on another thread. What one call has taken is gone for the
 * next.
 */
#include "support/midi/MidiRecorder.h"

#include "kioframework/notification/NotificationClient.h"
#include "kioframework/objectbase/Exception.h"
#include "support/system/WaitUntil.h"

#include <condition_variable>
#include <deque>

using namespace Kio;

namespace Testing {

class MidiRecorder::Client final : public LNotificationClient {
public:
    Result ReceiveNotification(const RCPtr<LNotificationDistributor>&,
                               const RCPtr<LNotification>& notification) override
    {
        const std::scoped_lock lock(mMutex);
        mMessages.emplace_back(notification->GetParameterAs<LMidiCaptureNotificationData>());
        mArrived.notify_all();
        return S_OK;
    }

    RCPtr<LMidiCaptureNotificationData> Take()
    {
        std::unique_lock lock(mMutex);
        // A message that is already queued is returned without waiting.
        if (!mArrived.wait_for(lock, kPatience, [this] { return !mMessages.empty(); }))
            throw std::runtime_error("No MIDI message arrived");
        auto message = std::move(mMessages.front());
        mMessages.pop_front();
        return message;
    }

private:
    std::mutex mMutex;
    std::condition_variable mArrived;
    std::deque<RCPtr<LMidiCaptureNotificationData>> mMessages;
};

MidiRecorder::MidiRecorder(RCPtr<LMidiComm> comm) : mComm(std::move(comm)), mClient(MakeRC<Client>())
{
    // Subscribes through the member, as the parameter has been moved from.
    mClient->Subscribe(mComm, NID_MIDI_DATA_CAPTURED);
}

MidiRecorder::~MidiRecorder()
{
    mComm->Shutdown();
}

RCPtr<LMidiCapturePort> MidiRecorder::OpenInput(const String& name) const
{
    RCPtr<LMidiCapturePort> port;
    ThrowIfFailed(mComm->OpenCapturePort(name, port));
    return port;
}

RCPtr<LMidiRenderPort> MidiRecorder::OpenOutput(const String& name) const
{
    RCPtr<LMidiRenderPort> port;
    ThrowIfFailed(mComm->OpenRenderPort(name, port));
    return port;
}

RCPtr<LMidiCaptureNotificationData> MidiRecorder::TakeData()
{
    return mClient->Take();
}

Bytes MidiRecorder::Take()
{
    const auto data = TakeData();
    return {data->GetBytes().begin(), data->GetBytes().end()};
}

std::vector<Bytes> MidiRecorder::TakeUpTo(const Bytes& last)
{
    std::vector<Bytes> messages;
    // `last` is taken but not returned: from A, B, last, C this gives A and B and leaves C. The
    // patience starts anew for each message; if it runs out, the exception discards those
    // collected.
    for (Bytes message = Take(); message != last; message = Take())
        messages.push_back(message);
    return messages;
}

} // namespace Testing
