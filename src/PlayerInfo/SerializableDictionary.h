#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// A dictionary that serialises as two parallel lists, keys[i] belonging to values[i].
template <typename TKey, typename TValue>
class SerializableDictionary {
public:
    std::vector<TKey> keys;     // only meaningful around serialisation
    std::vector<TValue> values;

    // Refills both lists from the entries, pair by pair.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [k, v] : entries_) {
            keys.push_back(k);
            values.push_back(v);
        }
    }

    // Rebuilds the entries from the lists; lists of different lengths or a repeated key fail.
    void OnAfterDeserialize() {
        if (keys.size() != values.size())
            throw std::runtime_error("there are " + std::to_string(keys.size()) + " keys and " +
                                     std::to_string(values.size()) +
                                     " values after deserialization. Make sure that both key and value types are "
                                     "serializable.");
        entries_.clear();
        for (std::size_t i = 0; i < keys.size(); ++i) Add(keys[i], values[i]);
    }

    // Fails when the key is present already.
    void Add(const TKey& key, const TValue& value) {
        if (!entries_.emplace(key, value).second)
            throw std::invalid_argument("An item with the same key has already been added");
    }
    // Adds or replaces.
    TValue& operator[](const TKey& key) { return entries_[key]; }
    bool Remove(const TKey& key) { return entries_.erase(key) > 0; }
    bool ContainsKey(const TKey& key) const { return entries_.contains(key); }
    const TValue* TryGetValue(const TKey& key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    std::size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const SerializableDictionary& a, const SerializableDictionary& b) {
        return a.entries_ == b.entries_;
    }

private:
    std::map<TKey, TValue> entries_;
};
