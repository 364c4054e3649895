{
 "name": "BlobShadow",
 "components": [{"type": "MeshRenderer"}]
}
