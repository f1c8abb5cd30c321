// The tutorial book of the encyclopedia: one button per battle tutorial (the first battle's,
// enemy attacks, the event rooms and battle items), each showing its tutorial again, pausing,
// seen or not.
#pragma once
#include <vector>

#include "framework/ui/BaseUI.h"
#include "save/TutorialType.h"

namespace Korvane::Tutorial {

class TutorialBook {
public:
    static constexpr const char* EntryTemplate = "TutorialEntry";

    // The tutorials of the book, by value 0 to 7.
    static std::vector<TutorialType> BookTutorials();
    // Builds the buttons, named "Book_" with the member name, from the window's entry template
    // under `list`; the number built.
    static int Build(Nuvio::BaseUI& window, Engine::Widget* list);
};

} // namespace Korvane::Tutorial
