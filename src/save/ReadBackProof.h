// Proves that a record's stored text reads back and writes again to the very same text, one
// top-level field at a time, and remembers the field texts it has proven: a save in which only
// the inventory changed parses and rewrites only the inventory's text, not the whole record's.
//
// Why the proof of the fields is the proof of the whole: the stored text is an object of the
// format version (for versioned records) and then each field's own text, in declaration order.
// JSON reads an object member by member; a field reads only into its own member (of a new record,
// as reading the whole does) and writes only from it; the version written is the current one,
// which reading takes out again with no step to run. So the whole text reads back as written
// exactly when every field's text does and nests at least one level less deep than the parser
// allows. A field text proven once stays proven: reading depends on the text alone.
//
// A list field goes one step further by the same reasoning: a list reads each element into a new
// one on its own and writes each on its own, so it reads back as written exactly when each of its
// elements does as the only element of a list. The element texts proven are remembered by text
// (a board with one block changed, a run history with one run more, proves that one element).
//
// Records with before-writing or after-reading steps of their own (those see all fields at once),
// with two fields of one name, or with a field name JSON would escape are proven whole instead.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/FieldList.h"
#include "engine/JsonParse.h"
#include "save/RecordFormat.h"

namespace Korvane::Save {

// The outcome of one proof, with the stored text (written whatever the outcome).
struct ReadBackResult {
    enum class Outcome { ReadsBack, DoesNotRead, ReadsDifferently };
    Outcome outcome = Outcome::ReadsBack;
    std::string text;
    std::string error; // why it does not read (DoesNotRead)
};

template <typename R>
class ReadBackProof {
public:
    using Result = ReadBackResult;

    // True when the record's text can be proven field by field.
    static bool FieldWise() {
        static const bool fieldWise = [] {
            if constexpr (Engine::HasSaveHooks<R>) return false;
            else {
                const auto& list = R::Fields();
                if (!list.HasUniqueNames()) return false;
                for (const auto& f : list.Fields())
                    if (!IsPlainName(f.name) || f.name == RecordFormat::VersionKey) return false;
                return true;
            }
        }();
        return fieldWise;
    }

    // Runs the record's before-writing steps, writes its stored text and proves the fields whose
    // text differs from the last one proven. Only FieldWise() records.
    static Result Prove(R& record) {
        Engine::RecordBeforeWrite(record);
        const auto& fields = R::Fields().Fields();
        if (_proven.size() != fields.size()) _proven.assign(fields.size(), std::nullopt);
        if (_provenElements.size() != fields.size()) _provenElements.assign(fields.size(), {});
        Result result;
        const std::vector<Span> spans = Write(record, result.text);
        const std::string_view text = result.text;

        std::optional<R> reread; // made only when a field needs proving
        std::vector<size_t> changed;
        std::vector<std::pair<size_t, std::string_view>> newElements;
        for (size_t i = 0; i < fields.size(); ++i) {
            const std::string_view piece = text.substr(spans[i].start, spans[i].size);
            if (_proven[i] && *_proven[i] == piece) continue;
            changed.push_back(i);
            if (!reread) reread.emplace();
            // As for the whole record: the first field (or element) that does not read is the
            // reason, before any that reads differently.
            auto prove = [&](std::string_view what) {
                const auto outcome = ProveField(fields[i], what, *reread, result.error);
                if (outcome == Result::Outcome::ReadsDifferently) result.outcome = outcome;
                return outcome != Result::Outcome::DoesNotRead;
            };
            if (spans[i].elements.empty()) {
                if (!prove(piece)) return DoesNotRead(std::move(result));
                continue;
            }
            for (const Engine::TextSpan& element : spans[i].elements) {
                const std::string_view elementText = text.substr(element.start, element.size);
                if (_provenElements[i].contains(elementText)) continue;
                if (!prove(AsOnlyElement(elementText))) return DoesNotRead(std::move(result));
                newElements.emplace_back(i, elementText);
            }
        }
        if (result.outcome != Result::Outcome::ReadsBack) return result;
        for (const size_t i : changed) _proven[i] = std::string(text.substr(spans[i].start, spans[i].size));
        for (const auto& [i, elementText] : newElements) {
            // Bounded: a long run of different elements starts the memory over.
            if (_provenElements[i].size() >= MaxElementsKept) _provenElements[i].clear();
            _provenElements[i].emplace(elementText);
        }
        return result;
    }

private:
    using Field = typename Engine::FieldList<R>::Field;

    static bool IsPlainName(const std::string& name) {
        if (name.empty()) return false;
        for (const char c : name)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
        return true;
    }

    static std::string FieldText(const Field& field, const R& record) {
        std::string text;
        field.toText(record, text, nullptr);
        return text;
    }

    struct Span {
        size_t start = 0;
        size_t size = 0;
        std::vector<Engine::TextSpan> elements; // a list field's elements, when it has any
    };

    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    static constexpr size_t MaxElementsKept = 4096;

    // `[element]` (appended piece by piece: g++ 12 warns falsely on the inlined concatenation).
    static std::string AsOnlyElement(std::string_view element) {
        std::string list;
        list.reserve(element.size() + 2);
        list += '[';
        list += element;
        list += ']';
        return list;
    }

    static Result DoesNotRead(Result result) {
        result.outcome = Result::Outcome::DoesNotRead;
        return result;
    }

    // Writes the text the whole record's JSON dumps to, `{"formatVersion":N,"name":value,...}`,
    // straight from the fields, and where each field's value lies in it.
    static std::vector<Span> Write(const R& record, std::string& text) {
        const auto& fields = R::Fields().Fields();
        std::vector<Span> spans(fields.size());
        text.reserve(_writtenSize + 64);
        text += '{';
        bool first = true;
        if constexpr (HasRecordFormat<R>) {
            text += '"';
            text += RecordFormat::VersionKey;
            text += "\":";
            text += std::to_string(R::FormatVersion);
            first = false;
        }
        for (size_t i = 0; i < fields.size(); ++i) {
            if (!first) text += ',';
            first = false;
            text += '"';
            text += fields[i].name;
            text += "\":";
            spans[i].start = text.size();
            fields[i].toText(record, text, fields[i].elementsApart ? &spans[i].elements : nullptr);
            spans[i].size = text.size() - spans[i].start;
        }
        text += '}';
        _writtenSize = text.size();
        return spans;
    }

    // Reads the field's text into `reread` the way reading the whole record reads it, and writes it again.
    static Result::Outcome ProveField(const Field& field, std::string_view piece, R& reread, std::string& error) {
        using Outcome = Result::Outcome;
        constexpr size_t limit = Engine::JsonParse::MaxDepth;
        size_t at = 0;
        // Inside the record's object the field is one level deeper.
        if (Engine::JsonParse::Depth(piece, limit - 1, at) > limit - 1) {
            error = "not valid JSON (nested deeper than " + std::to_string(limit) + " levels)";
            return Outcome::DoesNotRead;
        }
        Engine::Json parsed;
        Engine::JsonParse::Error parseError;
        if (!Engine::JsonParse::Parse(piece, parsed, parseError)) {
            error = "not valid JSON (" + parseError.message + ")";
            return Outcome::DoesNotRead;
        }
        std::string fieldError;
        if (!field.fromJson(reread, parsed, fieldError)) {
            error = field.name + ": " + fieldError;
            return Outcome::DoesNotRead;
        }
        field.beforeWrite(reread);
        return FieldText(field, reread) == piece ? Outcome::ReadsBack : Outcome::ReadsDifferently;
    }

    // The text of each field last proven (none before the first proof).
    static inline std::vector<std::optional<std::string>> _proven;
    // The element texts of each list field proven so far.
    static inline std::vector<std::unordered_set<std::string, TextHash, std::equal_to<>>> _provenElements;
    // The size of the last text written, to reserve the next one at once.
    static inline size_t _writtenSize = 0;
};

} // namespace Korvane::Save
