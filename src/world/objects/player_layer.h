#pragma once
// Puts a player's node and everything below it on the "Player" layer (the layer tools' own
// header cannot sit beside the scene object kinds, whose names clash with it).
namespace engine {
class GameObject;
}

void SetPlayerLayer(engine::GameObject* go);
