// What the browser test reads from the running page: the driver's state dump and where
// on the canvas an element or a point of the table lies, so it can play with the real
// mouse. Only the browser build exports it (its functions are called from JavaScript).
#pragma once

namespace ember {
class Engine;
class Platform;
}  // namespace ember

namespace emberdeck {

class Game;

// Makes the page's probe read this game; the objects outlive the page's frames.
void InstallWebProbe(ember::Engine& engine, Game& game, ember::Platform& platform);
// The time one frame of the page took (the game, the drawing, the hand-over to the page).
void RecordWebFrame(float ms);

}  // namespace emberdeck
