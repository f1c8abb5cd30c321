/*
 * Runs the window the service lists share. Loading the layout wires the close button and sets the
 * title; each opening empties the list and fills it again from the subclass's Rows(). A subclass
 * supplies the title key and the row data, while the widgets are handled here.
 */
#include "shell/services/ServiceListUI.h"

#include "engine/Log.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace Korvane {

namespace {

std::string L(const std::string& key) { return Engine::Localization::Get(key); }

} // namespace

void ServiceListUI::OnLayoutLoaded() {
    if (auto* close = FindByName<Engine::Button>("ServiceCloseButton")) close->onClick.Subscribe([this] { Close(); });
    if (auto* title = FindByName<Engine::Text>("serviceTitle")) title->SetText(L(TitleKey()));
    if (!FindByName("serviceList") || !FindByName("serviceEmpty"))
        Engine::Log::Error(WindowName() + " layout lacks its list or its empty note");
}

void ServiceListUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    auto* list = FindByName("serviceList");
    if (!list) return;
    // Built afresh at every opening: a report may have landed since.
    while (list->ChildCount() > 0) list->DetachChild(list->Child(list->ChildCount() - 1));
    const bool signedIn = Engine::GameServices::Instance().IsSignedIn();
    // The count restarts with the emptied list and rises only after an entry is built, so it stays
    // 0 without a sign-in.
    _rows = 0;
    if (signedIn)
        for (const Row& row : Rows()) {
            Engine::Widget* entry = InstantiateTemplate("ServiceRow", list);
            // The remaining rows would need the same template, so one failure ends the loop.
            if (!entry) break;
            if (auto* t = entry->FindByName<Engine::Text>("textName")) t->SetText(row.name);
            if (auto* t = entry->FindByName<Engine::Text>("textDesc")) t->SetText(row.desc);
            if (auto* t = entry->FindByName<Engine::Text>("textState")) t->SetText(row.state);
            if (auto* mark = entry->FindByName("doneMark")) mark->Show(row.done);
            ++_rows;
        }
    if (auto* empty = FindByName("serviceEmpty")) empty->Show(!signedIn);
}

bool ServiceListUI::OnBackButton() {
    Close();
    return true;
}

} // namespace Korvane
