/*
 * Takes an input through the whole layout path: parse, build into a fresh window, then render the
 * tree once. Text that does not parse stops at the first step. The seeds are the JSON files below
 * the UI folder, apart from Palette.json.
 */
#include "LayoutFuzz.h"

#include <filesystem>

#include "engine/AtomicFile.h"
#include "engine/Assets.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widget.h"
#include "ui/RecordingRenderer.h" // draws nothing, measures text simply

namespace Korvane::Fuzz {

void LayoutFuzz::Run(std::string_view input) {
    auto document = Engine::LayoutLoader::ParseDocument(input, "fuzz");
    if (!document) return;
    Engine::Widget window("Window");
    window.Stretch();
    Engine::LayoutContext context("fuzz");
    Engine::LayoutLoader::BuildInto(*document, window, context);
    RecordingRenderer renderer;
    window.RenderTree(renderer, 1.0f);
}

std::vector<std::pair<std::string, std::string>> LayoutFuzz::Seeds() {
    std::vector<std::pair<std::string, std::string>> seeds;
    std::error_code ec;
    const auto ui = Engine::Assets::Root() / "UI";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ui, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".json" || entry.path().filename() == "Palette.json")
            continue;
        if (auto text = Engine::AtomicFile::Read(entry.path())) {
            std::string name = std::filesystem::relative(entry.path(), ui, ec).string();
            // A seed name has to work as a file name in one flat folder, so Shop/Main.json turns
            // into Shop_Main.json; keeping the subfolder in it tells equal file names apart.
            for (char& c : name)
                if (c == '/') c = '_';
            seeds.emplace_back(name, std::move(*text));
        }
    }
    return seeds;
}

} // namespace Korvane::Fuzz
