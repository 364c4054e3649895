/*
 * Hands the node to the layer tools with the player layer.
 */
#include "world/objects/player_layer.h"

#include "core/util/presentation_tools.h"

void SetPlayerLayer(engine::GameObject* go) { Layer::SetLayer(go, Layer::PlayerLayer); }
