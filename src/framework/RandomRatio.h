// Weighted random choice over items that carry a Ratio, drawn from the rules' random stream.
#pragma once
#include <iterator>
#include <memory>
#include <type_traits>

#include "engine/Random.h"
#include "framework/IRandomRatio.h"
#include "framework/SerializedDictionary.h"

namespace Nuvio {

class RandomRatio {
public:
    // Weighted choice from a list: the last item when rounding leaves the walk unfinished,
    // nullptr for an empty list.
    template <typename List>
    static auto Select(List& list) -> decltype(&*std::begin(list)) {
        using Ptr = decltype(&*std::begin(list));
        if (std::begin(list) == std::end(list)) return Ptr{};
        float r = Draw(list);
        Ptr last{};
        for (auto& item : list) {
            last = &item;
            r -= RatioOf(item);
            if (r <= 0.0f) return &item;
        }
        return last;
    }

    // Weighted choice over a saved dictionary's values; returns the chosen entry.
    template <typename TKey, typename T>
    static auto Select(SerializedDictionary<TKey, T>& dictionary) {
        return SelectEntry(dictionary);
    }

    // Weighted choice from any sequence: falls back to the last element with a positive ratio.
    template <typename Sequence>
    static auto EnumerableSelect(Sequence& sequence) -> decltype(&*std::begin(sequence)) {
        using Ptr = decltype(&*std::begin(sequence));
        float r = Draw(sequence);
        Ptr fallback{};
        for (auto& item : sequence) {
            const float ratio = RatioOf(item);
            r -= ratio;
            if (r <= 0.0f) return &item;
            if (ratio > 0.0f) fallback = &item;
        }
        return fallback;
    }

    // Weighted choice over a dictionary's values (by their Ratio); returns the chosen entry.
    template <typename Dictionary>
    static auto SelectEntry(Dictionary& dictionary) -> decltype(&*std::begin(dictionary)) {
        using Ptr = decltype(&*std::begin(dictionary));
        float sum = 0.0f;
        for (auto& entry : dictionary) sum += RatioOf(entry.second);
        float r = Engine::Random::Rules().Range(0.0f, sum);
        Ptr fallback{};
        for (auto& entry : dictionary) {
            const float ratio = RatioOf(entry.second);
            r -= ratio;
            if (r <= 0.0f) return &entry;
            if (ratio > 0.0f) fallback = &entry;
        }
        return fallback;
    }

    static float RatioOf(const IRandomRatio& item) { return item.Ratio(); }
    static float RatioOf(const IRandomRatio* item) { return item ? item->Ratio() : 0.0f; }
    template <typename T>
    static float RatioOf(const std::shared_ptr<T>& item) { return item ? item->Ratio() : 0.0f; }
    template <typename T>
    static float RatioOf(const std::unique_ptr<T>& item) { return item ? item->Ratio() : 0.0f; }

private:
    template <typename Sequence>
    static float Draw(Sequence& sequence) {
        float sum = 0.0f;
        for (auto& item : sequence) sum += RatioOf(item);
        return Engine::Random::Rules().Range(0.0f, sum);
    }
};

} // namespace Nuvio
