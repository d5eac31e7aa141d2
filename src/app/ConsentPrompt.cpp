/*
 * Passes a request to the current scene's alert, or keeps it in _pending until ShowPending runs
 * with a scene in place. Both ways end in ShowNow, which builds the button list and hands the
 * alert the answer callback. GameApp calls ShowPending during start-up, once the root scene is
 * built.
 */
#include "app/ConsentPrompt.h"

#include "engine/platform/OpenLink.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Alert.h"

namespace app {

void ConsentPrompt::Show(const std::string& title, const std::string& message, const std::string& firstButton,
                         const std::string& secondButton, std::function<void(int)> answer) {
    Request request{title, message, firstButton, secondButton, std::move(answer)};
    if (!jv::Scene::HasCurrent()) {
        // Holds one request: a second made before the scene replaces the first, whose answer is
        // then never called.
        _pending = std::move(request);
        return;
    }
    ShowNow(std::move(request));
}

void ConsentPrompt::ShowPending() {
    if (_pending && jv::Scene::HasCurrent()) {
        Request request = std::move(*_pending);
        // A moved-from optional still holds a value; without the reset, the next ShowPending would
        // show a spent request.
        _pending.reset();
        ShowNow(std::move(request));
    }
}

void ConsentPrompt::ShowNow(Request request) {
    std::vector<std::string> buttons{request.firstButton};
    // An empty second label gives a one-button alert.
    if (!request.secondButton.empty()) {
        buttons.push_back(request.secondButton);
    }
    auto answer = std::move(request.answer);
    jv::Alert::Show(jv::Scene::Current(), jv::Owner::Forever(),
                    {
                        .title = request.title,
                        .message = request.message,
                        .buttons = buttons,
                        .answered =
                            [answer](jv::AlertAnswer reply) {
                                // Calling an empty std::function would throw.
                                if (!reply.closed && answer) {
                                    answer(reply.button);
                                }
                            },
                    });
}

void ConsentPrompt::OpenLink(const std::string& url) {
    jv::OpenLink(url);
}

}  // namespace app
