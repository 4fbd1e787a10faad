#pragma once

#include <functional>
#include <initializer_list>

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>

namespace hamletry {

/// Costs in proportion to what the container holds. Clearing walks every bucket, and buckets are kept for the most it
/// ever held, so a few entries are taken out one by one instead.
template <class Container>
void ClearByHolding(Container& entries) {
    if (entries.size() * 4 < entries.template get<1>().bucket_count())
        entries.erase(entries.begin(), entries.end());
    else
        entries.clear();
}

/// A hash map that is walked in insertion order; replacing a value keeps its place.
template <class Key, class Value>
class OrderedMap {
public:
    struct Entry {
        Key key;
        mutable Value value;
    };

    bool Contains(const Key& key) const { return ByKey().count(key) != 0; }
    /// The value under a key, or null.
    Value* Find(const Key& key) const {
        const auto found = ByKey().find(key);
        return found == ByKey().end() ? nullptr : &found->value;
    }
    Value& operator[](const Key& key) {
        if (Value* found = Find(key)) return *found;
        return entries.push_back(Entry{key, Value{}}).first->value;
    }
    /// False when the key was not there.
    bool Remove(const Key& key) { return entries.template get<1>().erase(key) != 0; }
    void Clear() { ClearByHolding(entries); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    const auto& ByKey() const { return entries.template get<1>(); }

    using KeyIndex =
        boost::multi_index::hashed_unique<boost::multi_index::member<Entry, Key, &Entry::key>, std::hash<Key>>;
    boost::multi_index_container<Entry, boost::multi_index::indexed_by<boost::multi_index::sequenced<>, KeyIndex>>
        entries;
};

/// A hash set that is walked in insertion order.
template <class Key>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) : entries(keys) {}

    bool Contains(const Key& key) const { return entries.template get<1>().count(key) != 0; }
    /// False when the key was already there.
    bool Add(const Key& key) { return entries.push_back(key).second; }
    /// False when the key was not there.
    bool Remove(const Key& key) { return entries.template get<1>().erase(key) != 0; }
    /// Removes and returns the oldest key.
    Key TakeFirst() {
        Key first = entries.front();
        entries.pop_front();
        return first;
    }
    void Clear() { ClearByHolding(entries); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    using KeyIndex = boost::multi_index::hashed_unique<boost::multi_index::identity<Key>, std::hash<Key>>;
    boost::multi_index_container<Key, boost::multi_index::indexed_by<boost::multi_index::sequenced<>, KeyIndex>>
        entries;
};

}  // namespace hamletry
