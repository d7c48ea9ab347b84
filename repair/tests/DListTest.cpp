/*
 * Tests the linked list DList and the Minimum helper. Elements are Tracked objects whose live
 * count shows what the list has released, and values() reads the order by following the next
 * links. Lists sit in inner scopes so that their destructors run before the final count is
 * checked. One test uses malloc memory instead, for the operations that release with free.
 */
#include "core/DList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace qvrepair;

namespace {

// Counts its destructions so that the tests see which elements a list releases.
struct Tracked {
    // Shared by the tests, so each one that uses it resets it first.
    static int s_alive;
    int value;
    explicit Tracked(int v) : value(v) { ++s_alive; }
    ~Tracked() { --s_alive; }
};
int Tracked::s_alive = 0;

std::vector<int> values(const DList& list)
{
    std::vector<int> out;
    for (Node* n = list.head; n; n = n->next)
        out.push_back(static_cast<Tracked*>(n->data)->value);
    return out;
}

int compareTracked(const void* a, const void* b)
{
    // Negative, zero or positive as for qsort; the small test values cannot overflow the
    // subtraction.
    return static_cast<const Tracked*>(a)->value - static_cast<const Tracked*>(b)->value;
}

} // namespace

TEST(RepairDList, OperationsKeepLinksAndReleaseElements)
{
    Tracked::s_alive = 0;
    {
        DList list(&DList::deleteElement<Tracked>);
        // On an empty list, removal reports 0 and popping gives null.
        EXPECT_EQ(list.removeNode(0), 0);
        EXPECT_EQ(list.popHead(), nullptr);
        Tracked* two = new Tracked(2);
        list.appendTail(two);
        list.appendHead(new Tracked(1));
        Node* tail = list.appendTail(new Tracked(4));
        list.insertAfter(list.getNode(1), new Tracked(3));
        // Inserting after the last node has to move the tail as well, which the check on list.tail
        // below confirms.
        list.insertAfter(tail, new Tracked(5));
        EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(list.getNode(list.count), nullptr);
        EXPECT_EQ(static_cast<Tracked*>(list.tail->data)->value, 5);

        // Removal by element finds the node itself and gives 2 for the element at index 1. It also
        // destroys the element, so four of the five remain alive.
        EXPECT_EQ(list.removeNode(static_cast<void*>(two)), 2);
        EXPECT_EQ(Tracked::s_alive, 4);
        EXPECT_EQ(list.removeNode(1), 1); // removes 3
        EXPECT_EQ(values(list), (std::vector<int>{1, 4, 5}));

        Node* headBefore = list.head;
        // Popping destroys the element too: 1 and then 5 go, leaving only 4 alive.
        Node* popped = list.popHead();
        EXPECT_NE(popped, nullptr);
        EXPECT_NE(popped, headBefore); // never the freed node
        popped = list.popTail();
        EXPECT_NE(popped, nullptr);
        EXPECT_EQ(values(list), (std::vector<int>{4}));
        EXPECT_EQ(list.head, list.tail);
        EXPECT_EQ(Tracked::s_alive, 1);
    }
    EXPECT_EQ(Tracked::s_alive, 0);
}

TEST(RepairDList, JoinReplaceAndSort)
{
    Tracked::s_alive = 0;
    {
        DList a(&DList::deleteElement<Tracked>);
        DList b(&DList::deleteElement<Tracked>);
        for (int v : {5, 1, 4})
            a.appendTail(new Tracked(v));
        for (int v : {3, 2})
            b.appendTail(new Tracked(v));
        // Joining moves the nodes over and returns how many moved. b ends up empty, so the
        // destructors do not release an element twice, and a second join moves none.
        EXPECT_EQ(a.joinTailList(&b), 2);
        EXPECT_EQ(b.count, 0);
        EXPECT_EQ(b.head, nullptr);
        EXPECT_EQ(a.joinTailList(&b), 0);
        EXPECT_EQ(a.sort(&compareTracked), 0);
        EXPECT_EQ(values(a), (std::vector<int>{1, 2, 3, 4, 5}));

        Tracked* replacement = new Tracked(9);
        Tracked* old = static_cast<Tracked*>(a.head->data);
        // After the sort the head holds 1, so the node returned for it is the head, now carrying
        // 9.
        EXPECT_EQ(a.replaceNode(old, replacement), a.head);
        delete old; // replaceNode does not release the old element
        // An element that no node holds: the new one goes to the tail.
        a.replaceNode(static_cast<void*>(&b), new Tracked(7));
        EXPECT_EQ(values(a), (std::vector<int>{9, 2, 3, 4, 5, 7}));
    }
    EXPECT_EQ(Tracked::s_alive, 0);
}

TEST(RepairDList, FreeOperationsUseTheCAllocator)
{
    // No release function is given, because these elements come from malloc and have no destructor
    // to run.
    DList list(nullptr);
    for (int i = 0; i < 3; ++i)
        list.appendTail(std::malloc(8));
    void** items = list.toArray();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(list.freeNode(items[1]), 2);
    // The array from toArray belongs to the caller; freeing it leaves the list's elements alone.
    std::free(items);
    list.freeCell(list.head);
    list.freeNodes();
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.toArray(), nullptr);
}

TEST(RepairDList, MinimumFindsSmallestPositiveFromIndexOne)
{
    const int a[] = {-5, 3, 0, 2, 2};
    // The smallest positive value is 2, and the first of its two places, index 3, wins.
    EXPECT_EQ(Minimum(a, 5), 3);
    const int b[] = {1, 0, -1};
    // The 1 at index 0 is not considered, so the result 0 means that nothing was found.
    EXPECT_EQ(Minimum(b, 3), 0);
    EXPECT_EQ(Minimum(a, 1), 0);
}
