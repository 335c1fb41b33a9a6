#pragma once

#include "vanta/core/memory.h"

#include <algorithm>
#include <array>
#include <functional>

namespace vanta {

/// An ordered map that only grows, as a cache does. Keys and values must be default-constructible and
/// movable; an insertion may move the values already stored.
template <class Key, class Value, class Less = std::less<Key>>
class BTree {
public:
    std::size_t size() const { return count_; }

    /// False, with nothing changed, when the key is already there.
    bool insert(Key key, Value value) {
        if (opBinaryRight(key))
            return false;
        if (!root_)
            root_ = mallocNew<Node>();
        if (root_->isFull()) {
            Owned<Node> oldRoot = std::exchange(root_, mallocNew<Node>());
            root_->children[0] = std::move(oldRoot);
            splitChild(*root_, 0);
        }
        insertNonFull(*root_, {std::move(key), std::move(value)});
        ++count_;
        return true;
    }

    /// The "key in tree" look-up: the stored value, or null.
    Value* opBinaryRight(const Key& key) {
        for (Node* node = root_.get(); node;) {
            const int index = node->lowerBound(key);
            if (index < node->numKeys && !Less{}(key, node->entries[index].key))
                return &node->entries[index].value;
            node = node->children[index].get();
        }
        return nullptr;
    }

    /// Calls `visit(key, value)` in ascending key order.
    template <class Visit>
    void forEach(Visit visit) const {
        walk(root_.get(), visit);
    }

    /// Destroys every entry and frees every node.
    void reclaimMemory() {
        root_.reset();
        count_ = 0;
    }

private:
    static constexpr int minimumDegree = 16;
    static constexpr int maxKeys = 2 * minimumDegree - 1;

    struct Entry {
        Key key{};
        Value value{};
    };

    struct Node {
        int numKeys = 0;
        std::array<Entry, maxKeys> entries;
        /// Child i holds the keys between entries i - 1 and i. All null in a leaf.
        std::array<Owned<Node>, maxKeys + 1> children;

        bool isLeaf() const { return !children[0]; }
        bool isFull() const { return numKeys == maxKeys; }

        int lowerBound(const Key& key) const {
            int index = 0;
            while (index < numKeys && Less{}(entries[index].key, key))
                ++index;
            return index;
        }

        void insertAt(int index, Entry entry, Owned<Node> rightChild) {
            for (int i = numKeys++; i > index; --i) {
                entries[i] = std::move(entries[i - 1]);
                children[i + 1] = std::move(children[i]);
            }
            entries[index] = std::move(entry);
            children[index + 1] = std::move(rightChild);
        }
    };

    /// Splits full nodes on the way down, so that there is always room for a key moving up.
    static void insertNonFull(Node& node, Entry entry) {
        int index = node.lowerBound(entry.key);
        if (node.isLeaf())
            return node.insertAt(index, std::move(entry), nullptr);
        if (node.children[index]->isFull()) {
            splitChild(node, index);
            index = node.lowerBound(entry.key);
        }
        insertNonFull(*node.children[index], std::move(entry));
    }

    static void splitChild(Node& parent, int index) {
        Node& left = *parent.children[index];
        Owned<Node> right = mallocNew<Node>();
        std::move(left.entries.begin() + minimumDegree, left.entries.end(), right->entries.begin());
        std::move(left.children.begin() + minimumDegree, left.children.end(), right->children.begin());
        left.numKeys = right->numKeys = minimumDegree - 1;
        parent.insertAt(index, std::move(left.entries[minimumDegree - 1]), std::move(right));
    }

    template <class Visit>
    static void walk(const Node* node, Visit& visit) {
        if (!node)
            return;
        for (int i = 0; i < node->numKeys; ++i) {
            walk(node->children[i].get(), visit);
            visit(node->entries[i].key, node->entries[i].value);
        }
        walk(node->children[node->numKeys].get(), visit);
    }

    Owned<Node> root_;
    std::size_t count_ = 0;
};

} // namespace vanta
