/*
 * Fills its window with tutorial buttons when the layout loads rather than at each opening, so the
 * entries stay between openings. A click hands the entry's tutorial to TutorialUI.
 */
#include "shell/tutorial/TutorialBookUI.h"

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "shell/tutorial/TutorialUI.h"

namespace Korvane::Tutorial {

// Both ends are included, so the values 0 to 7 give eight entries.
std::vector<TutorialType> TutorialBookUI::BookTutorials() {
    std::vector<TutorialType> list;
    for (int i = static_cast<int>(TutorialType::DefaultBlockMatch); i <= static_cast<int>(TutorialType::SlotItem); ++i)
        list.push_back(static_cast<TutorialType>(i));
    return list;
}

void TutorialBookUI::OnLayoutLoaded() {
    // Wired before the list is looked up, so the window can still be closed when the list or the
    // template is missing.
    if (auto* close = FindByName<Engine::Button>("BookCloseButton")) close->onClick.Subscribe([this] { Close(); });
    auto* list = FindByName("bookList");
    if (!list) {
        Engine::Log::Error("TutorialBookUI layout lacks its list");
        return;
    }
    for (TutorialType type : BookTutorials()) {
        auto* entry = InstantiateTemplate("BookEntry", list);
        auto* button = dynamic_cast<Engine::Button*>(entry);
        auto* label = entry ? entry->FindByName<Engine::Text>("Label") : nullptr;
        if (!button || !label) {
            Engine::Log::Error("TutorialBookUI's entry template lacks its button or label");
            return;
        }
        const std::string name = Engine::EnumToString(type);
        button->SetName("Book_" + name);
        label->SetText(Engine::Localization::Get("Tutorial/" + name));
        // The type is captured by value, because the loop variable is gone by the time of a click.
        button->onClick.Subscribe([type] { TutorialUI::Show(type, true); });
    }
}

bool TutorialBookUI::OnBackButton() {
    Close();
    return true;
}

} // namespace Korvane::Tutorial
