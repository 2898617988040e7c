/*
 * Pins the basic types that the rest is built on: Value, which reads any shape without failing,
 * its JSON form, the owners that decide whether a deferred callback may still run, and Observable.
 * The tests of callbacks queue calls and then run the queue themselves, so the order of queuing,
 * dropping and running is what they check.
 */
#include "kit/Backend.h"
#include "kit/Wait.h"
#include "support/Guard.h"
#include "support/Json.h"
#include "support/Observable.h"

namespace qv {
namespace {

TEST(Value, ReadsAnyShapeWithoutFailing)
{
    const Value value =
        json(R"({"n": "12.9 kg", "big": "9007199254740993", "huge": 1e300, "list": [1], "no": null})");
    // A text gives its leading number. The value of big is 2^53 + 1, which a double cannot hold,
    // so it must be read as an integer, and a real too large for an int stops at the limit.
    EXPECT_EQ(value["n"].integer(), 12);
    EXPECT_EQ(value["big"].integer(), 9007199254740993);
    EXPECT_EQ(value["huge"].toInt(), std::numeric_limits<int>::max());
    // The argument is the fallback for what has no number.
    EXPECT_EQ(value["list"].number(-1), -1);
    EXPECT_TRUE(value["list"]["member"]["deeper"].at(3).isAbsent());
    // A member that is null is present, though it reads as empty text.
    EXPECT_TRUE(value.has("no"));
    EXPECT_EQ(value["no"].text(), "");
}

TEST(Value, CopiesAreIndependentAndMembersKeepTheirOrder)
{
    // Both sides of the size at which a record gets an index.
    for (const int size : {3, 200}) {
        Value original;
        // Keys go in from high to low, so an order by key would differ from the order of
        // insertion.
        for (int key = size; key > 0; --key)
            original.set(QString::number(key), key);

        Value copy = original;
        // The record is set as a member of itself, so it has to be copied before it changes. One
        // key goes and one comes, which leaves the size as it was.
        copy.remove("2").set("1", "changed").set("new", copy);
        EXPECT_EQ(original.size(), size);
        EXPECT_EQ(original["1"], 1);
        // Setting "1" again keeps its place, so the last three are 3, 1 and new.
        EXPECT_EQ(copy.keys().mid(size - 3), QStringList({"3", "1", "new"}));
        EXPECT_EQ(copy["1"], "changed");
        EXPECT_FALSE(copy.has("2"));
    }
}

TEST(Json, RoundTripsInMemberOrder)
{
    const QString text = R"({"z":[1,-2.5,true,null,[],{}],"a":"\"\\\n\u0001é😀","id":9007199254740993})";
    EXPECT_EQ(json_encode(json_decode(text).data), text);
    EXPECT_EQ(json_encode(fromEscapedJson(toEscapedJson(json_decode(text).data)).data), text);
    // A repeated member keeps its first place and takes its last value.
    EXPECT_EQ(json_encode(json(R"({"a":1,"b":2,"a":3,"c":4})")), R"({"a":3,"b":2,"c":4})");
}

TEST(Json, RefusesWhatIsMalformedOrAbsurdlyNested)
{
    // Nesting this deep could exhaust the stack of a recursive reader, so it has to be refused by
    // a limit.
    const QByteArray nested = QByteArray(200000, '[') + QByteArray(200000, ']');
    for (const QByteArray& text :
         QByteArrayList{"", "<html>", R"({"a":)", "[1] 2", "1e999", "\"\xff\"", nested})
        EXPECT_TRUE(json_decode(text).error) << text.left(20).toStdString();
}

TEST(Guard, DropsACallbackWhenItsOwnerOrScopeNoLongerWantsIt)
{
    CallbackOwner signIn;
    // The service is owned by the sign-in, so dropping the callbacks of signIn also drops those
    // queued for service.
    CallbackOwner service(&signIn);
    auto other = std::make_unique<CallbackOwner>();
    auto widget = std::make_unique<QObject>();
    QStringList ran;

    callLater(&service, [&] { ran << "before sign-out"; });
    callLater(other.get(), [&] { ran << "of a deleted owner"; });
    callLater(widget.get(), [&] { ran << "of a deleted widget"; });
    signIn.dropCallbacks();
    // The drop covers only what was queued before it, so the owner can be used again.
    callLater(&service, [&] { ran << "first"; });
    callLater(&service, [&] { ran << "second"; });
    // Both owners go while their calls are still queued; running either would touch a deleted
    // object.
    other.reset();
    widget.reset();
    runDeferredCalls();

    EXPECT_EQ(ran, QStringList({"first", "second"}));
}

// A result that crosses back from the database's thread may land on any turn of the event loop and start a
// chain of deferred steps, with no request and no database work between them: settling runs it to its end.
TEST(Guard, ASettledBackendHasTakenEveryDeferredStep)
{
    Backend backend;
    CallbackOwner owner;
    constexpr int chain = 50;
    int taken = 0;
    // The new backend may have calls of its own waiting, so the count is compared with this start
    // and not with zero.
    const int pending = pendingDeferredCalls();
    // The step queues itself by reference, so it must live until settle returns. At no time is
    // more than one link of the chain waiting, so settling cannot stop after a single pass.
    std::function<void()> step = [&] {
        if (++taken < chain)
            callLater(&owner, step);
    };
    callLater(&owner, step);
    EXPECT_EQ(pendingDeferredCalls(), pending + 1);
    backend.settle();
    EXPECT_EQ(taken, chain);
    EXPECT_EQ(pendingDeferredCalls(), 0);

    // A dropped call still has its turn, and is counted until then.
    callLater(&owner, [&] { ++taken; });
    // Dropping stops the call from acting but leaves it in the queue, so taken must stay at 50.
    owner.dropCallbacks();
    backend.settle();
    EXPECT_EQ(taken, chain);
    EXPECT_EQ(pendingDeferredCalls(), 0);
}

TEST(Guard, OnSuccessSendsFailuresPastTheNextStep)
{
    CallbackOwner owner;
    Answer<QString> done;
    int received = 0;
    const CallbackOf<int> step = onSuccess(&owner, done.callback(), [&](int data) { received = data; });

    // A success goes to the step alone, which then has the duty to call done.
    step(Responses::of(7));
    EXPECT_EQ(received, 7);
    EXPECT_FALSE(done.arrived());

    // A failure goes to done with its message and its aborted flag unchanged.
    step(Responses::error("disk full", true));
    EXPECT_EQ(done.wait().msg, "disk full");
    EXPECT_TRUE(done.wait().aborted);
}

TEST(Observable, TellsAWatcherUntilItsOwnerIsGone)
{
    Observable<int> value;
    auto screen = std::make_unique<QObject>();
    QList<int> seen;
    // A watcher is told the current value at once, which is the 0 in the result. The 2 is set
    // after its owner is gone and must not arrive.
    value.watch(screen.get(), [&](int now) { seen << now; });
    value.set(1);
    screen.reset();
    value.set(2);
    EXPECT_EQ(seen, QList({0, 1}));
}

} // namespace
} // namespace qv
