/*
 * Routes typed reads and writes to one process-wide back end that stores strings, so numbers
 * become text on the way in and are parsed on the way out. Each access fetches the current back
 * end afresh, so a swap takes effect at the next call. The in-memory store is a plain list
 * searched from the front.
 */
#include "engine/Preferences.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace Engine {
namespace {

// Returns the owning slot itself, so a swap can replace what it holds; the default store is built
// at first use.
std::unique_ptr<IPreferenceBackend>& Current() {
    static std::unique_ptr<IPreferenceBackend> backend = std::make_unique<MemoryPreferenceBackend>();
    return backend;
}

} // namespace

std::optional<std::string> MemoryPreferenceBackend::Get(std::string_view key) {
    for (auto& [k, v] : _values)
        if (k == key) return v;
    return std::nullopt;
}

bool MemoryPreferenceBackend::Set(std::string_view key, std::string_view value) {
    for (auto& [k, v] : _values)
        if (k == key) {
            v = value;
            return true;
        }
    _values.emplace_back(std::string(key), std::string(value));
    return true;
}

bool MemoryPreferenceBackend::Delete(std::string_view key) {
    auto it = std::find_if(_values.begin(), _values.end(), [&](auto& e) { return e.first == key; });
    if (it == _values.end()) return false;
    _values.erase(it);
    return true;
}

std::vector<std::string> MemoryPreferenceBackend::Keys() {
    std::vector<std::string> keys;
    for (auto& [k, v] : _values) keys.push_back(k);
    return keys;
}

IPreferenceBackend& Preferences::Backend() { return *Current(); }

void Preferences::SetBackend(std::unique_ptr<IPreferenceBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_unique<MemoryPreferenceBackend>();
}

std::unique_ptr<IPreferenceBackend> Preferences::ExchangeBackend(std::unique_ptr<IPreferenceBackend> backend) {
    // The move leaves the slot null until SetBackend fills it, which it does even when handed
    // nullptr.
    std::unique_ptr<IPreferenceBackend> previous = std::move(Current());
    SetBackend(std::move(backend));
    return previous;
}

bool Preferences::HasKey(std::string_view key) { return Backend().Get(key).has_value(); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    auto v = Backend().Get(key);
    return v ? *v : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    auto v = Backend().Get(key);
    if (!v) return fallback;
    int out = fallback;
    // Parsing stops at the first character that does not fit, so "12abc" reads as 12; text without
    // a leading number, or out of range, gives the fallback.
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    return ec == std::errc() ? out : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    auto v = Backend().Get(key);
    if (!v) return fallback;
    float out = fallback;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    return ec == std::errc() ? out : fallback;
}

bool Preferences::SetString(std::string_view key, std::string_view value) { return Backend().Set(key, value); }
bool Preferences::SetInt(std::string_view key, int value) { return Backend().Set(key, std::to_string(value)); }
// The "{}" format writes the shortest text that parses back to the same float.
bool Preferences::SetFloat(std::string_view key, float value) { return Backend().Set(key, fmt::format("{}", value)); }
bool Preferences::DeleteKey(std::string_view key) { return Backend().Delete(key); }
bool Preferences::Save() { return Backend().Flush(); }

} // namespace Engine
