#pragma once

#include "kioframework/notification/NotificationHandler.h"

namespace Kio {

/// Takes one handler and its subscription out for the length of a scope, so that a change which the owner makes to
/// the sender does not come back to it as a notification.
class CAutoNotificationDisabler {
public:
    /// Throws a FailedResultException when the table has no such handler, as while another disabler has it out.
    CAutoNotificationDisabler(NotificationHandlerTable& table, RCPtr<LNotificationDistributor> sender,
                              NotificationId id);
    CAutoNotificationDisabler(const CAutoNotificationDisabler&) = delete;
    CAutoNotificationDisabler& operator=(const CAutoNotificationDisabler&) = delete;
    ~CAutoNotificationDisabler();

private:
    NotificationHandlerTable& mTable;
    const RCPtr<LNotificationClient> mOwner; ///< Keeps the table alive.
    const RCPtr<LNotificationDistributor> mSender;
    const NotificationId mId;
    RegistrationFlags mFlags = RegistrationFlags::None;
    NotificationHandlerTable::Handler mHandler;
};

} // namespace Kio
