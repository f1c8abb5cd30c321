// The localization layer: text tables (assets/Localization/*.csv: a key column, then one column
// per language), the current language (kept in the preference store), format parameters supplied
// by the game ("{[PlayerName]}"), the large-text switch and re-localising every text.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/ui/ILocalizationParamsProvider.h"

namespace Engine {

class Localization {
public:
    static constexpr const char* Prefs_Language = "Localization_Language";

    // Reads every table of the assets' Localization folder in file-name order (done on first use).
    static void Load();
    // Adds one table; errors name the file, the line and the column. False when nothing was read.
    static bool LoadTable(std::string_view fileName, std::string_view text);
    static void Clear();

    static const std::vector<std::string>& Languages();
    static const std::string& CurrentLanguage();
    // Makes `language` current, stores it and re-localises; an unknown name is an error.
    static bool SetLanguage(std::string_view language);
    // On a first start (no language stored yet) picks the system's language when the tables have
    // it ($LANGUAGE, $LC_ALL, $LC_MESSAGES, $LANG: "ko..." is Korean, "en..." English), otherwise
    // English; a stored choice always wins. Returns the language in use. The program calls it at
    // start-up (GameEnvironment::systemLanguage); tests leave it alone.
    static const std::string& UseSystemLanguage();
    static constexpr const char* FallbackLanguage = "English";
    // The table language a locale name stands for ("ko_KR.UTF-8" -> "Korean"), or "".
    static std::string LanguageOfLocale(std::string_view locale);

    static bool HasKey(std::string_view key);
    // Every key of the loaded tables, sorted.
    static std::vector<std::string> Keys();
    // The raw text of `key` in the current language; nullopt when the key has none.
    static std::optional<std::string> Find(std::string_view key);
    // The text with its parameters applied. A key without text is logged once and shows as the key.
    static std::string Get(std::string_view key);
    // As Get, without applying parameters (a parameter provider answering with a text).
    static std::string GetRaw(std::string_view key);
    static std::string ApplyParameters(std::string_view text);

    static void AddParameterProvider(ILocalizationParamsProvider* provider);
    static void RemoveParameterProvider(ILocalizationParamsProvider* provider);

    static bool IsLargeText();
    static void SetLargeText(bool large);
    // Font size factor of the large-text switch.
    static constexpr float largeTextScale = 1.15f;

    // Every localized text reads its key again (texts compare this counter with their own).
    static void LocalizeAll();
    static int Revision();
    static Event<>& OnLocalize();

private:
    // The text of `key` in the current language as it lies in its table; empty when it has none.
    static std::string_view CurrentText(std::string_view key);
    // As GetRaw, as a view: into the table, or into `key` itself when no language has a text.
    static std::string_view RawText(std::string_view key);
};

} // namespace Engine
