// Base of the small views that show part of the current play data on a text of a screen: it sits
// invisibly under the text, starts showing when the text is shown, stops when it is hidden, and
// follows the play data when another one becomes current while it is shown (a profile change or
// a cloud load).
#pragma once
#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "save/UserPlayData.h"

namespace Korvane {

class PlayDataView : public Engine::Widget {
public:
    explicit PlayDataView(std::string name) : Engine::Widget(std::move(name)) {}
    ~PlayDataView() override = default;

    // Puts a view of kind T under `text`; it shows at once when the text is visible.
    template <typename T>
    static T* Attach(Engine::Text* text) {
        if (!text) return nullptr;
        T* view = text->AddChild<T>();
        view->_text = text;
        if (view->IsVisible()) view->Follow();
        return view;
    }

    Engine::Text* TargetText() const { return _text; }
    void Update() override;

protected:
    // The play data became current (nullptr: there is none); draw it on TargetText().
    virtual void OnShowPlayData(const std::shared_ptr<UserPlayData>& playData) = 0;
    // The view is hidden or the play data is being replaced: let go of it.
    virtual void OnReleasePlayData() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow();
    void Release();

    Engine::Text* _text = nullptr;
    std::weak_ptr<UserPlayData> _shown;
    bool _following = false;
    bool _destroyed = false;
};

} // namespace Korvane
