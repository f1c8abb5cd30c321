/*
 * Salvages names from a broken list by following parser events, so what was read before the first
 * error is kept. The reader tracks its place as a path of keys and fills two parallel lists, which
 * the public call then joins by index.
 */
#include "save/DamagedProfileList.h"

#include <vector>

#include "engine/FieldList.h"
#include "save/ProfileInfo.h"

namespace Korvane::Save {

namespace {

// Follows the parser's events up to the first error, keeping profiles.keyData's names and the
// file-naming fields of profiles.valueData's records.
class PartialListReader : public nlohmann::json_sax<Engine::Json> {
public:
    std::vector<std::string> names;
    std::vector<ProfileInfo> records;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t value) override { return Number(value); }
    bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<std::int64_t>(value)); }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t& value) override {
        if (InProfilesArray("keyData")) names.push_back(value);
        return true;
    }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        // Tested before Open() deepens the path. The fresh record keeps a missing field from
        // inheriting the previous record's value.
        if (InProfilesArray("valueData")) _record = ProfileInfo();
        return Open();
    }
    bool end_object() override {
        // Popped first, so the test below sees the path of the array that holds the record.
        Close();
        // Only a record read to its end names its key reliably.
        if (InProfilesArray("valueData")) records.push_back(_record);
        return true;
    }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        _key = name;
        return true;
    }
    // Returning false ends the parse; the names and records gathered so far stay in the reader.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // The key that opened each container, from the root down ("" for the root and array items).
    std::vector<std::string> _path;
    std::string _key;
    ProfileInfo _record;

    bool Open() {
        _path.push_back(_key);
        _key.clear();
        return true;
    }
    bool Close() {
        if (!_path.empty()) _path.pop_back();
        return true;
    }
    bool InProfilesArray(const char* array) const {
        // Inside keyData the path is "", "profiles", "keyData": three entries, the root's empty
        // key first.
        return _path.size() == 3 && _path[1] == "profiles" && _path[2] == array;
    }
    bool Number(std::int64_t value) {
        // Exactly one level below the array, so numbers in objects nested inside a record are
        // passed over.
        const bool inRecord = _path.size() == 4 && _path[1] == "profiles" && _path[2] == "valueData";
        if (!inRecord) return true;
        if (_key == "createdOrder") _record.createdOrder = static_cast<std::int32_t>(value);
        else if (_key == "createdDate") _record.createdDate = value;
        return true;
    }
};

} // namespace

std::map<std::string, std::string> DamagedProfileList::NamesByPlayDataKey(std::string_view text) {
    PartialListReader reader;
    Engine::Json::sax_parse(text, &reader);
    std::map<std::string, std::string> names;
    // Three names with one finished record give one pair. If two records share a key, emplace
    // keeps the first name.
    for (size_t i = 0; i < reader.names.size() && i < reader.records.size(); ++i)
        names.emplace(reader.records[i].GetPlayDataFileName(), reader.names[i]);
    return names;
}

} // namespace Korvane::Save
