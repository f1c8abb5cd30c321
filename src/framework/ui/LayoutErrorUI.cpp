/*
 * Builds the error window wholly in code and lists the failed files in it. The constructor makes
 * the widgets at once, so _message is set before AddFile can be called. Each AddFile stores one
 * more name and writes the message again from the whole list.
 */
#include "framework/ui/LayoutErrorUI.h"

#include "engine/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace Nuvio {
namespace {

// Takes the palette's colour when the name resolves and the fallback when it does not, so a
// missing palette entry still leaves a readable screen.
Engine::Color Named(std::string_view name, Engine::Color fallback) { return Engine::Palette::Resolve(name).value_or(fallback); }

} // namespace

LayoutErrorUI::LayoutErrorUI() : BaseUI("LayoutErrorUI") {
    onlyOne = true;
    Build();
}

void LayoutErrorUI::Build() {
    auto* dim = AddChild<Engine::Panel>("Dim");
    dim->Stretch();
    dim->color = Named("background", {20, 18, 30, 255});
    auto* frame = AddChild<Engine::Panel>("Frame");
    frame->Place({0.5f, 0.5f}, {0, 0}, {620, 560});
    frame->color = Named("panel", {46, 40, 60, 255});
    frame->radius = 24;
    frame->borderColor = Named("panelBorder", {16, 14, 24, 255});
    frame->borderWidth = 4;
    auto* title = frame->AddChild<Engine::Text>("Title");
    title->Place({0.5f, 0.0f}, {0, 70}, {560, 70});
    title->fontSize = 40;
    title->bold = true;
    title->SetLocalKey(TitleKey);
    _message = frame->AddChild<Engine::Text>("textDesc");
    _message->Place({0.5f, 0.5f}, {0, -20}, {560, 300});
    _message->fontSize = 28;
    auto* quit = frame->AddChild<Engine::Button>("QuitButton");
    quit->Place({0.5f, 1.0f}, {0, -70}, {300, 90});
    quit->color = Named("crimson", {170, 60, 60, 255});
    quit->radius = 18;
    quit->onClick.Subscribe([] { Engine::Application::Quit(); });
    auto* label = quit->AddChild<Engine::Text>("Label");
    label->Stretch();
    label->fontSize = 34;
    label->bold = true;
    label->SetLocalKey(QuitKey);
}

// Names stay in the order added, and a repeated one is listed again. The line break goes in front
// of a name only once the list has text, so two files give two lines with no blank one first.
void LayoutErrorUI::AddFile(std::string_view file) {
    _files.emplace_back(file);
    std::string list;
    for (const std::string& f : _files) list += (list.empty() ? "" : "\n") + f;
    _message->SetLocalKey(MessageKey, {list});
}

} // namespace Nuvio
