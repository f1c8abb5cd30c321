/*
 * Adds the tutorial buttons to a list that another window owns, using that window's entry
 * template. It keeps no state of its own, so calling Build() twice on one list adds the buttons
 * twice.
 */
#include "shell/tutorial/TutorialBook.h"

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "shell/tutorial/TutorialUI.h"

namespace Korvane::Tutorial {

// Walks the enum by number, so a member added between the two ends joins the book by itself.
std::vector<TutorialType> TutorialBook::BookTutorials() {
    std::vector<TutorialType> list;
    for (int i = static_cast<int>(TutorialType::DefaultBlockMatch); i <= static_cast<int>(TutorialType::SlotItem); ++i)
        list.push_back(static_cast<TutorialType>(i));
    return list;
}

int TutorialBook::Build(Nuvio::BaseUI& window, Engine::Widget* list) {
    if (!list) return 0;
    int built = 0;
    for (TutorialType type : BookTutorials()) {
        auto* button = dynamic_cast<Engine::Button*>(window.InstantiateTemplate(EntryTemplate, list));
        auto* label = button ? button->FindByName<Engine::Text>("Label") : nullptr;
        // A failed cast leaves the label null too, so one test covers both. Buttons built earlier
        // stay and are counted.
        if (!label) {
            Engine::Log::Error("The tutorial book's entry template lacks its button or label");
            break;
        }
        const std::string name = Engine::EnumToString(type);
        button->SetName("Book_" + name);
        label->SetText(Engine::Localization::Get("Tutorial/" + name));
        button->onClick.Subscribe([type] { TutorialUI::Show(type, true); });
        ++built;
    }
    return built;
}

} // namespace Korvane::Tutorial
