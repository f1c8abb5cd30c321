#include "TableFuzz.h"

#include "FuzzLoader.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "data/DataRegistry.h"
#include "engine/AtomicFile.h"
#include "engine/Assets.h"

namespace Korvane::Fuzz {
namespace {

struct Table {
    std::string path;
    std::function<std::unique_ptr<BaseData>()> load;
};

// The tables with a file of this extension, in the registry's order (so a first byte keeps
// naming the same table while the registry only grows at its end).
const std::vector<Table>& TablesWith(const std::string& extension) {
    static std::map<std::string, std::vector<Table>> byExtension;
    auto [it, added] = byExtension.try_emplace(extension);
    if (added)
        for (const auto& entry : DataRegistry::Entries(DataRegistry::SpotIds()))
            if (entry.load && Engine::Assets::Exists(entry.path, {extension}))
                it->second.push_back({entry.path, entry.load});
    return it->second;
}

// The copy is thrown away: no flush to disk, which would cost more than the load itself.
bool WriteQuickly(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
}

} // namespace

void TableFuzz::Run(std::string_view input) const {
    const auto& tables = TablesWith(_extension);
    if (input.empty() || tables.empty()) return;
    const Table& table = tables[static_cast<unsigned char>(input.front()) % tables.size()];
    const std::filesystem::path file = Engine::Assets::Root() / (table.path + _extension);
    const auto original = Engine::AtomicFile::Read(file);
    if (!original) Broken("the private asset copy lost", file.string());
    if (!WriteQuickly(file, input.substr(1))) Broken("cannot write", file.string());
    table.load();
    // The next input starts from the game's own files again.
    if (!WriteQuickly(file, *original)) Broken("cannot restore", file.string());
}

std::vector<std::pair<std::string, std::string>> TableFuzz::Seeds() const {
    std::vector<std::pair<std::string, std::string>> seeds;
    const auto& tables = TablesWith(_extension);
    for (size_t i = 0; i < tables.size(); ++i) {
        const auto text = Engine::AtomicFile::Read(Engine::Assets::Root() / (tables[i].path + _extension));
        if (!text) continue;
        std::string name = tables[i].path;
        for (char& c : name)
            if (c == '/') c = '_';
        seeds.emplace_back(name, std::string(1, static_cast<char>(i)) + *text);
    }
    return seeds;
}

} // namespace Korvane::Fuzz
