// The pointer lines of the tutorial pages that name a live part of the screen (the battle HUD's
// HP, shield and slots, an enemy's telegraph, the area and world maps, the village's menu
// buttons). They come from "Data/TutorialPointers", one entry per page named "{Member}_{page}",
// each pointer a target (a `TutorialPosition_*` name) and the start the page gives it. A pointer
// follows its element every frame; while the element is missing (no battle running, no such
// window) or its point lies off the screen, the line keeps the page's start.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldList.h"
#include "engine/Vector2.h"
#include "save/TutorialType.h"
#include "shell/tutorial/TutorialPositionBase.h"

namespace Engine {
class Widget;
struct Rect;
} // namespace Engine

namespace Korvane::Tutorial {

class TutorialLine;

class TutorialPointers {
public:
    static constexpr const char* DataPath = "Data/TutorialPointers";

    struct Pointer {
        std::string target;
        std::vector<float> start; // [x, y] in canvas units: where the page puts the line's start
        static const Engine::FieldList<Pointer>& Fields() {
            static const auto list = Engine::FieldList<Pointer>().Add("target", &Pointer::target).Add("start", &Pointer::start);
            return list;
        }
    };
    struct Page {
        std::string page;
        std::vector<Pointer> pointers;
        static const Engine::FieldList<Page>& Fields() {
            static const auto list = Engine::FieldList<Page>().Add("page", &Page::page).Add("pointers", &Page::pointers);
            return list;
        }
    };
    struct Book {
        std::vector<Page> pages;
        static const Engine::FieldList<Book>& Fields() {
            static const auto list = Engine::FieldList<Book>().Add("pages", &Book::pages);
            return list;
        }
    };

    static const std::vector<Page>& Pages();
    static const Page* Find(TutorialType tutorialType, int page);
    // The live element a target name points at; null for a name no element has.
    static std::unique_ptr<TutorialPositionBase> MakeTarget(std::string_view name);
    // The point when it lies on the screen (`screen`), none otherwise.
    static std::optional<Engine::Vector2> OnScreen(std::optional<Engine::Vector2> point, const Engine::Rect& screen);

    // Lays the page's lines over `window` (none: the lines go). True when the page has lines.
    bool Show(Engine::Widget& window, TutorialType tutorialType, int page);
    void Hide();
    // Where the live elements are now, on screen (the page's start for those that are not).
    std::vector<Engine::Vector2> Starts() const;
    // Moves each line's start onto its element and its end onto the panel's nearest edge.
    void Follow(const Engine::Rect& panel);
    const std::vector<TutorialLine*>& Lines() const { return _lines; }

private:
    struct Live {
        std::unique_ptr<TutorialPositionBase> position;
        Engine::Vector2 fallback;
    };
    Engine::Widget* _window = nullptr;
    std::vector<Live> _live;
    std::vector<TutorialLine*> _lines;
};

} // namespace Korvane::Tutorial
