#pragma once
// The connectivity controller's window: a card at the top of the overlay layer saying the
// game is offline and progress is kept, for menus, where the player may wonder why an
// offer does not come. Registered as the template "NoInternetWindow".

#include <string_view>

namespace Veltra {
class TemplateLibrary;
}

namespace Ferrox {

class NoInternetWindow {
public:
    static constexpr const char* TemplateName = "NoInternetWindow";
    static constexpr std::string_view Title = "You are offline";
    static constexpr std::string_view Message = "Your progress is kept. Rewards need a connection.";

    NoInternetWindow() = delete;

    static void Register(Veltra::TemplateLibrary& templates);
};

}  // namespace Ferrox
