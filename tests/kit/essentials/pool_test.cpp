/*
 * Exercises ObjectPool and Recycler, which lend out instances of a template and take them back.
 * Instances are told apart by address, so the tests can see whether one was reused or newly made.
 */
#include "kit/essentials/object_pool.h"
#include "kit/essentials/recycler.h"
#include "support/world_test.h"

namespace quendale {
namespace {

const ObjectTemplate kTile{"tile", [](SceneObject&) {}};

using Pools = WorldTest;

TEST_F(Pools, HandOutTheOldestFreeInstanceAndGrowWhenThereIsNone) {
    SceneObject& shelf = ObjectPool::CreatePoolContainer("shelf", Root());
    SceneObject& board = Root().AddChild("board");
    ObjectPool pool(kTile, 2, shelf);
    SceneObject& oldest = shelf.Child(0);

    EXPECT_EQ(&pool.GetObject(board), &oldest);
    EXPECT_TRUE(oldest.IsActiveInHierarchy());
    bool created = true;
    // Takes the second and last free instance and destroys it behind the pool's back. The next
    // request finds nothing free and makes a new one.
    pool.GetObject(created).DestroyNow();
    EXPECT_FALSE(created);
    EXPECT_FALSE(pool.GetObject<PoolObject>(created).isInPool);
    EXPECT_TRUE(created);

    pool.ReturnAllObjectsToPool();
    // The two are the oldest and the newly made one; the destroyed instance is not counted.
    EXPECT_EQ(shelf.ChildCount(), 2u);
    EXPECT_FALSE(oldest.IsActive());
    EXPECT_EQ(&pool.GetObject(), &oldest);

    pool.DestroyAllObjects();
    Frames();
    EXPECT_EQ(shelf.ChildCount(), 0u);
}

TEST_F(Pools, CanHideThroughACanvasGroupAndRefuseStrangers) {
    ObjectPool pool(kTile, 0, Root(), ObjectPool::PoolBehaviour::CanvasGroup);
    auto& group = pool.GetObject<CanvasGroup>();
    EXPECT_TRUE(group.Alpha() == 1 && group.interactable && group.blocksPointer);

    ObjectPool::ReturnObjectToPool(group.Object());
    // In this mode a returned object stays active and is hidden by its group: alpha 0, no
    // interaction and no blocking of the pointer.
    EXPECT_TRUE(group.Object().IsActive());
    EXPECT_TRUE(group.Alpha() == 0 && !group.interactable && !group.blocksPointer);

    ObjectPool::ReturnObjectToPool(Root().AddChild("stranger"));
    EXPECT_EQ(log.Count("[ObjectPool] ReturnToPool: stranger"), 1);
}

TEST_F(Pools, TheRecyclerHandsAnInstanceBackToItsTemplateAndTrimsInSteps) {
    SceneObject& bin = Root().AddChild("bin");
    auto& recycler = Build<Recycler>([&](Recycler& made) { made.RecycleBin = bin; });
    SceneObject& tile = recycler.Create(kTile, Root());
    // The new name must not matter when the instance goes back to its template's queue.
    tile.SetName("renamed");
    recycler.Recycle(tile);
    // The repeated call must not queue the tile twice, or the two Create calls below would both
    // hand out the same object.
    recycler.Recycle(tile);
    EXPECT_EQ(&recycler.Create(kTile, Root()), &tile);
    EXPECT_NE(&recycler.Create(kTile, Root()), &tile);

    recycler.InitializeQueue(kTile, 15, 99);
    recycler.InitializeQueue(kTile.name, 2);
    Wait(11);
    // The surplus over the requested 2 leaves in steps of ten: 15 falls to 5, and the next step
    // stops at 2.
    EXPECT_EQ(bin.ChildCount(), 5u);
    Wait(10);
    EXPECT_EQ(bin.ChildCount(), 2u);
}

}  // namespace
}  // namespace quendale
