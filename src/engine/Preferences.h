// The key-value preference store (options, saves). The back end is chosen at start-up: the
// enciphered SQLite database on a device, a folder of files for development, memory in tests.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A stored value that exists but cannot be read (fails its check, unreadable file) is Damaged,
// never Absent: treating it as absent would let the next write replace it with defaults.
enum class PreferenceRead { Value, Absent, Damaged };

// What a store found about itself that the player must hear (the save layer shows it).
struct StoreNotice {
    enum class Kind {
        Repaired,     // a damaged store was copied aside (`detail`: the copy's name in the store's folder) and rebuilt from what read
        SavesMissing, // the saves are gone while their key stayed (`detail`: the folder)
    };
    Kind kind;
    std::string detail;
};

class IPreferenceBackend {
public:
    virtual ~IPreferenceBackend() = default;
    virtual std::optional<std::string> Get(std::string_view key) = 0;
    virtual PreferenceRead Read(std::string_view key, std::string& value) {
        auto v = Get(key);
        if (!v) return PreferenceRead::Absent;
        value = std::move(*v);
        return PreferenceRead::Value;
    }
    // False when the value could not be stored (the previous value is kept).
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    virtual bool Delete(std::string_view key) = 0;
    virtual std::vector<std::string> Keys() = 0;
    // Makes every write durable (a no-op for back ends that write through).
    virtual bool Flush() { return true; }
    // The device store reads an absent key as the empty string; the others as no value.
    virtual bool ReadsAbsentAsEmpty() const { return false; }
    // The notices not taken yet, in order.
    virtual std::vector<StoreNotice> TakeNotices() { return {}; }
};

class MemoryPreferenceBackend : public IPreferenceBackend {
public:
    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;
    std::vector<std::string> Keys() override;

private:
    std::vector<std::pair<std::string, std::string>> _values;
};

class Preferences {
public:
    static IPreferenceBackend& Backend();
    // Takes ownership; nullptr returns to a fresh in-memory store.
    static void SetBackend(std::unique_ptr<IPreferenceBackend> backend);
    // Puts `backend` in place and hands back the one that was (a replay plays on a store of its
    // own and gives the player's back afterwards).
    static std::unique_ptr<IPreferenceBackend> ExchangeBackend(std::unique_ptr<IPreferenceBackend> backend);

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static bool SetString(std::string_view key, std::string_view value);
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool DeleteKey(std::string_view key);
    static bool Save();
};

} // namespace Engine
