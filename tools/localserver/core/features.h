#pragma once
// The features of the game server, one folder each under core/ named after the client's
// src/<feature>. A new feature adds its Register call to RegisterFeatures (features.cpp).
struct ServerContext;

void RegisterFeatures(ServerContext& ctx);
