/*
 * Subscribes a reference-counted client to the sender and lets it write each delivery into its
 * recorder. The constructor makes the subscriptions and the destructor ends them, which matters
 * because the client knows the recorder by plain reference only.
 */
#include "support/ui/NotificationRecorder.h"

#include <algorithm>
#include <stdexcept>

namespace Testing {

using namespace Kio;

class NotificationRecorder::Client final : public LNotificationClient {
public:
    explicit Client(NotificationRecorder& recorder) : mRecorder(recorder) {}

    Result ReceiveNotification(const RCPtr<LNotificationDistributor>&,
                               const RCPtr<LNotification>& notification) override
    {
        // Id and parameter are stored before the callback runs, so `onReceive` can already use
        // Count() and Last() on this notification. A null parameter replaces the one before it,
        // after which Last() throws.
        mRecorder.mIds.push_back(notification->GetId());
        mRecorder.mLastParameter = notification->GetParameter();
        if (mRecorder.onReceive)
            mRecorder.onReceive(*notification);
        return true;
    }

private:
    NotificationRecorder& mRecorder;
};

NotificationRecorder::NotificationRecorder(LNotificationDistributor& sender, const Ids& ids)
    : mClient(MakeRC<Client>(*this))
{
    for (const NotificationId id : ids)
        mClient->Subscribe(&sender, id);
}

NotificationRecorder::~NotificationRecorder()
{
    mClient->UnsubscribeAll();
}

int NotificationRecorder::Count(NotificationId id) const
{
    return static_cast<int>(std::ranges::count(mIds, id));
}

NotificationRecorder::Ids NotificationRecorder::Take()
{
    return std::exchange(mIds, {});
}

LRefCountedObject& NotificationRecorder::GetLastParameter() const
{
    if (!mLastParameter)
        throw std::logic_error("No notification with a parameter has been received");
    return *mLastParameter;
}

} // namespace Testing
