#pragma once

#include <cstdint>

namespace qvrepair {

// A node of DList; links itself between its neighbours on construction and
// unlinks itself on destruction.
struct Node {
    void* data;
    Node* prev;
    Node* next;

    Node(Node* before, void* element, Node* after);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
};

// Doubly linked list that owns its elements: removing a node releases its
// element with the release function given at construction. The free
// operations are for elements from the C allocator.
class DList {
public:
    using Release = void (*)(void*);

    template <typename T>
    static void deleteElement(void* p)
    {
        delete static_cast<T*>(p);
    }

    explicit DList(Release release);
    DList(Release release, void** elements, int count);
    ~DList();
    DList(const DList&) = delete;
    DList& operator=(const DList&) = delete;

    Node* appendTail(void* element);
    Node* appendHead(void* element);
    Node* insertAfter(Node* node, void* element);
    int joinTailList(DList* other);
    // Null for an empty list, otherwise a non-null marker that is not the
    // freed node and must not be dereferenced.
    Node* popHead();
    Node* popTail();
    int removeNode(void* element);
    int removeNode(int position);
    Node* getNode(int position) const;
    void removeCell(Node* node);
    Node* containsNode(void* element) const;
    Node* replaceNode(void* oldElement, void* newElement);
    void removeNodes();
    void freeCell(Node* node);
    int freeNode(void* element);
    void freeNodes();
    void** toArray() const;
    int sort(int (*compare)(const void*, const void*));

    Node* head = nullptr;
    Node* tail = nullptr;
    int32_t count = 0;

private:
    void unlink(Node* node);
    Release m_release;
};

// Index of the smallest positive value from index 1 on (see DList.cpp).
int Minimum(const int* values, int count);

} // namespace qvrepair
