/*
 * Owns the interface's atlas, fonts, sprites and draw list, and runs its canvases through layout,
 * pointer input and drawing. LayoutAll refreshes sorted_, the list of active canvases, and both
 * Update and BuildDrawList then work from it. Fonts and sprites are cached by path and share the
 * one atlas, which is created on first use.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/ui/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Veltra {

namespace {

// Visits a parent before its children, so children draw over it. Alpha is passed by value, so a
// group affects its own subtree and not its siblings: 0.5 inside 0.5 gives 0.25.
void Collect(const SceneObject& object, float alpha, UiDrawList& list, const UiAtlas& atlas) {
    if (!object.ActiveSelf()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>()) alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    if (alpha <= 0.0f) return;
    const auto* graphic = object.GetComponent<Graphic>();
    const auto* rect = object.GetComponent<RectTransform>();
    // A disabled graphic hides only itself; the children are still visited.
    if (graphic != nullptr && rect != nullptr && graphic->Enabled()) graphic->Populate(list, *rect, atlas, alpha);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.GetChild(i), alpha, list, atlas);
}

}  // namespace

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

UiAtlas& UiSystem::Atlas() {
    if (!atlas_) atlas_ = std::make_unique<UiAtlas>();
    return *atlas_;
}

Font* UiSystem::LoadFont(const std::filesystem::path& path) {
    for (const auto& font : fonts_) {
        // Paths are compared as written, so two spellings of one file load it twice.
        if (font->Path() == path) return font.get();
    }
    std::string error;
    std::unique_ptr<Font> font = Font::Load(path, Atlas(), error);
    if (!font) {
        Log::Error(error);
        return nullptr;
    }
    fonts_.push_back(std::move(font));
    return fonts_.back().get();
}

Sprite UiSystem::LoadSprite(const std::filesystem::path& path, SpriteBorder border) {
    for (const auto& [loaded, sprite] : sprites_) {
        // The border comes from this call, not the cache, so one picture can be sliced in
        // different ways while its pixels are stored once.
        if (loaded == path) return Sprite{sprite.uv, sprite.pixelSize, border};
    }
    if (std::find(failedSprites_.begin(), failedSprites_.end(), path) != failedSprites_.end()) return Sprite{};
    const std::optional<Texture2D> texture = Texture2D::LoadPng(path);
    const std::optional<Rect> uv = texture ? Atlas().Add(*texture) : std::nullopt;
    if (!uv) {
        // Covers an unreadable file and a full atlas alike; the path isn't tried again.
        failedSprites_.push_back(path);
        return Sprite{};
    }
    const Sprite sprite{*uv, {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, border};
    sprites_.emplace_back(path, sprite);
    return sprite;
}

// LoadFont doesn't remember failures, so the flag keeps labels that ask every frame from reloading
// a missing file and logging each time.
Font* UiSystem::DefaultFont() {
    if (defaultFont_ == nullptr && !defaultFontFailed_) {
        defaultFont_ = LoadFont(Font::DefaultPath);
        defaultFontFailed_ = defaultFont_ == nullptr;
    }
    return defaultFont_;
}

void UiSystem::Register(Canvas& canvas) {
    if (std::find(registered_.begin(), registered_.end(), Handle<Canvas>(canvas)) == registered_.end()) {
        registered_.emplace_back(canvas);
    }
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(registered_, Handle<Canvas>(canvas)); }

// The span looks into sorted_ and holds only until the next call, which layout makes too. Handles
// whose canvas is gone are passed over.
std::span<Canvas* const> UiSystem::Canvases() {
    sorted_.clear();
    for (const Handle<Canvas>& handle : registered_) {
        if (Canvas* canvas = handle.Get(); canvas != nullptr && canvas->GetSceneObject().ActiveInHierarchy()) {
            sorted_.push_back(canvas);
        }
    }
    // An insertion sort: stable, and unlike std::stable_sort it needs no buffer, so a
    // frame allocates nothing (there are only ever a few canvases).
    for (std::size_t i = 1; i < sorted_.size(); ++i) {
        // The strict comparison leaves equal orders as registered: 0, 10, 0 becomes 0, 0, 10 with
        // the first still first.
        for (std::size_t k = i; k > 0 && sorted_[k - 1]->SortOrder() > sorted_[k]->SortOrder(); --k) {
            std::swap(sorted_[k - 1], sorted_[k]);
        }
    }
    return sorted_;
}

void UiSystem::LayoutAll(int screenWidth, int screenHeight) {
    for (Canvas* canvas : Canvases()) canvas->Layout(screenWidth, screenHeight);
}

void UiSystem::Update(const Input& input, int screenWidth, int screenHeight) {
    // Layout comes first so that touches meet this frame's rectangles, and because it fills the
    // sorted_ used next.
    LayoutAll(screenWidth, screenHeight);
    pointers_.Route(input.Touches(), sorted_);
}

const UiDrawList& UiSystem::BuildDrawList(int screenWidth, int screenHeight) {
    // Laid out again so that changes made since Update are drawn in their new places.
    LayoutAll(screenWidth, screenHeight);
    drawList_.Clear();
    UiAtlas& atlas = Atlas();
    drawList_.SetAtlas(&atlas);
    for (const Canvas* canvas : sorted_) {
        // A canvas that isn't visible has still been laid out; it only adds no triangles.
        if (canvas->Visible()) Collect(canvas->GetSceneObject(), 1.0f, drawList_, atlas);
    }
    return drawList_;
}

}  // namespace Veltra
