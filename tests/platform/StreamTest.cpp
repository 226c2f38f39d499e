/*
 * Checks how streams and disposers behave when callbacks interfere with them: by subscribing,
 * disposing, freeing the publisher or throwing in the middle of a call. It also pins down what the
 * operators emit and in which order a Disposer ends its items. Most tests collect what was heard
 * in a string or list, so order and count are compared at once.
 */
#include "platform/reactive/Property.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

using testing::ElementsAre;

TEST(Stream, ASubscriberMayChangeTheListItIsCalledFrom) {
    Subject<int> subject;
    std::string heard;
    // Declared ahead of the subscriptions because the first callback captures them by reference.
    Subscription first, second, third, late;
    first = subject.Subscribe([&] {
        first.Dispose();
        second.Dispose();
        late = subject.Subscribe([&](int value) { heard += fmt::format("late{} ", value); });
        heard += "first ";
    });
    second = subject.Subscribe([&] { heard += "second "; });
    third = subject.Subscribe([&](int value) { heard += fmt::format("third{} ", value); });
    subject.Publish(1);
    subject.Publish(2);
    // The second is disposed before its turn and hears nothing. The late one joins during the
    // first publish and hears only the next value.
    EXPECT_EQ(heard, "first third1 third2 late2 ");
}

TEST(Stream, ASubscriberMayDisposeAndFreeThePublisher) {
    auto property = std::make_unique<ReactiveProperty<std::string>>();
    std::vector<std::string> heard;
    Disposer owner;
    property->Changes().Subscribe(owner, [&](const std::string& value) {
        property->Dispose();
        property.reset();
        // The publisher is already gone here, so the value must outlive it. The text is long
        // enough to live on the heap, where a dangling reference would be noticed.
        heard.push_back(value);
    });
    property->Changes().Subscribe(owner, [&] { heard.emplace_back("after disposal"); });
    property->SetValue("a text that is too long to be kept inside its string");
    EXPECT_THAT(heard, ElementsAre(testing::StartsWith("a text")));
}

TEST(Stream, OperatorsKeepTheirStatePerSubscription) {
    ReactiveProperty<int> number{1};
    ReactiveProperty<int> offset{10};
    // A property first emits its current value, then changes; setting 2 twice counts once. Halving
    // 1, 2, 3, 4 gives 0, 1, 1, 2, and the repeated 1 is dropped. Combined with the offset, the
    // sums are 1 + 10, 2 + 10, 3 + 10, 3 + 20 and 4 + 20.
    const struct {
        Stream<int> Derived;
        std::vector<int> Expected;
    } cases[] = {
        {number, {1, 2, 3, 4}},
        {number.Changes(), {2, 3, 4}},
        {number.First(), {1}},
        {number.Changes().First(), {2}},
        {number.Select([](int value) { return value / 2; }).DistinctUntilChanged(), {0, 1, 2}},
        {number.Where([](int value) { return value > 2; }).Merge(offset), {10, 3, 20, 4}},
        {number.CombineLatest(offset, std::plus{}), {11, 12, 13, 23, 24}},
    };
    for (const auto& [derived, expected] : cases) {
        // Both properties are shared by the cases, so they are reset before anyone subscribes.
        number.SetValue(1);
        offset.SetValue(10);
        // Two listeners on one derived stream: if First or DistinctUntilChanged shared its state
        // between them, the second list would come out short.
        std::array<std::vector<int>, 2> heard;
        Disposer owner;
        for (std::vector<int>& values : heard) derived.Subscribe(owner, [&](int value) { values.push_back(value); });
        for (const int value : {2, 2, 3}) number.SetValue(value);
        offset.SetValue(20);
        number.SetValue(4);
        EXPECT_THAT(heard, testing::Each(expected));
    }
}

TEST(Stream, AWrappedFieldIsWrittenBeforeAnySubscriberRuns) {
    int saved = 5;
    int seen = 0;
    ReactivePropertyWrapper<int> property{saved};
    // Runs once on subscribing, with 5, and again on the change, when the field must already hold
    // 6.
    const Subscription watch = property.Subscribe([&] { seen = saved; });
    property.SetValue(6);
    EXPECT_EQ(seen, 6);
}

TEST(Disposer, CancelsThenEndsItsItemsOnceAndInOrder) {
    TestEngine engine;
    std::string ended;
    Disposer parent;
    TransientDisposer child{parent};
    const CancellationToken firstRun = child.Token();
    // Tells whether the token was cancelled before the callbacks ran. Clear then leaves the child
    // usable, with a new token.
    child.OnDisposal([&] { ended += firstRun.IsCancellationRequested() ? "cleared " : "too early "; });
    child.Clear();
    const CancellationToken secondRun = child.Token();
    EXPECT_FALSE(secondRun.IsCancellationRequested());

    child.OnDisposal([&] { ended += "child "; });
    parent.OnDisposal([] { throw std::runtime_error("clean-up failed"); });
    // An item added during disposal runs at once, so "late" comes before "last".
    parent.OnDisposal([&] { parent.OnDisposal([&] { ended += "late "; }); });
    parent.OnDisposal([&] { ended += "last"; });
    parent.Dispose();
    // The second call must add nothing to the text. The exception above was reported to the engine
    // and didn't stop the items after it.
    parent.Dispose();
    EXPECT_EQ(ended, "cleared child late last");
    EXPECT_TRUE(secondRun.IsCancellationRequested());
    EXPECT_THROW(child.Token(), std::logic_error);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("clean-up failed"));
}

} // namespace
} // namespace Driftwood
