/*
 * Checks that a list keeps its order through growth and that its released array goes to the next
 * list.
 */
#include "base/pooled_list.h"

#include <gtest/gtest.h>

TEST(PooledList, KeepsItsOrderThroughGrowthAndHandsItsArrayOn) {
    PooledList<int> list;
    list.Add(1);
    list.Insert(0, 2);
    // Index -1 appends, so the order is 2, 1, 3.
    list.Insert(-1, 3);
    EXPECT_EQ(list.Capacity(), 32);
    list.InsertRange(1, std::vector<int>(100, 7));
    EXPECT_EQ(list.Capacity(), 192);
    while (list.Remove(7)) continue;
    EXPECT_EQ(list.ToArray(), (std::vector{2, 1, 3}));

    const int* array = &list[0];
    list.Release();
    PooledList<int> next;
    next.AddRange(std::vector<int>(40));
    EXPECT_EQ(&next[0], array);
    EXPECT_EQ(list.Pop(), 0);
}
