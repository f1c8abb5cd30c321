/*
 * Places a live puzzle board over a tutorial page's frame. Show() removes the previous board,
 * looks the page up in the data, fits a new board to the frame and starts it; Follow() has to be
 * called again when the frame moves. The board is remembered by its instance id, so one destroyed
 * elsewhere is looked up as null.
 */
#include "shell/tutorial/TutorialMiniBoard.h"

#include <algorithm>

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/ui/Widget.h"
#include "shell/tutorial/TutorialDataFile.h"

namespace Korvane::Tutorial {

std::string TutorialMiniBoard::PageName(TutorialType tutorialType, int page) {
    return Engine::TextFormat::Of("{0}_{1}", Engine::EnumToString(tutorialType), page);
}

// The list is static and constant, so the pointers Find() hands out stay valid after the call.
const std::vector<TutorialMiniBoard::Page>& TutorialMiniBoard::Pages() {
    static const std::vector<Page> pages = TutorialDataFile::Read<Book>(DataPath).boards;
    return pages;
}

const TutorialMiniBoard::Page* TutorialMiniBoard::Find(TutorialType tutorialType, int page) {
    const std::string name = PageName(tutorialType, page);
    for (const Page& p : Pages())
        if (p.page == name) return &p;
    return nullptr;
}

PuzzleMiniBoard* TutorialMiniBoard::Board() const {
    return _boardId ? dynamic_cast<PuzzleMiniBoard*>(Engine::FindLiveObject(_boardId)) : nullptr;
}

void TutorialMiniBoard::Hide() {
    if (PuzzleMiniBoard* board = Board()) board->Destroy();
    _boardId = 0;
    _frame = nullptr;
}

bool TutorialMiniBoard::Show(Engine::SceneObject& holder, Engine::Widget* frame, TutorialType tutorialType, int page) {
    Hide();
    const Page* data = frame ? Find(tutorialType, page) : nullptr;
    if (!data) return false;
    // Checked before the divisions below, which need counts above zero.
    if (data->horizonCount <= 0 || data->verticalCount <= 0) {
        Engine::Log::Error(Engine::TextFormat::Of("{0}: 미니 보드 크기가 잘못되었습니다. ({1}x{2})", data->page,
                                                  data->horizonCount, data->verticalCount));
        return false;
    }
    auto* board = holder.AddChild<PuzzleMiniBoard>();
    board->horizonCount = data->horizonCount;
    board->verticalCount = data->verticalCount;
    board->hintTarget = data->hintTarget;
    board->SetSerializablePreset(data->preset);
    const Engine::Rect area = frame->ScreenRect();
    // The smallest of three sizes wins: for 7x5 blocks in a 350x300 frame the width allows 45 and
    // the height 54, so a block is 45.
    float block = std::min({MaxBlockSize, area.w * 0.9f / static_cast<float>(data->horizonCount),
                            area.h * 0.9f / static_cast<float>(data->verticalCount)});
    if (block <= 0.0f) block = MaxBlockSize; // a frame not laid out yet: the board keeps its usual size
    board->boardRootSize = {block * static_cast<float>(data->horizonCount), block * static_cast<float>(data->verticalCount)};
    _boardId = board->InstanceId();
    // A plain pointer: the frame must live until Hide() or the next Show().
    _frame = frame;
    Follow();
    board->_InitMiniBoard();
    return true;
}

void TutorialMiniBoard::Follow() {
    PuzzleMiniBoard* board = Board();
    if (!board || !_frame) return;
    const Engine::Vector2 centre = _frame->ScreenRect().Center();
    const Engine::Vector2 origin = board->Parent() ? board->Parent()->WorldPosition() : Engine::Vector2{};
    // The position is relative to the parent: a centre at (500, 300) under a parent at (400, 200)
    // gives (100, 100).
    board->localPosition = centre - origin;
}

} // namespace Korvane::Tutorial
