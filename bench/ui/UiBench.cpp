// Windows in steady use: opening and closing a popup (layout read and built), opening and
// closing a large window (a hundred widgets built from its layout and dropped again), drawing
// and hit-testing a stack of open popups, and a localized text looked up again after a switch.
#include <benchmark/benchmark.h>

#include "engine/Assets.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/RenderPass.h"
#include "engine/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/PoolManager.h"
#include "framework/StaticInstance.h"
#include "framework/TimerManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/ui/PopupUI.h"
#include "framework/ui/UIManager.h"

namespace {

// Accepts every call and measures text as a fixed width per byte, like a cheap font.
class NullRenderer : public Engine::IRenderer {
public:
    int calls = 0;
    void FillRect(const Engine::Rect&, Engine::Color) override { ++calls; }
    void FillRoundRect(const Engine::Rect&, float, Engine::Color) override { ++calls; }
    void DrawRect(const Engine::Rect&, Engine::Color, float) override { ++calls; }
    void DrawLine(Engine::Vector2, Engine::Vector2, Engine::Color, float) override { ++calls; }
    void FillCircle(Engine::Vector2, float, Engine::Color) override { ++calls; }
    void FillPolygon(const Engine::Vector2*, int, Engine::Color) override { ++calls; }
    void DrawImage(std::string_view, const Engine::Rect&, Engine::Color) override { ++calls; }
    void DrawText(std::string_view, const Engine::Rect&, float, Engine::Color, Engine::TextAlign, bool) override {
        ++calls;
    }
    Engine::Vector2 MeasureText(std::string_view text, float size, bool) override {
        return {static_cast<float>(text.size()) * size * 0.4f, size};
    }
    void PushClip(const Engine::Rect&) override {}
    void PopClip() override {}
};

size_t CountWidgets(Engine::Widget& w) {
    size_t n = 1;
    for (Engine::Widget* child : w.ChildWidgets()) n += CountWidgets(*child);
    return n;
}

struct Windows {
    Windows() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Assets::SetRoot(KORVANE_BENCH_ASSETS);
        Engine::GameLoop::Instance().Reset();
        Nuvio::PoolManager::CreateInstance();
        Nuvio::TimerManager::CreateInstance();
        Nuvio::UIManager::Load();
        Nuvio::SoundManager::Load();
        Engine::Localization::SetLanguage("Korean");
    }
    ~Windows() {
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
    }
    static void Frame() { Engine::GameLoop::Instance().Step(Engine::Time::fixedStep); }
};

void BM_PopupOpenAnswerClose(benchmark::State& state) {
    Windows windows;
    for (auto _ : state) {
        auto* popup = Nuvio::PopupUI::Show(Nuvio::PopupUI::PopupType::Yes_No, "저장할까요?");
        popup->FindByName("YesButton")->SimulateClick();
        Windows::Frame(); // closes at the end of the frame and is destroyed
    }
}
BENCHMARK(BM_PopupOpenAnswerClose);

// A shipped layout opened as a plain window, closed, and destroyed at the frame's end.
void BM_WindowOpenClose(benchmark::State& state, const char* layout) {
    Windows windows;
    size_t widgets = 0;
    for (auto _ : state) {
        auto data = std::make_unique<Nuvio::UIData>();
        data->assetName = layout;
        Nuvio::BaseUI* window = Nuvio::UIManager::Instance->ShowUI(std::move(data));
        if (!window) {
            state.SkipWithError("the layout did not load");
            break;
        }
        widgets = CountWidgets(*window);
        window->Close();
        Windows::Frame();
    }
    state.counters["widgets"] = static_cast<double>(widgets);
}
BENCHMARK_CAPTURE(BM_WindowOpenClose, VillageShopUI, "VillageShopUI");
BENCHMARK_CAPTURE(BM_WindowOpenClose, MissionUI, "MissionUI");

void BM_DrawAndHitTestOpenPopups(benchmark::State& state) {
    Windows windows;
    for (int i = 0; i < state.range(0); ++i)
        Nuvio::PopupUI::Show(Nuvio::PopupUI::PopupType::Yes_No_Cancel, "떠나기 전에 진행 상황을 저장할까요?");
    Windows::Frame();
    NullRenderer renderer;
    for (auto _ : state) {
        Engine::RenderPass::DrawWorld(renderer);
        benchmark::DoNotOptimize(Engine::UIEventSystem::Instance().RaycastAt({360, 700}));
    }
    state.counters["drawCalls"] = benchmark::Counter(renderer.calls, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawAndHitTestOpenPopups)->Arg(1)->Arg(4);

void BM_LocalizedTextAfterLanguageSwitch(benchmark::State& state) {
    Windows windows;
    auto* popup = Nuvio::PopupUI::Show(Nuvio::PopupUI::PopupType::OK, "확인");
    auto* label = popup->FindByName("OKButton")->GetComponentInChildren<Engine::Text>();
    bool english = false;
    for (auto _ : state) {
        english = !english;
        Engine::Localization::SetLanguage(english ? "English" : "Korean");
        benchmark::DoNotOptimize(label->GetText());
    }
}
BENCHMARK(BM_LocalizedTextAfterLanguageSwitch);

} // namespace

BENCHMARK_MAIN();
