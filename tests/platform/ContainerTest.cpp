/*
 * Runs small classes through a container and compares the log of their lifecycle. Hooked writes a
 * word and its letter to the shared Notes at each stage, Containers binds those Notes into the
 * root, and Taken empties them between the steps of a test.
 */
#include "app/BindingExtensions.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

struct Notes {
    std::string Text;
};

template <char KName>
struct Hooked : Implements<IInitializable, ITickable, IDisposable> {
    Hooked(Notes& notes, IDisposer& disposer) : Trace(notes) {
        Note("new");
        disposer.OnDisposal([this] { Note("unsubscribe"); });
    }
    ~Hooked() override { Note("free"); }
    void Initialize() override { Note("init"); }
    void Tick() override { Note("tick"); }
    void Dispose() override { Note("dispose"); }
    void Note(const char* what) { Trace.Text += fmt::format("{}{} ", what, KName); }

    Notes& Trace;
};

// Asking for B in the constructor forces B to be built before A, whichever was bound first.
struct NeedsB : Hooked<'A'> {
    NeedsB(Notes& notes, IDisposer& disposer, Hooked<'B'>&) : Hooked(notes, disposer) {}
};

struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

struct BrokenView : Behaviour {
    BrokenView(Node& node, Notes&) : Behaviour(node) { throw std::runtime_error("broken"); }
};

struct Containers : testing::Test {
    Containers() { Root.BindInstance(Trace); }
    std::string Taken() { return std::exchange(Trace.Text, {}); }

    // Declared before Host and so destroyed after it: objects freed together with the engine still
    // write to these notes.
    Notes Trace;
    TestEngine Host;
    ContainerContext& RootContext = Host.AddContext();
    Container& Root = RootContext.GetContainer();
};

TEST_F(Containers, HooksRunInBindingOrderAndMemoryGoesNewestFirst) {
    BindAsSingle<NeedsB>(Root);
    BindAsSingle<Hooked<'B'>>(Root);
    Root.Run();
    Host.Step();
    // B is built first because A needs it, yet the hooks run A before B, as they were bound.
    EXPECT_EQ(Taken(), "newB newA initA initB tickA tickB ");
    RootContext.Transform().Destroy();
    // Subscriptions end in the order they were made, B first, while Dispose follows the binding
    // order. Memory is freed only in the next step, and A goes first because it refers to B.
    EXPECT_EQ(Taken(), "unsubscribeB unsubscribeA disposeA disposeB ");
    Host.Step();
    EXPECT_EQ(Taken(), "freeA freeB ");
}

TEST_F(Containers, AParentIsDisposedAtOnceButFreedAfterItsChild) {
    BindAsSingle<Hooked<'B'>>(Root);
    Root.Run();
    ContainerContext& scene = Host.AddContext(&RootContext);
    BindAsSingle<NeedsB>(scene.GetContainer());
    scene.GetContainer().Run();
    Taken();
    RootContext.Transform().Destroy();
    Host.Step();
    // The child still ticks after its parent is disposed, and A holds a reference to B, so B may
    // not be freed yet.
    EXPECT_EQ(Taken(), "unsubscribeB disposeB tickA ");
    scene.Transform().Destroy();
    Host.Step();
    EXPECT_EQ(Taken(), "unsubscribeA disposeA freeA freeB ");
}

TEST_F(Containers, WhatCannotBeResolvedIsNamed) {
    const auto failure = [this] {
        try {
            Root.Resolve<Hen>();
        } catch (const std::logic_error& error) {
            return std::string{error.what()};
        }
        // An empty text means that Hen was resolved, which fails the comparison.
        return std::string{};
    };
    BindAsSingle<Hen>(Root);
    EXPECT_EQ(failure(), "Nothing is bound: Hen -> Egg");
    BindAsSingle<Egg>(Root);
    EXPECT_EQ(failure(), "A cycle of dependencies: Hen -> Egg -> Hen");
    // With a second Egg the choice is ambiguous, and that is reported ahead of the cycle, which
    // still exists.
    BindAsSingle<Egg>(Root);
    EXPECT_EQ(failure(), "More than one class is bound: Hen -> Egg");
}

TEST_F(Containers, AViewThatFailsToBuildLeavesNothingBehind) {
    EXPECT_THROW(InstantiatePrefabForComponent<BrokenView>(Root, RootContext.Transform()), std::runtime_error);
    ASSERT_THAT(RootContext.Transform().Children(), testing::IsEmpty());
    // A frame must still run after the failed build.
    Host.Step();
}

} // namespace
} // namespace Driftwood
