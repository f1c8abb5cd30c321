// Reads one of the tutorials' JSON data files into its record; a missing or damaged file is
// logged and reads as an empty record, so the pages fall back to their pictures and starts.
#pragma once
#include <string>

#include "data/JsonText.h"
#include "engine/Assets.h"
#include "engine/FieldCodec.h"
#include "engine/Log.h"

namespace Korvane::Tutorial {

class TutorialDataFile {
public:
    template <typename Record>
    static Record Read(const char* path) {
        Record record;
        const auto text = Engine::Assets::LoadText(path, {".json"});
        JsonText::Json json;
        std::string error;
        if (!text || !JsonText::Parse(*text, path, json)) return record;
        if (!Engine::RecordFromJson(json, record, error)) {
            Engine::Log::Error(std::string(path) + ": " + error);
            return Record{};
        }
        return record;
    }
};

} // namespace Korvane::Tutorial
