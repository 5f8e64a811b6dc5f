#include "kioframework/notification/AutoNotificationDisabler.h"

#include "kioframework/objectbase/Exception.h"

namespace Kio {

CAutoNotificationDisabler::CAutoNotificationDisabler(NotificationHandlerTable& table,
                                                     RCPtr<LNotificationDistributor> sender, NotificationId id)
    : mTable(table), mOwner(&table.mClient), mSender(std::move(sender)), mId(id)
{
    ThrowIfFailed(mTable.QueryRegistration(mSender, mId, mHandler, mFlags));

    // Not the owner's Unsubscribe, which would also remove its other tables' handlers for good.
    mSender->UnregisterClient(mOwner, mId);
    mTable.RemoveHandler(mSender, mId);
}

CAutoNotificationDisabler::~CAutoNotificationDisabler()
{
    mTable.Subscribe(std::move(mHandler), mSender, mId, mFlags);
}

} // namespace Kio
