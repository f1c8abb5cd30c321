// A dictionary that is saved as two parallel lists, keyData and valueData. Entries keep their
// insertion order, so saves list them in the order the game added them.
#pragma once
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace Nuvio {

template <typename TKey, typename TValue>
class SerializedDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    virtual ~SerializedDictionary() = default;

    // Before writing: the lists mirror the dictionary.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : _entries) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
        _OnBeforeSerialize();
    }

    // After reading: the dictionary is rebuilt from the lists (a repeated key keeps its later value).
    void OnAfterDeserialize() {
        // Indexed while rebuilding: a record with many keys must not cost a search per key.
        _entries.clear();
        const size_t n = std::min(keyData.size(), valueData.size());
        std::map<TKey, size_t> at;
        for (size_t i = 0; i < n; ++i) {
            auto [it, added] = at.try_emplace(keyData[i], _entries.size());
            if (added) _entries.emplace_back(keyData[i], valueData[i]);
            else _entries[it->second].second = valueData[i];
        }
        _OnAfterDeserialize();
    }

    void OnValueChanged() { Engine::Log::Info("Dictionary 바뀜"); }
    void OnValidate() { Engine::Log::Info("Dictionary 바뀜2"); }

    TValue& operator[](const TKey& key) {
        if (auto* found = Find(key)) return *found;
        _entries.emplace_back(key, TValue{});
        return _entries.back().second;
    }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = Find(key);
        if (found) value = *found;
        return found != nullptr;
    }
    TValue* Find(const TKey& key) {
        for (auto& e : _entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const TValue* Find(const TKey& key) const {
        for (const auto& e : _entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    // Adds a new entry; false when the key is already there.
    bool Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) return false;
        _entries.emplace_back(key, std::move(value));
        return true;
    }
    bool Remove(const TKey& key) {
        auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
        if (it == _entries.end()) return false;
        _entries.erase(it);
        return true;
    }
    void Clear() { _entries.clear(); }
    size_t Count() const { return _entries.size(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

protected:
    virtual void _OnBeforeSerialize() {}
    virtual void _OnAfterDeserialize() {}

private:
    std::vector<Entry> _entries;
};

} // namespace Nuvio
