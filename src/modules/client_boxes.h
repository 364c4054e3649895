#pragma once
// The one-button message box and the confirm box as the client's hosts show them: opened at
// once, with a log line instead when the screen is not part of the build.
#include <functional>
#include <string>

void ShowClientMessageBoxOk(const std::string& text, std::function<void()> onOk);
void ShowClientConfirmBox(bool yesNo, const std::string& title, const std::string& text, const std::string& okText,
                          const std::string& noText, std::function<void()> onOk, std::function<void()> onNo);
