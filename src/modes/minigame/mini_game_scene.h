#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

/// The full-screen scene of a mini-game. It is made from its layout on the first entry and kept for
/// the rest of the run, since a player who leaves soon comes back. While it shows, the island and
/// every page that was open are put away and the island's music pauses; leaving gives all of it
/// back. The time spent inside goes to `onPlayTime`, so that each game keeps its own counter.
class MiniGameScene {
public:
    /// `timedEvent` is the analytics event that measures a visit.
    MiniGameScene(std::string layoutPath, std::string timedEvent);

    /// Takes the screen, shows the scene and opens the game's first page over it.
    void Enter(std::string_view pageName);
    /// Gives the screen back to the island. Does nothing while the scene is not entered.
    void Exit();

    bool IsPlaying() const { return isPlaying; }
    /// The scene's root, made on first use.
    Node* View();
    /// The first component of that type on the scene's root.
    template <class T>
    T* Controller() {
        return View()->Get<T>();
    }

    /// Hears each frame's time while the scene is entered.
    void (*onPlayTime)(float seconds) = nullptr;

private:
    std::string layoutPath;
    std::string timedEvent;
    Handle<Node> view;
    bool isPlaying = false;
};
