// The tutorial book: one button per battle tutorial (the first battle's, enemy attacks, the event
// rooms and battle items), each showing its tutorial again, seen or not. Until the encyclopedia
// has a page for it, the book is its own window, opened from the options.
#pragma once
#include <vector>

#include "framework/ui/BaseUI.h"
#include "save/TutorialType.h"

namespace Korvane::Tutorial {

class TutorialBookUI : public Nuvio::BaseUI {
public:
    TutorialBookUI() : Nuvio::BaseUI("TutorialBookUI") {}

    // The tutorials of the book, by value 0 to 7.
    static std::vector<TutorialType> BookTutorials();

    void OnLayoutLoaded() override;
    bool OnBackButton() override;
};

} // namespace Korvane::Tutorial
