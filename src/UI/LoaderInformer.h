#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Storage/RotatingLogFile.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class Canvas;
class Image;
class Text;
} // namespace Engine

// The diagnostics overlay: a message with an optional busy indicator over everything while a long
// task runs (or to tell the player something went wrong), and the log's recent messages in
// "log.txt" in the cache folder, bounded at 1 MB with one older file kept.
class LoaderInformer : public Engine::Component {
public:
    static constexpr const char* kLogFileName = "log.txt";
    static inline LoaderInformer* Singletone = nullptr;

    // Set by the template or scene that builds it.
    Engine::Ref<Engine::Image> LoadingIndicator;
    Engine::Ref<Engine::Text> Text;
    Engine::Ref<Engine::Button> closeBtn;

    // `updateAction` runs at every indicator step (every 0.05 s) until Close.
    void Show(const std::string& text, bool showLoadingIndicator, std::function<void()> updateAction = {});
    void Close() { stop = true; }
    bool IsShown() const;

    void Awake() override;
    void OnDestroy() override;

    // Where the log goes (the cache folder's log.txt unless a test says otherwise); set before Awake.
    std::filesystem::path logPath;

private:
    Engine::Routine Indicate(std::function<void()> updateAction);

    Engine::Ref<Engine::Canvas> canvas;
    bool stop = false;
    float rotation = 0.0f; // the indicator's phase in degrees
    int indicating_ = 0;
    int logListener_ = 0;
    std::shared_ptr<Engine::RotatingLogFile> log_;
};
