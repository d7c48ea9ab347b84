/*
 * Keeps untyped elements in a doubly linked list and disposes of them together with their nodes.
 * Nodes splice themselves into and out of the chain, while the list keeps head, tail and count in
 * step with that. The remove and pop operations end in removeCell, which calls the release
 * function; the free operations end in freeCell, which calls std::free instead.
 */
#include "core/DList.h"

#include "core/QSort.h"

#include <cstdlib>

namespace qvrepair {

namespace {

// What popHead/popTail hand out instead of the freed node.
Node s_poppedMarker(nullptr, nullptr, nullptr);

} // namespace

Node::Node(Node* before, void* element, Node* after) : data(element), prev(before), next(after)
{
    if (prev)
        prev->next = this;
    if (next)
        next->prev = this;
}

Node::~Node()
{
    if (prev)
        prev->next = next;
    if (next)
        next->prev = prev;
}

DList::DList(Release release) : m_release(release) {}

DList::DList(Release release, void** elements, int n) : m_release(release)
{
    for (int i = 0; i < n; ++i)
        appendTail(elements[i]);
}

DList::~DList() { removeNodes(); }

// Head and tail move off the node before the delete, because the new ends are read from it.
void DList::unlink(Node* node)
{
    if (node == head)
        head = node->next;
    if (node == tail)
        tail = node->prev;
    delete node; // unlinks itself from its neighbours
    --count;
}

Node* DList::appendTail(void* element)
{
    Node* n = new Node(tail, element, nullptr);
    if (!head)
        head = n;
    tail = n;
    ++count;
    return n;
}

Node* DList::appendHead(void* element)
{
    Node* n = new Node(nullptr, element, head);
    if (!tail)
        tail = n;
    head = n;
    ++count;
    return n;
}

Node* DList::insertAfter(Node* node, void* element)
{
    Node* n = new Node(node, element, node->next);
    if (node == tail)
        tail = n;
    ++count;
    return n;
}

// Moves the nodes of other without copying, so their elements are from then on released by this
// list's function; other stays usable but empty. Returns how many moved, 0 for a null, empty or
// identical list.
int DList::joinTailList(DList* other)
{
    if (!other || other == this || !other->head)
        return 0;
    const int moved = other->count;
    if (tail) {
        tail->next = other->head;
        other->head->prev = tail;
    } else {
        head = other->head;
    }
    tail = other->tail;
    count += moved;
    other->head = other->tail = nullptr;
    other->count = 0;
    return moved;
}

Node* DList::popHead()
{
    if (!head)
        return nullptr;
    removeCell(head);
    return &s_poppedMarker;
}

Node* DList::popTail()
{
    if (!tail)
        return nullptr;
    removeCell(tail);
    return &s_poppedMarker;
}

// Returns the 1-based position of the first match, or 0 when there is none; the integer overload
// counts positions from 0.
int DList::removeNode(void* element)
{
    int pos = 1;
    for (Node* n = head; n; n = n->next, ++pos) {
        if (n->data == element) {
            removeCell(n);
            return pos;
        }
    }
    return 0;
}

int DList::removeNode(int position)
{
    Node* n = getNode(position);
    if (!n)
        return 0;
    removeCell(n);
    return 1;
}

Node* DList::getNode(int position) const
{
    if (position < 0)
        return nullptr;
    Node* n = head;
    for (int i = 0; n && i < position; ++i)
        n = n->next;
    return n;
}

void DList::removeCell(Node* node)
{
    // Read before unlink deletes the node; the release runs once the list is consistent again.
    void* element = node->data;
    unlink(node);
    if (m_release && element)
        m_release(element);
}

Node* DList::containsNode(void* element) const
{
    for (Node* n = head; n; n = n->next)
        if (n->data == element)
            return n;
    return nullptr;
}

// The old element is not released but left to the caller; without a match the new one is appended.
Node* DList::replaceNode(void* oldElement, void* newElement)
{
    Node* n = containsNode(oldElement);
    if (!n)
        return appendTail(newElement);
    n->data = newElement;
    return n;
}

void DList::removeNodes()
{
    while (head)
        removeCell(head);
}

void DList::freeCell(Node* node)
{
    void* element = node->data;
    unlink(node);
    std::free(element);
}

int DList::freeNode(void* element)
{
    int pos = 1;
    for (Node* n = head; n; n = n->next, ++pos) {
        if (n->data == element) {
            freeCell(n);
            return pos;
        }
    }
    return 0;
}

void DList::freeNodes()
{
    while (head)
        freeCell(head);
}

void** DList::toArray() const
{
    if (count <= 0)
        return nullptr;
    void** items = static_cast<void**>(std::malloc(sizeof(void*) * size_t(count)));
    if (!items)
        return nullptr;
    int i = 0;
    for (Node* n = head; n && i < count; n = n->next)
        items[i++] = n->data;
    return items;
}

// Elements move between nodes, so a Node pointer held across a sort may show another element.
// Returns 1 with the order unchanged if the array cannot be allocated.
int DList::sort(int (*compare)(const void*, const void*))
{
    if (count < 2)
        return 0;
    void** items = toArray();
    if (!items)
        return 1;
    QSort::quickSort(items, count, compare);
    // Same nodes, elements rewritten in sorted order.
    int i = 0;
    for (Node* n = head; n; n = n->next)
        n->data = items[i++];
    std::free(items);
    return 0;
}

// Zero and negative values are skipped and the first of equal minima wins: {9, 0, 4, 4} gives 2.
// Returns 0 when no value qualifies.
int Minimum(const int* values, int n)
{
    if (n < 2)
        return 0;
    int best = -1;
    for (int i = 1; i < n; ++i) {
        if (values[i] > 0 && (best < 0 || values[i] < values[best]))
            best = i;
    }
    return best < 0 ? 0 : best;
}

} // namespace qvrepair
