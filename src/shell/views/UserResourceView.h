// A resource counter of the screen headers: listens to one item id of the current play data's
// inventory while shown and shows its count in the count format ("x20.00K").
#pragma once
#include "engine/Event.h"
#include "shell/views/PlayDataView.h"

namespace Korvane {

class UserResourceView : public PlayDataView {
public:
    UserResourceView(std::string name, int itemID) : PlayDataView(std::move(name)), _itemID(itemID) {}
    ~UserResourceView() override { StopListening(); }

    int ItemID() const { return _itemID; }

protected:
    // The count of the id changed (or is shown for the first time).
    virtual void OnCountChanged(int itemCount) = 0;
    // What every counter does with a count: the count string on its text.
    void ShowCount(int itemCount);

    void OnShowPlayData(const std::shared_ptr<UserPlayData>& playData) override;
    void OnReleasePlayData() override { StopListening(); }

private:
    void StopListening();

    int _itemID;
    std::weak_ptr<UserPlayData> _listened;
    Engine::SubscriptionId _listener = 0;
};

} // namespace Korvane
