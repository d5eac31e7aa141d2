/*
 * Checks the event bus behind QuenzarSDK by subscribing listeners, sending named events and
 * comparing the letters the listeners leave in a shared string. That string records both which
 * listeners ran and in what order, so one comparison covers both. The no-argument and data chains
 * of a name are exercised together with insertion positions, duplicates, once-only records,
 * filters, consumed names and failing listeners. The bus is static state, so what a test
 * subscribes or sends stays there until a reset. Bound invokers are covered too, and they treat a
 * failing listener differently from an ordinary send.
 */
#include <stdexcept>

#include "sdk/SdkFixture.h"

namespace sdktest {
namespace {

class EventBusTest : public SdkFixture {
protected:
    // Listeners that write their letter into `order` when they run.
    NoArgCallback Writer(char letter) {
        // The tag's address is the identity of the callback. Two calls of Writer('a') make
        // separate lambdas but share &_tags[0], so RemoveListener finds the one by means of the
        // other. The letter must lie between 'a' and 'z' to stay within the 26 tags.
        return NoArgCallback::Make(&_tags[letter - 'a'], [this, letter] { order += letter; });
    }
    // Shares the tag of Writer with the same letter, but the callback takes data and so joins the
    // other chain of the event.
    DataCallback DataWriter(char letter) {
        return DataCallback::Make(&_tags[letter - 'a'], [this, letter](const Value&) { order += letter; });
    }

    std::string order;

private:
    // Only the addresses matter; the values are not read.
    int _tags[26] = {};
};

TEST_F(EventBusTest, SendMarksEmittedAndRunsTheChainMatchingData) {
    QuenzarSDK::SendSDKEvent("Nobody_Listens");
    EXPECT_TRUE(QuenzarSDK::IsEventEmitted("Nobody_Listens"));

    QuenzarSDK::AddListener("E", Writer('a'));
    QuenzarSDK::AddListener("E", DataWriter('d'));
    QuenzarSDK::SendSDKEvent("E", std::string("payload"));
    // An empty Value counts as no data, so this send reaches the no-argument chain and writes the
    // 'a' between the two 'd's.
    QuenzarSDK::SendSDKEvent("E", Value());
    QuenzarSDK::SendSDKEvent("E", std::string());  // the empty text is data, not "no data"
    EXPECT_EQ(order, "dad");
}

TEST_F(EventBusTest, PositionInsertsOrAppends) {
    struct Case {
        std::size_t position;
        std::string expected;
    };
    // With a and b subscribed, 0 puts c in front, 1 puts it between them, and 5 lies past the end
    // and so appends. The bus is reset for each case, or the listeners of the case before would
    // write as well.
    for (const Case& c : {Case{0, "cab"}, Case{1, "acb"}, Case{5, "abc"}}) {
        QuenzarSDK::ResetForTests();
        order.clear();
        QuenzarSDK::AddListener("E", Writer('a'));
        QuenzarSDK::AddListener("E", Writer('b'));
        QuenzarSDK::AddListener("E", Writer('c'), false, c.position);
        QuenzarSDK::SendSDKEvent("E");
        EXPECT_EQ(order, c.expected) << "position " << c.position;
    }
    order.clear();
    // The data chain follows the same positions: b inserted at 0 runs before a.
    QuenzarSDK::AddListener("D", DataWriter('a'));
    QuenzarSDK::AddListener("D", DataWriter('b'), false, 0);
    QuenzarSDK::SendSDKEvent("D", 1);
    EXPECT_EQ(order, "ba");
}

TEST_F(EventBusTest, DuplicatesRunTwiceAndOneRemovalLeavesOne) {
    QuenzarSDK::AddListener("E", Writer('a'));
    QuenzarSDK::AddListener("E", Writer('b'));
    QuenzarSDK::AddListener("E", Writer('a'));
    QuenzarSDK::SendSDKEvent("E");
    // The first send writes "aba". Removal takes the second a and keeps the first, so the next
    // send writes "ab"; had the first gone, it would write "ba".
    QuenzarSDK::RemoveListener("E", Writer('a'));  // the last occurrence goes
    QuenzarSDK::SendSDKEvent("E");
    EXPECT_EQ(order, "abaab");
}

TEST_F(EventBusTest, OnceOnlyFlagBelongsToTheWholeRecord) {
    QuenzarSDK::AddListener("E", Writer('a'));
    QuenzarSDK::SendSDKEvent("E");
    QuenzarSDK::AddListener("E", Writer('b'), true);  // record already triggered: nothing runs any more
    QuenzarSDK::SendSDKEvent("E");
    EXPECT_EQ(order, "a");
    QuenzarSDK::AddListener("E", Writer('c'));  // an ordinary subscription turns once-only off again
    // All three listeners run here, b included although it was added as once-only: "a" from the
    // first send, then "abc".
    QuenzarSDK::SendSDKEvent("E");
    EXPECT_EQ(order, "aabc");
}

TEST_F(EventBusTest, ChainIsTakenAsItStoodWhenTheSendBegan) {
    const auto late = Writer('z');
    // Changes the chain while it is running. Neither change may affect the send in progress, so b
    // is still called and z is not.
    QuenzarSDK::AddListener("E", NoArgCallback::Make(this, [&] {
                                order += 'a';
                                QuenzarSDK::AddListener("E", late);
                                QuenzarSDK::RemoveListener("E", Writer('b'));
                            }));
    QuenzarSDK::AddListener("E", Writer('b'));
    QuenzarSDK::SendSDKEvent("E");
    EXPECT_EQ(order, "ab");  // b still runs, z waits for the next send
}

TEST_F(EventBusTest, FailingListenerEndsThatSendOnly) {
    QuenzarSDK::AddListener("E", Writer('a'));
    QuenzarSDK::AddListener("E", NoArgCallback::Make(this, [&] {
                                // In the first send order is "a", so this throws and c is not
                                // reached. In the second it is "aa" by now, so the listener writes
                                // x and the chain goes on to c.
                                if (order.size() < 2) {
                                    throw std::runtime_error("boom");
                                }
                                order += 'x';
                            }));
    QuenzarSDK::AddListener("E", Writer('c'));
    QuenzarSDK::SendSDKEvent("E");
    EXPECT_EQ(order, "a");
    EXPECT_TRUE(Logged(jv::LogType::Error, "boom"));
    QuenzarSDK::SendSDKEvent("E");
    EXPECT_EQ(order, "aaxc");
}

TEST_F(EventBusTest, SendWithoutMatchingFilterLogsAndRunsNothing) {
    QuenzarSDK::AddListener("E", "Only", Writer('a'));
    // The only listener is under the filter "Only", so a send without a filter finds nobody and
    // logs one error.
    QuenzarSDK::SendSDKEvent("E");
    EXPECT_EQ(order, "");
    EXPECT_EQ(ErrorCount(), 1u);
    QuenzarSDK::SendSDKEvent("E", "Only", Value());
    EXPECT_EQ(order, "a");
}

TEST_F(EventBusTest, DoIfOrWhenOccuredRunsNowOrOnEveryLaterSend) {
    // "Later" has not been sent yet, so this subscribes and l runs on both sends. The call with n
    // comes after them and runs at once, which is why n is last.
    QuenzarSDK::DoIfOrWhenOccured("Later", Writer('l'));
    QuenzarSDK::SendSDKEvent("Later");
    QuenzarSDK::SendSDKEvent("Later");
    QuenzarSDK::DoIfOrWhenOccured("Later", Writer('n'));
    EXPECT_EQ(order, "lln");
}

TEST_F(EventBusTest, ConsumedNamesLeaveAtTheNextLateFrame) {
    QuenzarSDK::Init();
    QuenzarSDK::SendSDKEvent("A");
    // Consuming is all or nothing. B has not been sent, so the call returns false and A stays
    // available for the second call.
    EXPECT_FALSE(QuenzarSDK::ConsumeIfEmitted({"A", "B"}));
    QuenzarSDK::SendSDKEvent("B");
    EXPECT_TRUE(QuenzarSDK::ConsumeIfEmitted({"A", "B"}));
    // Consumed names still count as emitted for the rest of the frame; the late update takes them
    // away.
    EXPECT_TRUE(QuenzarSDK::IsEventEmitted({"A", "B"}));
    QuenzarSDK::SendSDKEvent("Unity_OnLateUpdate");
    EXPECT_FALSE(QuenzarSDK::IsEventEmitted("A"));
    EXPECT_FALSE(QuenzarSDK::IsEventEmitted("B"));
}

TEST_F(EventBusTest, RemovingFromAnUnknownNameLogsAndFails) {
    // The failure shows twice, as an exception to the caller and as one logged error.
    EXPECT_THROW(QuenzarSDK::RemoveListener("Never", Writer('a')), MissingKeyError);
    EXPECT_EQ(ErrorCount(), 1u);
}

TEST_F(EventBusTest, InvokerRunsTheChainUnguardedAndCountsAsEmitted) {
    Invoker invoker;
    QuenzarSDK::BindSDKEventInvoker("Frame", invoker);
    // Binding alone marks the name as emitted, before the invoker has been called.
    EXPECT_TRUE(QuenzarSDK::IsEventEmitted("Frame"));
    QuenzarSDK::AddListener("Frame", Writer('a'));
    invoker();
    EXPECT_EQ(order, "a");
    QuenzarSDK::AddListener("Frame", NoArgCallback::Make(this, [] { throw std::runtime_error("frame"); }));
    // SendSDKEvent logs a listener's exception and returns, but the invoker lets it through to its
    // caller.
    EXPECT_THROW(invoker(), std::runtime_error);
}

TEST_F(EventBusTest, ListenerOfAnEndedOwnerIsSkipped) {
    auto owner = std::make_unique<jv::Owner>();
    QuenzarSDK::AddListener("E", NoArgCallback::Make(*owner, [&] { order += 'o'; }));
    QuenzarSDK::SendSDKEvent("E");
    // Ending the owner is enough: nobody calls RemoveListener, and the second send adds no further
    // 'o'.
    owner.reset();
    QuenzarSDK::SendSDKEvent("E");
    EXPECT_EQ(order, "o");
}

}  // namespace
}  // namespace sdktest
