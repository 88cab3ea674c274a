#pragma once
// Scenes of plain walls of a known number of cubes (TestWall1000, TestWall10000,
// TestWall50000) on a floor, with a hit flash and sparks on top: for looking at and
// measuring the renderer whatever the levels hold, and for the viewer's smoke test.
// TestWall128Falling is the largest level's wall in play: 128 x 128 cubes with bodies,
// 1,000 of them knocked loose at the first frame.

namespace Veltra {
class SceneManager;
}

namespace Ferrox {

class TestWallScenes {
public:
    static void RegisterAll(Veltra::SceneManager& scenes);
};

}  // namespace Ferrox
