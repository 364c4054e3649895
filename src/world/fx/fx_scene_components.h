#pragma once
// The scene component types of the visual components, with their tunable fields by name:
// "MotionBlurEffects", "SpriteBlink" ("eyes": paths below the object, "isOpen", "speed"),
// "ShadowProjector" ("shadowReplaceShader"), "LavaCtrl", "AnimatedTextureUVs",
// "UVAnimationSequence", "ScaleTexcoord", "WaterfallUV", "ScrollUV", "AutoScaler", "Vortex",
// "RotateUtility", "ParticleDelay", "AnimationDelay", "TweenLoopDelay", "TweenCtrl",
// "MeshSortingOrder", "AddChildRenderSort", "LogoAdapter" and "ExampleScript" ("heightSlider",
// "depthSlider": paths of sliders built before it). Vectors are
// arrays of numbers, colours [r, g, b, a]. Also "MeshRenderer" ("shader", "texture") and
// "ParticleSystem" ("duration", "startDelay", "startLifetime", "loop") for the scenery they drive,
// "Animation" ("clip", "length") and "Projector" ("orthographic",
// "orthographicSize", "farClipPlane", "shader"), and the engine's "UIPanel", "UIWidget",
// "UISprite", "UILabel", "UICollider" and "UISlider" with their template fields.
void RegisterFxSceneComponents();

// The same components where screen templates attach them: "ScaleTexcoord", "AutoScaler",
// "AnimationDelay", "TweenLoopDelay", "TweenCtrl", "AddChildRenderSort" and "LogoAdapter", with
// the fields named as above.
void RegisterFxTemplateComponents();

// The effect shaders the client's content ships, made known to the device by name.
void RegisterFxShaders();
