// The entry of a texture cache that has gone longest without being drawn, leaving alone what
// the current frame uses: the one a cache over its memory budget lets go first.
#pragma once

namespace Engine::Sdl {

// `Map` values carry `lastUsed`, the frame they were last drawn in; end() when every entry is
// on screen this frame.
template <typename Map, typename Frame>
typename Map::iterator LeastRecentlyUsed(Map& entries, Frame currentFrame) {
    auto oldest = entries.end();
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->second.lastUsed < currentFrame && (oldest == entries.end() || it->second.lastUsed < oldest->second.lastUsed))
            oldest = it;
    return oldest;
}

} // namespace Engine::Sdl
