#pragma once
// Plays a world in a window: each frame takes the window's events as input, steps the world
// (which draws the scene and the UI in its drawing phase), and shows the picture. With a
// frame count it steps by the fixed game step, as the headless runner does, so a scripted
// run sees the same game; without one it follows the wall clock until the window closes.
// P pauses and resumes the application; F12 saves a screenshot into the screenshot folder.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameWindow;
class World;

struct WindowRunOptions {
    int frames = -1;  // negative: the wall clock, until the window is closed
    float fixedStep = 1.0f / 60.0f;
    std::string screenshotFile;  // the last frame is written here when set
    std::string screenshotFolder;
    std::vector<std::string> fontFiles;  // tried in order for each character
    std::string artFolder;               // the sprites' pictures, NAME.svg
    // Called before every step, after the window's own events: a scripted program hands its
    // due touches to the input layer here.
    std::function<void()> beforeStep;
    // While it answers true (asked before each step) frames run uncounted: a start-up ahead of
    // the counted frames. While `waiting` also answers true they count towards a bound of
    // `frames`, whose last frame ends the run (a start-up that waits for the player).
    std::function<bool()> startingUp;
    std::function<bool()> waiting;
};

// False when the last frame's screenshot could not be written (logged).
bool RunWindowed(World& world, GameWindow& window, const WindowRunOptions& options);

}  // namespace engine
