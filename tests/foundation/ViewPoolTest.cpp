/*
 * Checks how a pool lends, takes back and replaces views, and what becomes of a view still on loan
 * when the pool's context is destroyed.
 */
#include "foundation/pools/ViewPool.h"

#include "support/TestEngine.h"

namespace Driftwood {
namespace {

struct Pebble : View {
    explicit Pebble(Node& node) : View(node) {}
};

struct Pools : testing::Test {
    TestEngine Host;
    ContainerContext& Context = Host.AddContext();
    ViewPool<Pebble>& Pool = Context.GetContainer().Instantiate<ViewPool<Pebble>>(2);
};

TEST_F(Pools, HandOutTheLastReturnedViewAndGrowOnlyWhenEmpty) {
    Disposer borrower;
    Pebble& lent = Pool.Spawn(borrower);
    EXPECT_EQ(lent.Transform().Name(), "Pebble 2");
    EXPECT_TRUE(lent.Visible());
    Pebble& lost = Pool.Spawn(nullptr, false);
    borrower.Dispose();
    EXPECT_FALSE(lent.Visible());
    // A second return is ignored: once lent is out again, the next Spawn makes Pebble 3 instead of
    // handing out the same view twice.
    Pool.Despawn(lent);
    Pool.Despawn(lost);
    lost.Transform().Destroy();
    Host.Step();
    // lost was returned last but is destroyed, so it is skipped.
    EXPECT_EQ(&Pool.Spawn(nullptr, false), &lent);
    EXPECT_EQ(Pool.Spawn(nullptr, false).Transform().Name(), "Pebble 3");
}

TEST_F(Pools, AViewThatOutlivesItsPoolIsDestroyedWhenItComesBack) {
    const Handle<Pebble> out = Pool.Spawn(&Host.AddNode(), false);
    Context.Transform().Destroy();
    ASSERT_TRUE(out);
    Pool.Despawn(out);
    EXPECT_FALSE(out);
}

} // namespace
} // namespace Driftwood
