#pragma once
// The scene component types of the development and position helpers: "MoveTo" (field "goal"),
// "FollowGameObjectPosition" ("followGO"), "AvatarTest" ("changeSeconds"), "EasyFollowTest"
// ("PetId" and the eight follow values by name) and the random avatar "PlayerAvatar"
// ("playerRoleType", 1 or 2). An object field names a path from a root ("Goals/Gate"); that object
// must come earlier in the scene's content than the component that names it.
void RegisterDevelopmentSceneComponents();
