#pragma once
// Scenes by name: registration, loading at once, and loading in the background.
//
// A scene is a builder that fills an empty scene, optionally fed by a data file
// where its content is authored. The file is read and decoded (on a worker
// thread for background loads) before the builder runs on the main thread.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/SceneLoadOperation.h"
#include "platform/core/Signal.h"

namespace Veltra {

class Scene;
class World;

struct SceneDefinition {
    // Empty: the scene has no data file and its builder gets no data.
    std::filesystem::path dataFile;
    // Turns the file's text into the builder's data; runs on a worker thread for
    // background loads, so it must only compute. Returns nullptr and sets the
    // error text for a broken file.
    std::function<std::shared_ptr<const void>(const std::string& text, std::string& error)> decode;
    // Fills the scene on the main thread; data is what decode returned (nullptr without a file).
    std::function<void(Scene& scene, const void* data)> build;
};

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(std::string name, SceneDefinition definition);
    // A scene without a data file.
    void Register(std::string name, std::function<void(Scene&)> build);
    // A scene built from a data file decoded into Data.
    template <typename Data>
    void Register(std::string name, std::filesystem::path dataFile,
                  std::function<std::optional<Data>(const std::string& text, std::string& error)> decode,
                  std::function<void(Scene&, const Data&)> build);
    bool Has(const std::string& name) const { return definitions_.count(name) > 0; }
    // What is registered under the name, or nullptr: for a game that adds to a scene
    // another module registered.
    const SceneDefinition* Definition(const std::string& name) const;
    std::vector<std::string> Names() const;

    // Builds the scene and makes it the active one at once; the scene it
    // replaces is unloaded (its objects go at this frame's destruction point).
    // Objects marked persistent stay. Returns nullptr, with an error line, for an
    // unknown scene or a broken data file; the current scene then stays.
    Scene* LoadScene(const std::string& name);
    // Starts reading the scene in the background. Returns nullptr, with an error
    // line, for an unknown scene.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

    Signal<Scene*, Scene*>& ActiveSceneChanged();

    // The frame's scene step: lets in background loads that are read and allowed.
    void Update();
    std::size_t PendingLoadCount() const { return pending_.size(); }
    // Blocks until every background load has been read (not let in). A headless run calls it
    // before each frame, so a load is read by the same frame however busy the machine is,
    // and a run with the same seed stays the same run.
    void WaitForReads();

private:
    static bool ReadData(const SceneDefinition& definition, std::shared_ptr<const void>& data, std::string& error);
    Scene& Activate(const std::string& name, const SceneDefinition& definition, const void* data);
    bool Finish(SceneLoadOperation& operation);

    World& world_;
    std::map<std::string, SceneDefinition, std::less<>> definitions_;
    std::vector<std::shared_ptr<SceneLoadOperation>> pending_;
};

template <typename Data>
void SceneManager::Register(std::string name, std::filesystem::path dataFile,
                            std::function<std::optional<Data>(const std::string&, std::string&)> decode,
                            std::function<void(Scene&, const Data&)> build) {
    SceneDefinition definition;
    definition.dataFile = std::move(dataFile);
    definition.decode = [decode = std::move(decode)](const std::string& text,
                                                     std::string& error) -> std::shared_ptr<const void> {
        std::optional<Data> decoded = decode(text, error);
        if (!decoded) return nullptr;
        return std::make_shared<const Data>(std::move(*decoded));
    };
    definition.build = [build = std::move(build)](Scene& scene, const void* data) {
        build(scene, *static_cast<const Data*>(data));
    };
    Register(std::move(name), std::move(definition));
}

}  // namespace Veltra
