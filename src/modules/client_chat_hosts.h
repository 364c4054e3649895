#pragma once
// The chat layer for the screens that reach it through hosts: the chat panels' ban time and
// sending, and the pet panel's share button.
void InstallChatHosts();
