#pragma once

#include "kioframework/notification/NotificationClient.h"

#include <functional>
#include <type_traits>

namespace Kio {

/// What every LNotificationHandler does, whatever its owner's class: it maps a sender and an id to a handler.
class NotificationHandlerTable {
public:
    using Handler = std::function<Result(NotificationHandlerTable&, const RCPtr<LNotificationDistributor>&,
                                         const RCPtr<LNotification>&)>;

    NotificationHandlerTable(const NotificationHandlerTable&) = delete;
    NotificationHandlerTable& operator=(const NotificationHandlerTable&) = delete;

    /// Removes the handler and leaves the subscription; the owner's Unsubscribe ends both. False when there was none.
    /// A null sender names a handler made by RegisterHandler.
    bool RemoveHandler(const RCPtr<LNotificationDistributor>& sender, NotificationId id);
    bool HasHandler(const RCPtr<LNotificationDistributor>& sender, NotificationId id) const;

    /// The result of the handler for exactly this sender and id; 0 when there is none.
    Result HandleNotification(const RCPtr<LNotificationDistributor>& sender, const RCPtr<LNotification>& notification);

    /// The handler and the flags it was subscribed with; E_FAIL when either is missing.
    Result QueryRegistration(const RCPtr<LNotificationDistributor>& sender, NotificationId id, Handler& handler,
                             RegistrationFlags& flags) const;

protected:
    explicit NotificationHandlerTable(LNotificationClient& client);
    ~NotificationHandlerTable();

    Result Subscribe(Handler handler, const RCPtr<LNotificationDistributor>& sender, NotificationId id,
                     RegistrationFlags flags);
    Result Insert(Handler handler, const LNotificationDistributor* sender, NotificationId id);

private:
    friend class CAutoNotificationDisabler;
    friend class LNotificationClient;

    /// The key of an entry.
    struct Receivable {
        const LNotificationDistributor* sender;
        NotificationId id;

        bool operator==(const Receivable&) const = default;
    };

    struct Entry {
        Receivable key;
        Handler handler;
    };

    /// A copy, because a handler may remove itself while it runs. Empty when there is none.
    Handler Find(const Receivable& key) const;
    void RemoveHandlersWithSender();

    LNotificationClient& mClient;
    NotificationHandlerTable* const mNextTable; ///< The table of the nearest base class that has one.
    std::vector<Entry> mEntries;
};

/// Routes notifications to member functions of T, a class derived from LNotificationClient. Each class that handles
/// notifications has a table as a plain data member, and needs nothing else:
///
///     LNotificationHandler<LComboBox> mHandlers{*this};
///     ...
///     mHandlers.AddHandler(&LComboBox::OnItemActivated, mList, NID_ITEM_ACTIVATED);
///
/// A handler takes `()`, `(const RCPtr<LNotification>&)` or `(const RCPtr<LNotificationDistributor>&, const
/// RCPtr<LNotification>&)`. It returns nothing, or a number or bool that is non-zero for "handled"; what it leaves
/// unhandled is offered to the tables of T's base classes. A second handler for one sender and id is ignored.
template <class T>
class LNotificationHandler final : public NotificationHandlerTable {
public:
    explicit LNotificationHandler(T& owner) : NotificationHandlerTable(owner), mOwner(owner) {}

    /// Subscribes the owner to `id` at `sender` and has `method` handle it, until the owner's Unsubscribe.
    /// E_INVALIDARG without a sender, E_FAIL for the null id.
    template <class Method>
    Result AddHandler(Method method, const RCPtr<LNotificationDistributor>& sender, NotificationId id,
                      RegistrationFlags flags = RegistrationFlags::None)
    {
        return Subscribe(Bind(method), sender, id, flags);
    }

    /// Has `method` handle `id` when it arrives without a sender (SendNotificationTo). E_FAIL for the null id.
    template <class Method>
    Result RegisterHandler(Method method, NotificationId id)
    {
        return Insert(Bind(method), nullptr, id);
    }

private:
    using SenderArgument = const RCPtr<LNotificationDistributor>&;
    using NotificationArgument = const RCPtr<LNotification>&;

    // Captures the method only, which keeps the handler small enough to be copied without allocating.
    template <class Method>
    static Handler Bind(Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method>);
        return [method](NotificationHandlerTable& table, SenderArgument sender, NotificationArgument notification) {
            T& owner = static_cast<LNotificationHandler&>(table).mOwner;
            if constexpr (std::is_invocable_v<Method, T&>)
                return Call(owner, method);
            else if constexpr (std::is_invocable_v<Method, T&, NotificationArgument>)
                return Call(owner, method, notification);
            else
                return Call(owner, method, sender, notification);
        };
    }

    template <class Method, class... Arguments>
    static Result Call(T& owner, Method method, const Arguments&... arguments)
    {
        if constexpr (std::is_void_v<decltype((owner.*method)(arguments...))>) {
            (owner.*method)(arguments...);
            return true;
        } else {
            return (owner.*method)(arguments...);
        }
    }

    T& mOwner;
};

} // namespace Kio
