/*
 * Covers the two ways a notification travels: Distribute calls the registered clients at once,
 * while Post queues it until ProcessPending runs a pass. The first fixture works with the default
 * center and small listeners that write marks or numbers into one log, so the order of delivery
 * can be compared as a list. The second one looks at handler tables inside a client, where a
 * derived class and its base each have their own. Clients, senders and centers may vanish or
 * change during delivery, and many of the tests are about exactly that.
 */
#include "kioframework/notification/AutoNotificationDisabler.h"
#include "kioframework/notification/NotificationCenterManager.h"
#include "kioframework/objectbase/Exception.h"

#include <gmock/gmock.h>

#include <thread>

namespace Kio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr NotificationId NID_PING{L"NID_PING"};
constexpr NotificationId NID_PONG{L"NID_PONG"};

using Sender = RCPtr<LNotificationDistributor>;
using Log = std::vector<int>;

// A parameter that can be told apart in the log.
struct Number : LRefCountedObject {
    explicit Number(int number) : value(number) {}
    int value;
};

/// Counts its own destruction.
template <class Base>
struct Watched : Base {
    explicit Watched(int& counter) : destroyed(counter) {}
    ~Watched() override { ++destroyed; }
    // Refers to a counter of the test, which has to outlive the object.
    int& destroyed;
};

struct Listener : LNotificationClient {
    Result ReceiveNotification(const Sender&, const RCPtr<LNotification>& notification) override
    {
        // The function may drop the last outside reference to this listener and still use its
        // captures, so whoever delivers has to hold the client until the call returns.
        onReceive(*notification);
        return true;
    }

    std::function<void(LNotification&)> onReceive;
};

class NotificationTest : public testing::Test {
protected:
    // The manager and the pooling switch are shared by the whole process. Resetting both here
    // keeps one test's clients, queued posts or pooled objects from reaching the next.
    ~NotificationTest() override
    {
        LNotificationCenterManager::ReleaseInstance();
        LNotification::SetPoolingEnabled(false);
    }

    // The caller has to keep the returned pointer, because a subscription does not keep the client
    // alive: a listener dropped at once would never be called.
    RCPtr<Listener> Listen(NotificationId id, std::function<void(LNotification&)> onReceive,
                           RegistrationFlags flags = RegistrationFlags::None)
    {
        auto listener = MakeRC<Listener>();
        listener->onReceive = std::move(onReceive);
        listener->Subscribe(mCenter, id, flags);
        return listener;
    }

    RCPtr<Listener> LogAs(int mark, NotificationId id = NID_PING)
    {
        return Listen(id, [this, mark](LNotification&) { mLog.push_back(mark); });
    }

    RCPtr<Listener> LogNumbers(RegistrationFlags flags = RegistrationFlags::None)
    {
        // The parameter is used unchecked, so a ping sent while this listener is subscribed must
        // carry a Number.
        const auto log = [this](LNotification& received) { mLog.push_back(received.GetParameterAs<Number>()->value); };
        return Listen(NID_PING, log, flags);
    }

    Result PostNumber(int number) { return mCenter->Post(NID_PING, MakeRC<Number>(number)); }
    // Leaves an empty log behind, so the next check sees just what came after this one.
    Log TakeLog() { return std::exchange(mLog, {}); }

    RCPtr<LNotificationCenter> mCenter = LNotificationCenterManager::GetDefaultCenter();
    Log mLog;
};

TEST_F(NotificationTest, IdsAreEqualExactlyWhenTheirNamesAre)
{
    // The left name is put together at run time, so its characters lie elsewhere than those of the
    // constant; equality has to come from the text, not the address.
    EXPECT_EQ(NotificationId::FromName(String(L"NID_") + L"PING"), NID_PING);
    EXPECT_NE(NotificationId::FromName(L"nid_ping"), NID_PING);
    // With a multiplier of 31, Aa gives 65 * 31 + 97 = 2112 and BB gives 66 * 31 + 66 = 2112, so a
    // hash alone would take the two names for one.
    EXPECT_NE(NotificationId::FromName(L"NID_Aa"), NotificationId::FromName(L"NID_BB")) << "these share a hash";
    EXPECT_EQ(NotificationId::FromName(L""), NotificationId());
    EXPECT_FALSE(LNotification::Create(NotificationId()));
}

TEST_F(NotificationTest, PooledNotificationDropsItsParameterAndIsReused)
{
    LNotification::SetPoolingEnabled(true);
    int destroyed = 0;
    auto first = LNotification::Create(NID_PING, MakeRC<Watched<LRefCountedObject>>(destroyed));
    // Kept for comparison only; after the reset it must not be followed.
    const LNotification* address = first.Get();
    first.Reset();
    // The parameter has to go when the notification returns to the pool, not when the pooled
    // object is used again.
    EXPECT_EQ(destroyed, 1);

    const auto second = LNotification::Create(NID_PONG);
    EXPECT_EQ(second.Get(), address);
    EXPECT_EQ(second->GetId(), NID_PONG);
    // The second one is still held, so the pool must not hand it out again.
    EXPECT_NE(LNotification::Create(NID_PONG), second);
}

TEST_F(NotificationTest, ClientsOfTheIdAreCalledOnceEachLastRegisteredFirst)
{
    EXPECT_EQ(mCenter->Distribute(NID_PING), S_FALSE);
    const std::array clients{LogAs(1), LogAs(2), LogAs(3), LogAs(4, NID_PONG)};
    // A repeated registration answers S_FALSE and changes neither the number of calls nor the
    // order, as the 3, 2, 1 below shows.
    EXPECT_EQ(mCenter->RegisterClient(clients[0], NID_PING), S_FALSE);

    EXPECT_EQ(mCenter->Distribute(NID_PING), S_OK);
    EXPECT_THAT(mLog, ElementsAre(3, 2, 1));
    EXPECT_EQ(mCenter->Distribute(nullptr), E_INVALIDARG);
}

TEST_F(NotificationTest, DeliveryFollowsChangesMadeDuringIt)
{
    auto first = LogAs(1);
    const auto second = LogAs(2);
    RCPtr<Listener> late;
    // Runs as the third client, after 4 and before 2. It drops client 1, which is still to come,
    // ends its own subscription, releases itself and adds client 5.
    RCPtr<Listener> meddler = Listen(NID_PING, [&](LNotification&) {
        first.Reset();
        meddler->Unsubscribe(mCenter, NID_PING);
        meddler.Reset();
        late = LogAs(5);
        mLog.push_back(3);
    });
    const auto fourth = LogAs(4);

    mCenter->Distribute(NID_PING);
    // Client 1 is gone before its turn, and client 5 was added too late for this round. The next
    // round starts with 5, as the newest, and has lost the meddler.
    EXPECT_THAT(TakeLog(), ElementsAre(4, 3, 2));
    mCenter->Distribute(NID_PING);
    EXPECT_THAT(TakeLog(), ElementsAre(5, 4, 2));
}

TEST_F(NotificationTest, NestedDeliveryOfTheSameIdSupersedesTheOuterOne)
{
    const auto logger = LogNumbers();
    // Registered last and therefore called first. For the number 1 it sends a 2, which it leaves
    // alone itself and the logger records; the outer delivery then stops, so the logger never gets
    // the outdated 1.
    const auto corrector = Listen(NID_PING, [&](LNotification& notification) {
        if (notification.GetParameterAs<Number>()->value == 1)
            mCenter->Distribute(NID_PING, MakeRC<Number>(2));
    });
    mCenter->Distribute(NID_PING, MakeRC<Number>(1));
    EXPECT_THAT(mLog, ElementsAre(2));
}

TEST_F(NotificationTest, OneRegistrationCanBeServedAlone)
{
    const std::array clients{LogAs(1), LogAs(2)};
    const auto pool = mCenter->FindClientPool(NID_PING);
    EXPECT_EQ(pool->GetClient(0), clients[0]);
    // Positions count from the oldest registration, so 0 is the client with mark 1. With two
    // clients, position 2 is past the end and yields S_FALSE rather than an error.
    EXPECT_EQ(pool->DeliverAt(mCenter, 0, LNotification::Create(NID_PING)), S_OK);
    EXPECT_EQ(pool->DeliverAt(mCenter, 2, LNotification::Create(NID_PING)), S_FALSE);
    EXPECT_THAT(mLog, ElementsAre(1));
}

TEST_F(NotificationTest, SubscriptionsKeepTheSenderAliveButNotTheClient)
{
    int destroyed = 0;
    auto client = MakeRC<Watched<LNotificationClient>>(destroyed);
    Sender sender = MakeRC<Watched<LNotificationDistributor>>(destroyed);
    // Two ids with the same sender, so the client has to let go of it completely, not just for one
    // of them.
    client->Subscribe(sender, NID_PING);
    client->Subscribe(sender, NID_PONG);
    client->Subscribe(mCenter, NID_PING);
    client->Subscribe(mCenter, NID_PONG);
    EXPECT_EQ(client->Unsubscribe(mCenter, NID_PONG), S_OK);
    EXPECT_EQ(client->Unsubscribe(mCenter, NID_PONG), S_FALSE);
    EXPECT_EQ(client->Unsubscribe(nullptr, NID_PONG), E_INVALIDARG);

    sender.Reset();
    // The client's subscriptions now hold the sender. Releasing the client ends them, and both
    // counted objects go together, which makes 2.
    EXPECT_EQ(destroyed, 0);
    client.Reset();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(mCenter->Distribute(NID_PING), S_FALSE);
}

TEST_F(NotificationTest, ReleasedCenterDropsItsClientsAndWhatItHasQueued)
{
    int destroyed = 0;
    const auto client = LogAs(1);
    const auto other = LNotificationCenter::Create(L"other");
    const auto stubborn = other->GetPostingReceiver();
    // Registered from the center's side, without Subscribe, so that the center also has a client
    // which did not ask for it itself.
    mCenter->RegisterClient(stubborn, NID_PING);
    mCenter->Post(NID_PING, MakeRC<Watched<LRefCountedObject>>(destroyed));

    // The fixture's own reference has to go first, or the center would outlive the release of the
    // manager.
    mCenter.Reset();
    LNotificationCenterManager::ReleaseInstance();
    EXPECT_EQ(destroyed, 1);
    // Zero means that the center has already taken the subscription from the client, which is
    // still alive.
    EXPECT_EQ(client->UnsubscribeAll(), 0);
    EXPECT_THAT(mLog, IsEmpty());
}

TEST_F(NotificationTest, PostsAreDeliveredInOrderByTheNextPassHoweverMany)
{
    const auto logger = LogNumbers();
    Log posted;
    for (int number = 0; number < 300; ++number) {
        ASSERT_EQ(PostNumber(number), S_OK);
        posted.push_back(number);
    }
    EXPECT_THAT(mLog, IsEmpty());
    // The result tells whether posts are left for another pass; here all 300 went out in one.
    EXPECT_FALSE(mCenter->ProcessPending(false));
    EXPECT_EQ(mLog, posted);
}

TEST_F(NotificationTest, NotificationIsInOneQueueAtATime)
{
    const auto notification = LNotification::Create(NID_PING);
    // Tries to post the notification from within its own delivery, when it still counts as queued,
    // and logs the refusal.
    const auto reposter = Listen(NID_PING, [&](LNotification&) { mLog.push_back(mCenter->Post(notification)); });
    EXPECT_EQ(mCenter->Post(notification), S_OK);
    EXPECT_EQ(mCenter->Post(notification), E_INVALIDARG);
    mCenter->ProcessPending(false);
    EXPECT_THAT(mLog, ElementsAre(E_INVALIDARG));

    EXPECT_EQ(mCenter->Post(notification), S_OK);
    // Flush takes the notification out of the queue too, so it can be posted once more.
    EXPECT_FALSE(mCenter->Flush());
    EXPECT_EQ(mCenter->Post(notification), S_OK);
}

TEST_F(NotificationTest, PostsDuringAPassWaitForTheNextAndANestedPassOnlySendsIdle)
{
    // The pong handler posts a 2 and starts a pass within the pass. The inner one leaves the queue
    // alone and only sends idle, hence -1 comes before the 1 that was already waiting.
    const std::array clients{LogNumbers(), LogAs(-1, NID_IDLE), Listen(NID_PONG, [&](LNotification&) {
                                 PostNumber(2);
                                 mCenter->ProcessPending(true);
                             })};
    mCenter->Post(NID_PONG);
    PostNumber(1);
    // True, because the 2 posted during the pass is still waiting. The next pass delivers it
    // before its own idle notification.
    EXPECT_TRUE(mCenter->ProcessPending(false));
    EXPECT_THAT(TakeLog(), ElementsAre(-1, 1));
    EXPECT_FALSE(mCenter->ProcessPending(true));
    EXPECT_THAT(TakeLog(), ElementsAre(2, -1));
}

TEST_F(NotificationTest, QueueGoesOnAfterAHandlerHasThrown)
{
    const std::array clients{LogNumbers(), Listen(NID_PONG, [](LNotification&) { ThrowRuntimeError(); })};
    const auto trouble = LNotification::Create(NID_PONG);
    mCenter->Post(trouble);
    PostNumber(1);
    // The exception reaches the caller and ends this pass. The notification that caused it has
    // left the queue, so the next pass goes on with the 1, and the same object can be posted
    // again.
    EXPECT_THROW(mCenter->ProcessPending(false), std::runtime_error);
    EXPECT_FALSE(mCenter->ProcessPending(false));
    EXPECT_THAT(mLog, ElementsAre(1));
    EXPECT_EQ(mCenter->Post(trouble), S_OK);
}

TEST_F(NotificationTest, ShutdownDuringAPassDiscardsTheRestForGood)
{
    const std::array clients{LogNumbers(), LogAs(-1, NID_IDLE),
                             Listen(NID_PONG, [&](LNotification&) { mCenter->Shutdown(); })};
    mCenter->Post(NID_PONG);
    PostNumber(1);
    // Neither the waiting 1 nor the idle notification asked for by true goes out once the handler
    // has shut the center down.
    EXPECT_FALSE(mCenter->ProcessPending(true));
    EXPECT_THAT(mLog, IsEmpty());
    EXPECT_EQ(PostNumber(2), E_FAIL);
    EXPECT_EQ(mCenter->SetDistributor(mCenter), E_FAIL);
}

TEST_F(NotificationTest, PostedOnlyClientGetsTheNewestPostOnceAndNothingElse)
{
    const auto logger = LogNumbers(RegistrationFlags::PostedOnly);
    const auto newest = LNotification::Create(NID_PING, MakeRC<Number>(3));
    // The post of 1 is passed over because a newer post of the same id waits behind it, and the 2
    // is passed over because it is distributed directly. That leaves the 3.
    PostNumber(1);
    mCenter->Post(newest);
    mCenter->Distribute(NID_PING, MakeRC<Number>(2));
    mCenter->ProcessPending(false);
    // Having been posted once does not count: the same notification sent directly is ignored as
    // well.
    mCenter->Distribute(newest);
    EXPECT_THAT(mLog, ElementsAre(3));
}

TEST_F(NotificationTest, PostingReceiverQueuesWhatItGetsAndMayOutliveItsQueue)
{
    const auto logger = LogNumbers();
    const auto receiver = mCenter->GetPostingReceiver();
    SendNotificationTo(receiver, NID_PING, MakeRC<Number>(1));
    EXPECT_THAT(mLog, IsEmpty());
    mCenter->ProcessPending(false);
    EXPECT_THAT(mLog, ElementsAre(1));

    // The queue is a temporary and is gone after this statement, while its receiver lives on and
    // can only answer false.
    const auto orphan = MakeRC<LNotificationQueue>()->GetPostingReceiver();
    EXPECT_FALSE(orphan->ReceiveNotification(nullptr, LNotification::Create(NID_PING)));
}

TEST_F(NotificationTest, IdlePassVisitsTheNewestCenterFirst)
{
    const auto manager = LNotificationCenterManager::GetInstance();
    EXPECT_FALSE(manager->GetCenter(L""));
    EXPECT_EQ(manager->GetCenter(L"application"), mCenter);

    const auto newer = manager->GetCenter(L"newer");
    const auto logger = LogNumbers();
    // The same listener now hears both centers, so one log shows which was visited first.
    logger->Subscribe(newer, NID_PING);
    // Listens to the default center only, and its post there arrives during the pass. It has to
    // wait, so the first idle pass returns true and the second, which clears it, false.
    const auto echo = Listen(NID_PING, [&](LNotification&) { mCenter->Post(NID_PONG); });
    PostNumber(1);
    newer->Post(NID_PING, MakeRC<Number>(2));
    EXPECT_TRUE(manager->ProcessIdle(false));
    EXPECT_THAT(mLog, ElementsAre(2, 1));
    EXPECT_FALSE(manager->ProcessIdle(false));
}

TEST_F(NotificationTest, PostsFromManyThreadsAllArriveInOrderWhileClientsComeAndGo)
{
    constexpr int kThreads = 4;
    constexpr int kPostsEach = 2000;
    LNotification::SetPoolingEnabled(true);
    // Subscribed before the first thread starts, so that no post can be delivered without being
    // logged.
    const auto logger = LogNumbers();

    std::vector<std::jthread> posters;
    for (int thread = 0; thread < kThreads; ++thread) {
        // The threads only post. Delivery happens in ProcessPending on the test's own thread,
        // which is why the log needs no lock.
        posters.emplace_back([thread] {
            for (int post = 0; post < kPostsEach; ++post)
                LNotificationCenterManager::GetDefaultCenter()->Post(NID_PING,
                                                                     MakeRC<Number>(post * kThreads + thread));
        });
    }
    // Goes on until all 8000 numbers are logged, so a lost post would show as a loop that does not
    // end.
    for (int round = 0; std::ssize(mLog) < kThreads * kPostsEach; ++round) {
        const auto ignore = [](LNotification&) {};
        // Both visitors leave at the end of each round: one comes and goes on the busy id, the
        // other under one of 100 changing names.
        const std::array visitors{Listen(NID_PING, ignore, RegistrationFlags::PostedOnly),
                                  Listen(NotificationId::FromName(String::Format(L"NID_%d", round % 100)), ignore)};
        mCenter->ProcessPending(true);
    }

    std::array<int, kThreads> nextPost{};
    // A number holds its thread and its place: 22 is post 5 of thread 2, as 5 * 4 + 2. Posts of
    // one thread must arrive in order, while those of different threads may mix.
    for (const int number : mLog)
        ASSERT_EQ(number / kThreads, nextPost[number % kThreads]++);
}

// The base class of the handler tests. Its table is separate from the one in Dial, so both can
// have a handler for the same sender and id.
class Widget : public virtual LNotificationClient, public virtual LNotificationDistributor {
public:
    void OnAnything() { log.push_back(1); }

    LNotificationHandler<Widget> widgetHandlers{*this};
    Log log;
    bool isReady = true;

protected:
    // While this is false, a notification reaches none of the handlers.
    bool IsReadyForNotifications() const override { return isReady; }
};

class Dial : public Widget {
public:
    /// Handles even numbers only.
    bool OnNumber(const RCPtr<LNotification>& notification)
    {
        log.push_back(2);
        return notification->GetParameterAs<Number>()->value % 2 == 0;
    }

    // Ends its own subscription from within the call, then returns a value other than zero to say
    // that it has handled the notification, so the base class is not asked.
    Result OnceOnly(const Sender& sender, const RCPtr<LNotification>& notification)
    {
        Unsubscribe(sender, notification->GetId());
        log.push_back(3);
        return 1;
    }

    Log TakeLog() { return std::exchange(log, {}); }

    LNotificationHandler<Dial> handlers{*this};
};

class NotificationHandlerTest : public testing::Test {
protected:
    const RCPtr<Dial> mDial = MakeRC<Dial>();
    const Sender mSender = MakeRC<LNotificationDistributor>();
};

TEST_F(NotificationHandlerTest, DerivedClassIsAskedFirstAndPassesOnWhatItLeaves)
{
    mDial->handlers.AddHandler(&Dial::OnNumber, mSender, NID_PING);
    mDial->widgetHandlers.AddHandler(&Widget::OnAnything, mSender, NID_PING);

    mSender->Distribute(NID_PING, MakeRC<Number>(0));
    EXPECT_THAT(mDial->TakeLog(), ElementsAre(2));
    // The 1 is odd, so OnNumber logs its 2 but returns false, and the handler of the base class
    // follows. The 0 before was even and stopped at Dial.
    mSender->Distribute(NID_PING, MakeRC<Number>(1));
    EXPECT_THAT(mDial->TakeLog(), ElementsAre(2, 1));

    mDial->isReady = false;
    mSender->Distribute(NID_PING, MakeRC<Number>(1));
    EXPECT_THAT(mDial->log, IsEmpty());
}

TEST_F(NotificationHandlerTest, HandlerServesItsOwnSenderOnlyAndTheFirstOneStays)
{
    EXPECT_EQ(mDial->handlers.AddHandler(&Dial::OnAnything, nullptr, NID_PING), E_INVALIDARG);
    EXPECT_EQ(mDial->handlers.AddHandler(&Dial::OnAnything, mSender, NotificationId()), E_FAIL);
    EXPECT_EQ(mDial->handlers.AddHandler(&Dial::OnAnything, mSender, NID_PING), S_OK);
    // Reports success although the place is taken: OnAnything stays, and OnceOnly is not called
    // below.
    EXPECT_EQ(mDial->handlers.AddHandler(&Dial::OnceOnly, mSender, NID_PING), S_OK);
    // Registered without a sender, this one serves notifications that come without a sender.
    EXPECT_EQ(mDial->handlers.RegisterHandler(&Dial::OnNumber, NID_PING), S_OK);

    mSender->Distribute(NID_PING);
    SendNotificationTo(mDial, NID_PING, MakeRC<Number>(0));
    // A sender that nobody subscribed to matches neither handler, so the result is 0 and the log
    // stays as it was.
    EXPECT_EQ(mDial->ReceiveNotification(MakeRC<LNotificationDistributor>(), LNotification::Create(NID_PING)), 0);
    EXPECT_THAT(mDial->log, ElementsAre(1, 2));
}

TEST_F(NotificationHandlerTest, EveryWayOfEndingASubscriptionRemovesItsHandlers)
{
    // The first ending works through OnceOnly, which unsubscribes during delivery; the others act
    // from the side of the sender and of the client.
    const std::function<void()> endings[] = {
        [&] { mSender->Distribute(NID_PING); },
        [&] { mSender->UnregisterAll(); },
        [&] { mDial->UnsubscribeAll(); },
    };
    // Belongs to no sender, so it has to survive all three endings.
    mDial->handlers.RegisterHandler(&Dial::OnAnything, NID_PING);
    for (const auto& end : endings) {
        mDial->handlers.AddHandler(&Dial::OnceOnly, mSender, NID_PING);
        mDial->widgetHandlers.AddHandler(&Widget::OnAnything, mSender, NID_PING);
        end();
        EXPECT_FALSE(mDial->handlers.HasHandler(mSender, NID_PING));
        // False means there was nothing left to remove, although only the table of Dial may have
        // taken part in the ending.
        EXPECT_FALSE(mDial->widgetHandlers.RemoveHandler(mSender, NID_PING));
        EXPECT_FALSE(mSender->IsClientInAnyPool(mDial.Get()));
        EXPECT_TRUE(mDial->handlers.HasHandler(nullptr, NID_PING));
    }
}

TEST_F(NotificationHandlerTest, ObjectSubscribedToItselfIsStillDestroyed)
{
    int destroyed = 0;
    auto dial = MakeRC<Watched<Dial>>(destroyed);
    // If this subscription held the dial as it holds other senders, the dial would keep itself
    // alive and the counter would stay at 0.
    dial->handlers.AddHandler(&Dial::OnAnything, dial, NID_PING);
    dial.Reset();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(NotificationHandlerTest, DisablerSilencesAHandlerForItsScopeAndRestoresItsFlags)
{
    mDial->handlers.AddHandler(&Dial::OnAnything, mSender, NID_PING);
    mDial->handlers.AddHandler(&Dial::OnAnything, mSender, NID_PONG, RegistrationFlags::PostedOnly);
    {
        const CAutoNotificationDisabler ping(mDial->handlers, mSender, NID_PING);
        const CAutoNotificationDisabler pong(mDial->handlers, mSender, NID_PONG);
        // The handler is already disabled by ping, and a second disabler for it is refused with an
        // exception.
        EXPECT_THROW(CAutoNotificationDisabler(mDial->handlers, mSender, NID_PING), FailedResultException);
        mSender->Distribute(NID_PING);
        EXPECT_THAT(mDial->log, IsEmpty());
    }
    mSender->Distribute(NID_PING);
    // Has no effect, because pong has its PostedOnly flag back and this is no post. The single 1
    // in the log comes from the ping.
    mSender->Distribute(NID_PONG);
    EXPECT_THAT(mDial->log, ElementsAre(1));
}

TEST_F(NotificationHandlerTest, HandlersMayComeAndGoWhileAnotherThreadDistributes)
{
    // Calls into dials while the loop below creates and releases them. Its destructor asks it to
    // stop and waits, before the fixture's sender goes.
    const std::jthread distributor([&](std::stop_token stop) {
        while (!stop.stop_requested())
            mSender->Distribute(NID_PING);
    });
    for (int round = 0; round < 2000; ++round) {
        const auto dial = MakeRC<Dial>();
        dial->handlers.AddHandler(&Dial::OnAnything, mSender, NID_PING);
        ASSERT_TRUE(mSender->IsClientInAnyPool(dial.Get())) << "detached while still held";
        // Odd rounds leave the subscription to the destruction of the dial, so both ways of
        // leaving meet the running delivery.
        if (round % 2 == 0)
            dial->Unsubscribe(mSender, NID_PING);
    }
}

} // namespace
} // namespace Kio
