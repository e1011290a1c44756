#pragma once

#include <optional>

#include "base/paths.h"
#include "platform/ui/application.h"
#include "render/renderer.h"

namespace qz {

// The running program, from its start-up to its shutdown. There is one at most.
class Program {
public:
    // The base folder is looked for from `startFolder`. A failure has been reported when this returns.
    explicit Program(const Path& startFolder);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool Started() const { return started_; }

    // Until the user quits.
    bool IsRunning() const;

    // One turn of the message loop: delivers the input, then makes an idle pass. When that draws nothing, it
    // waits for more input, for no longer than the limit.
    void Step(std::optional<ui::Duration> waitLimit = std::nullopt) const;

private:
    ui::Application desktop_;
    std::optional<Renderer> renderer_;
    bool started_ = false;
};

}  // namespace qz
