// Draws the world's canvases: screen canvases at the 1920x1080 reference scaled
// to the output, the world canvas through the camera. Backends give it a target.
#pragma once

#include <string>

namespace ember {

class World;
class Camera;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(World& world, const Camera& camera) = 0;
    virtual void Present() = 0;
    // Writes the last drawn frame as PNG; false (logged) on failure.
    virtual bool Screenshot(const std::string& pngPath) = 0;
};

}  // namespace ember
