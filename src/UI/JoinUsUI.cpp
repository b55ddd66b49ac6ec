/*
 * Shows the button only if a community link is set at Start; a press reads the link again and
 * opens it unless it is empty.
 */
#include "UI/JoinUsUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/DesktopOpener.h"
#include "UI/ExternalLinks.h"

namespace Korvane::UI {

void JoinUsUI::Start() {
    if (Engine::GameObject* go = button.get()) go->SetActive(!ExternalLinks::CommunityPage().empty());
}

void JoinUsUI::OnButtonClick() {
    const std::string link = ExternalLinks::CommunityPage();
    if (!link.empty()) Engine::DesktopOpener::OpenUrl(link);
}

} // namespace Korvane::UI
