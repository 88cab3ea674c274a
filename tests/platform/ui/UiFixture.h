#pragma once
// An engine with one canvas, and helpers to hang elements under it.

#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenSafeArea.h"
#include "support/EngineFixture.h"

namespace Veltra::Testing {

class UiFixture : public EngineFixture {
protected:
    UiFixture() : canvas_(MainScene().CreateObject("Canvas").AddComponent<Canvas>()) {
        canvas_.SetReferenceResolution({1920.0f, 1080.0f});
    }
    ~UiFixture() override { ScreenSafeArea::Reset(); }

    Canvas& GetCanvas() { return canvas_; }

    // A new element under parent (the canvas when none is given).
    RectTransform& AddElement(const std::string& name, RectTransform* parent = nullptr) {
        SceneObject& object = MainScene().CreateObject(name);
        object.SetParent(parent ? &parent->GetSceneObject() : &canvas_.GetSceneObject(), false);
        return object.AddComponent<RectTransform>();
    }

private:
    Canvas& canvas_;
};

}  // namespace Veltra::Testing
