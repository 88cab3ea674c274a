/*
 * Keeps scene definitions by name and turns one into the active scene, either in a blocking call
 * or with its data file read on a worker thread. Both ways share ReadData, which reads and
 * decodes, and Activate, which builds and switches. LoadScene runs them back to back.
 * LoadSceneAsync runs ReadData on the worker and queues the operation; Update later polls the
 * queue through Finish, which activates on the thread that calls Update.
 */
#include "platform/core/SceneManager.h"

#include <fstream>
#include <sstream>

#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/system/Log.h"

namespace Veltra {

namespace {
bool ReadFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    std::ostringstream content;
    // An empty file sets failbit on content, not badbit on in, so it succeeds with empty text.
    content << in.rdbuf();
    if (in.bad()) {
        error = "cannot read the file";
        return false;
    }
    text = std::move(content).str();
    return true;
}
// The file is named: a scene's name rarely says which file it is built from, and whoever
// reads the line needs to know which file to mend.
std::string FailureLine(const std::string& name, const std::filesystem::path& dataFile, const std::string& error) {
    std::string line = "Scene '" + name + "' could not be loaded";
    if (!dataFile.empty()) line += " from '" + dataFile.string() + "'";
    return line + ": " + error + ".";
}

}  // namespace

SceneManager::SceneManager(World& world) : world_(world) {}

SceneManager::~SceneManager() = default;  // each operation joins its worker

void SceneManager::Register(std::string name, SceneDefinition definition) {
    definitions_[std::move(name)] = std::move(definition);
}

void SceneManager::Register(std::string name, std::function<void(Scene&)> build) {
    SceneDefinition definition;
    definition.build = [build = std::move(build)](Scene& scene, const void*) { build(scene); };
    Register(std::move(name), std::move(definition));
}

const SceneDefinition* SceneManager::Definition(const std::string& name) const {
    const auto found = definitions_.find(name);
    return found != definitions_.end() ? &found->second : nullptr;
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : definitions_) names.push_back(name);
    return names;
}

Signal<Scene*, Scene*>& SceneManager::ActiveSceneChanged() { return world_.ActiveSceneChanged(); }

bool SceneManager::ReadData(const SceneDefinition& definition, std::shared_ptr<const void>& data, std::string& error) {
    if (definition.dataFile.empty()) return true;
    std::string text;
    if (!ReadFile(definition.dataFile, text, error)) return false;
    // Without a decoder the file must still be readable, but its text is dropped and build gets
    // null.
    if (!definition.decode) return true;
    // In an asynchronous load decode runs on the worker, so it must not touch main-thread state
    // such as the world. A null result means failure; text in error beside a non-null result is
    // ignored.
    data = definition.decode(text, error);
    if (!data && error.empty()) error = "the data file could not be decoded";
    return data != nullptr;
}

Scene& SceneManager::Activate(const std::string& name, const SceneDefinition& definition, const void* data) {
    Scene& scene = world_.CreateScene(name);
    Scene* previous = world_.MakeActiveQuietly(scene);
    {
        // Objects built here go into the new scene and wake together at the end,
        // so the change is announced when the new scene's components are awake.
        World::BuildScope scope(world_);
        if (definition.build) definition.build(scene, data);
    }
    // Unloading waits until build has returned, and the announcement comes last, so listeners find
    // the old scene already unloaded.
    if (previous) world_.UnloadScene(*previous);
    world_.AnnounceActiveScene(previous);
    return scene;
}

Scene* SceneManager::LoadScene(const std::string& name) {
    const auto found = definitions_.find(name);
    if (found == definitions_.end()) {
        Log::Error("Scene '" + name + "' is not registered.");
        return nullptr;
    }
    std::shared_ptr<const void> data;
    std::string error;
    if (!ReadData(found->second, data, error)) {
        Log::Error(FailureLine(name, found->second.dataFile, error));
        return nullptr;
    }
    return &Activate(name, found->second, data.get());
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    const auto found = definitions_.find(name);
    if (found == definitions_.end()) {
        Log::Error("Scene '" + name + "' is not registered.");
        return nullptr;
    }
    auto operation = std::make_shared<SceneLoadOperation>(name);
    // The worker holds a raw pointer: a shared one could make it the last owner, and the
    // destructor would then join the thread from itself. That join also keeps the pointer valid
    // while the worker runs.
    SceneLoadOperation* raw = operation.get();
    raw->dataFile_ = found->second.dataFile;
    // The worker gets its own copy: registering the name again meanwhile must not race with it.
    raw->worker_ = std::thread([raw, definition = found->second] {
        raw->progress_.store(0.1f, std::memory_order_release);
        std::shared_ptr<const void> data;
        std::string error;
        // Finish tells failure by a non-empty error_, hence the fallback text.
        if (!ReadData(definition, data, error)) raw->error_ = error.empty() ? "unknown error" : error;
        raw->data_ = std::move(data);
        raw->progress_.store(SceneLoadOperation::ReadyProgress, std::memory_order_release);
        // Stored last, because error_ and data_ are plain fields: Finish reads them only after its
        // acquire load sees this value.
        raw->read_.store(true, std::memory_order_release);
    });
    pending_.push_back(operation);
    return operation;
}

bool SceneManager::Finish(SceneLoadOperation& operation) {
    if (!operation.read_.load(std::memory_order_acquire)) return false;
    if (operation.worker_.joinable()) operation.worker_.join();
    if (!operation.error_.empty()) {
        Log::Error(FailureLine(operation.sceneName_, operation.dataFile_, operation.error_));
        operation.failed_ = true;
        operation.done_ = true;
        return true;
    }
    // Checked after the error, so a failed load ends even while activation is held back; a good
    // one stays queued at 0.9.
    if (!operation.allowActivation_) return false;
    const auto found = definitions_.find(operation.sceneName_);
    Activate(operation.sceneName_, found->second, operation.data_.get());
    operation.data_.reset();
    operation.progress_.store(1.0f, std::memory_order_release);
    operation.done_ = true;
    return true;
}

void SceneManager::WaitForReads() {
    for (const std::shared_ptr<SceneLoadOperation>& operation : pending_) {
        if (operation->worker_.joinable()) operation->worker_.join();
    }
}

void SceneManager::Update() {
    // Each finished load leaves the list; later ones wait their turn.
    for (std::size_t i = 0; i < pending_.size();) {
        // A copy, not a reference: build may start another load, and pending_ could then
        // reallocate.
        const std::shared_ptr<SceneLoadOperation> operation = pending_[i];
        // Erasing leaves i in place: with A, B, C queued and A finished, B moves to index 0 and is
        // next. A held-back load is stepped over and does not block those behind it.
        if (Finish(*operation))
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

}  // namespace Veltra
