#pragma once
// The scene component types of the visual components, with their tunable fields by name:
// "MotionBlurEffects", "SpriteBlink" ("eyes": paths below the object, "isOpen", "speed"),
// "ShadowProjector" ("shadowReplaceShader"), "LavaCtrl", "AnimatedTextureUVs",
// "UVAnimationSequence", "ScaleTexcoord", "WaterfallUV", "ScrollUV", "AutoScaler", "Vortex",
// "RotateUtility", "ParticleDelay", "AnimationDelay", "TweenLoopDelay", "TweenCtrl",
// "MeshSortingOrder", "AddChildRenderSort", "LogoAdapter" and "ExampleScript". Vectors are
// arrays of numbers, colours [r, g, b, a]. Also "MeshRenderer" ("shader", "texture") and
// "ParticleSystem" ("duration", "startDelay", "startLifetime", "loop") for the scenery they drive.
void RegisterFxSceneComponents();

// The effect shaders the client's content ships, made known to the device by name.
void RegisterFxShaders();
